// The Source pane: the program written where it runs, on CodeMirror. Assemble (the button, or
// Ctrl+Enter in the editor) hands its text to the core, which resets the assembler and
// assembles it from line 1 as Reload assembles a file; Open and Reload show the file they read,
// an example is shown and assembled, and Save Source downloads the text. What the pane marks
// is the core's: each line's colours from its scanner, the last load's complaints and warnings
// at their lines, the line that stored the word being run, and breakpoints by line in the
// memory window's one set. Keys typed into the editor stay there: the panel has its keys again
// once it has the focus (a click on it, or Escape from the editor).
import {defaultKeymap, history, historyKeymap} from "@codemirror/commands";
import {lintGutter, setDiagnostics} from "@codemirror/lint";
import {EditorState, RangeSet, RangeSetBuilder, StateEffect, StateField} from "@codemirror/state";
import {Decoration, drawSelection, EditorView, gutter, GutterMarker, highlightActiveLineGutter, highlightSpecialChars, keymap, lineNumbers, ViewPlugin} from "@codemirror/view";
import {exampleCases, examples} from "torvex-examples";

import {$, answerOf, download, withCoreBytes} from "./helpers.js";

// The source's name when nothing was opened, as Save Source proposes it.
// The colours of a token's part, in the order of the core's source::TokenPart.
const kParts = ["label", "mnemonic", "indirect", "number", "name", "text", "comment", "ignored"];
const kSeverities = ["error", "warning", "error"];  // complaint, warning, used here
// How often the line being run and the status move on while the machine runs, in ms.
const kRunStatusMs = 200;

function element(kind, properties, ...children) {
  const made = Object.assign(document.createElement(kind), properties);
  made.append(...children);
  return made;
}

const bytesOf = (raw) => Uint8Array.from(raw, (c) => c.charCodeAt(0));

// The editor's characters as the bytes the core reads, and back: UTF-8 unless the file read
// was not, when each byte is one character.
function encoder(form) {
  const tokens = new Map();  // each line's tokens, as tokenizer() found them
  if (form.utf8) {
    const encode = new TextEncoder();
    const decode = new TextDecoder();
    return {tokens, toBytes: (s) => encode.encode(s), fromBytes: (b) => decode.decode(b)};
  }
  // A character beyond a byte goes as "?", as the page's names do.
  const toBytes = (s) => Uint8Array.from(s, (c) => (c.charCodeAt(0) < 256 ? c.charCodeAt(0) : 63));
  const fromBytes = (b) => {
    let out = "";
    for (let i = 0; i < b.length; i += 8192)
      out += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
    return out;
  };
  return {tokens, toBytes, fromBytes};
}

// A line's colours, from the core's tokens of its bytes; byte offsets are turned into the
// line's character offsets where a character takes more than one byte.
function tokenizer(core, text) {
  return (line, codec) => {
    const cache = codec.tokens;
    let tokens = cache.get(line);
    if (tokens) return tokens;
    const bytes = codec.toBytes(line);
    const flat = withCoreBytes(
        core, [], bytes, (data, size) => JSON.parse(text(core._tvx_line_tokens(data, size))));
    let at = (offset) => offset;
    if (bytes.length !== line.length) {
      const chars = new Int32Array(bytes.length + 1);
      let b = 0;
      for (let c = 0; c < line.length; c++) {
        const n = codec.toBytes(line[c]).length;
        for (let k = 0; k < n; k++) chars[b + k] = c;
        b += n;
      }
      chars[bytes.length] = line.length;
      at = (offset) => chars[offset];
    }
    tokens = [];
    for (let i = 0; i < flat.length; i += 3)
      tokens.push([at(flat[i]), at(flat[i] + flat[i + 1]), flat[i + 2]]);
    if (cache.size > 5000) cache.clear();
    cache.set(line, tokens);
    return tokens;
  };
}

const partMarks = kParts.map((part) => Decoration.mark({class: "tvx-" + part}));

function colours(tokensOf, codec) {
  const build = (view) => {
    const builder = new RangeSetBuilder();
    for (const {from, to} of view.visibleRanges) {
      for (let pos = from; pos <= to;) {
        const line = view.state.doc.lineAt(pos);
        for (const [start, end, part] of tokensOf(line.text, codec())) {
          if (end > start) builder.add(line.from + start, line.from + end, partMarks[part]);
        }
        pos = line.to + 1;
      }
    }
    return builder.finish();
  };
  return ViewPlugin.define(
      (view) => ({
        decorations: build(view),
        update(u) {
          if (u.docChanged || u.viewportChanged) this.decorations = build(u.view);
        },
      }),
      {decorations: (plugin) => plugin.decorations});
}

// The line being run, highlighted.
const setRunLine = StateEffect.define();
const runLineMark = Decoration.line({class: "tvx-run"});
const runLine = StateField.define({
  create: () => Decoration.none,
  update(marks, tr) {
    for (const e of tr.effects) {
      if (e.is(setRunLine)) {
        const n = e.value;
        marks = n > 0 && n <= tr.state.doc.lines ?
            Decoration.set([runLineMark.range(tr.state.doc.line(n).from)]) :
            Decoration.none;
      }
    }
    return marks.map(tr.changes);
  },
  provide: (field) => EditorView.decorations.from(field),
});

// The lines whose first word holds a breakpoint, in a gutter of their own.
const setBreakpointLines = StateEffect.define();
const breakpointMarker = new (class extends GutterMarker {
  toDOM() {
    return element("span", {className: "tvx-breakpoint", title: "Breakpoint"}, "\u25CF");
  }
})();
const breakpointLines = StateField.define({
  create: () => RangeSet.empty,
  update(set, tr) {
    for (const e of tr.effects) {
      if (e.is(setBreakpointLines)) {
        const doc = tr.state.doc;
        set = RangeSet.of(e.value.filter((n) => n <= doc.lines)
                              .map((n) => breakpointMarker.range(doc.line(n).from)));
      }
    }
    return set.map(tr.changes);
  },
});

export function createEditor(parts) {
  const {core, texts, text, refresh, listeners} = parts;
  const panel = $("panel");
  let name = texts.untitledSource;
  let form = {lineEnd: "\n", byteOrderMark: false, utf8: true};
  let codec = encoder(form);
  let edited = false;

  const assembleButton = element(
      "button", {type: "button", id: "Source_Assemble", title: texts.assembleTip + " (Ctrl+Enter)"},
      texts.assemble);
  assembleButton.setAttribute("aria-keyshortcuts", "Control+Enter");
  const newButton = element("button", {type: "button", id: "Source_New"}, texts.newSource);
  const saveButton = element("button", {type: "button", id: "Source_Save"}, "Save Source");
  const chooser = element(
      "select", {id: "Source_Examples", title: "Open an example program"},
      element("option", {value: ""}, "Examples\u2026"),
      ...examples.map(([file], i) => element("option", {value: i}, file)));
  chooser.setAttribute("aria-label", "Examples");
  const title = element("span", {id: "source-name"});
  const place = element("div", {id: "source-editor"});
  const status = element("div", {id: "source-status", className: "status"});
  const tools =
      element("div", {className: "tools"}, assembleButton, newButton, saveButton, chooser, title);
  const section = element("section", {id: "source"}, tools, place, status);
  section.setAttribute("aria-label", texts.sourceWindow);
  panel.after(section);
  const showName = () => {
    title.textContent = name + (edited ? " *" : "");
  };

  // The last load's markers, the line being run and the breakpoints' lines, taken from the
  // core only when what they come from has changed.
  let messagesShown = -1;
  let breakpointsShown = -1;
  let runShown = -1;
  let statusShown = "";
  let runTime = -Infinity;
  function follow(force) {
    const messages = core._tvx_messages_version();
    const breakpoints = core._tvx_breakpoints_version();
    const effects = [];
    let markerChange = {};
    const loaded = messages !== messagesShown;
    if (force || loaded) {
      messagesShown = messages;
      const doc = view.state.doc;
      const markers = JSON.parse(text(core._tvx_markers())).filter((m) => m.line <= doc.lines);
      markerChange = setDiagnostics(view.state, markers.map((m) => {
        const line = doc.line(m.line);
        return {from: line.from, to: line.to, severity: kSeverities[m.kind], message: m.text};
      }));
    }
    if (force || loaded || breakpoints !== breakpointsShown) {
      breakpointsShown = breakpoints;
      effects.push(setBreakpointLines.of(JSON.parse(text(core._tvx_breakpoint_lines()))));
    }
    // While the machine runs, the line being run and the status move on five times a second:
    // at FAST they would at every frame, faster than anyone reads them, and each move costs
    // the page a layout and a paint. Stopped, they show each step at once.
    const time = performance.now();
    const due = force || core._tvx_is_stopped() || time - runTime >= kRunStatusMs;
    const run = due ? core._tvx_run_line() : runShown;
    if (force || run !== runShown) {
      runShown = run;
      runTime = time;
      effects.push(setRunLine.of(run));
    }
    if (effects.length || markerChange.effects)
      view.dispatch({effects: [].concat(markerChange.effects || [], effects)});
    if (effects.length && run > 0 && run <= view.state.doc.lines) keepInView(run);
    if (due) {
      const now = text(core._tvx_run_status());
      if (now !== statusShown) {
        status.textContent = statusShown = now;
        runTime = time;
      }
    }
  }

  // The line being run is kept in the editor's own view; the page itself is never scrolled
  // for it, so the panel stays where it is while a run goes through the source.
  function keepInView(line) {
    const block = view.lineBlockAt(view.state.doc.line(line).from);
    const scroller = view.scrollDOM;
    const top = block.top + view.documentPadding.top;
    if (top >= scroller.scrollTop &&
        top + block.height <= scroller.scrollTop + scroller.clientHeight)
      return;
    scroller.scrollTop = Math.max(0, top - scroller.clientHeight / 3);
  }

  function assemble() {
    const bytes = codec.toBytes(view.state.doc.toString());
    const load = parts.files.loaded(
        () => withCoreBytes(
            core, [name], bytes, (n, data, size) => core._tvx_assemble(n, data, size)));
    // A failure inside the core is a box, as Open's is; complaints stay markers.
    if (load.failure) {
      parts.files.showLoad(load, name);
      return load;
    }
    parts.lastLoad = load;
    parts.messages.afterLoad(load);
    refresh();
    return load;
  }

  // A file's bytes into the editor, as the assembler reads its lines.
  function show(file, bytes) {
    const source = withCoreBytes(
        core, [], bytes, (data, size) => JSON.parse(text(core._tvx_source_text(data, size))));
    form = source;
    codec = encoder(form);
    name = file.replace(/^.*[\\/]/, "");
    view.dispatch({
      changes: {from: 0, to: view.state.doc.length, insert: codec.fromBytes(bytesOf(source.text))}
    });
    edited = false;
    showName();
    follow(true);
  }

  // Before the edits would be replaced: "Save changes to NAME?" Save downloads them first,
  // Discard lets them go, Cancel keeps them and stops what was to replace them.
  const question = element("p", {id: "save-changes-text", className: "box-text"});
  const answer = (value, label) => element("button", {value}, label);
  const ask = element(
      "dialog", {id: "save-changes"},
      element(
          "form", {method: "dialog"}, element("h2", {id: "save-changes-title"}), question,
          answer("save", "Save"), answer("discard", "Discard"), answer("cancel", "Cancel")));
  ask.setAttribute("aria-labelledby", "save-changes-title");
  document.body.appendChild(ask);
  function keepEdits() {
    if (!edited) return Promise.resolve(true);
    $("save-changes-title").textContent = texts.application;
    question.textContent =
        withCoreBytes(core, [name], null, (n) => text(core._tvx_save_changes_question(n)));
    ask.returnValue = "cancel";
    return answerOf(ask).then((answer) => {
      if (answer === "save") saveSource();
      if (answer === "discard") edited = false;
      return answer !== "cancel";
    });
  }

  // An empty, untitled source, once the edits are answered for.
  async function newSource() {
    if (!(await keepEdits())) return;
    show(texts.untitledSource, new Uint8Array(0));
  }

  async function openExample(index) {
    if (!(await keepEdits())) return;
    const [file, source] = examples[index];
    show(file, new TextEncoder().encode(source));
    assemble();
    // The example's case file comes with it, for Check Against Cases.
    if (exampleCases[file] && parts.checks) {
      const [name, cases] = exampleCases[file];
      await parts.checks.take(new File([cases], name));
    }
  }

  function saveSource() {
    const bytes = codec.toBytes(view.state.doc.toString());
    const raw = withCoreBytes(
        core, [form.lineEnd], bytes,
        (end, data, size) =>
            text(core._tvx_file_text(end, form.byteOrderMark ? 1 : 0, data, size)));
    parts.lastDownload = download(name, bytesOf(raw));
    edited = false;
    showName();
  }

  function toggleBreakpoint(line) {
    core._tvx_toggle_line_breakpoint(line);
    refresh();
  }

  function toLine(line) {
    if (line < 1 || line > view.state.doc.lines) return;
    view.dispatch({selection: {anchor: view.state.doc.line(line).from}, scrollIntoView: true});
  }

  // F8 and Shift+F8: to the next or previous marked line, as the core orders the markers.
  function toMarker(backwards) {
    const here = view.state.doc.lineAt(view.state.selection.main.head).number;
    toLine(core._tvx_next_marker_line(here, backwards ? 1 : 0));
    return true;
  }

  const keys = [
    {key: "Mod-Enter", run: () => (assemble(), true)},
    {key: "Mod-s", run: () => (saveSource(), true)},
    {key: "Escape", run: () => (panel.focus(), true)},
    {key: "F8", run: () => toMarker(false), shift: () => toMarker(true)},
    {
      key: "F9",
      run: (v) => (toggleBreakpoint(v.state.doc.lineAt(v.state.selection.main.head).number), true),
    },
  ];
  const view = new EditorView({
    parent: place,
    state: EditorState.create({
      extensions: [
        breakpointLines,
        gutter({
          class: "tvx-breakpoints",
          markers: (v) => v.state.field(breakpointLines),
          renderEmptyElements: true,
          domEventHandlers: {
            mousedown(v, line) {
              toggleBreakpoint(v.state.doc.lineAt(line.from).number);
              return true;
            },
          },
        }),
        lineNumbers(),
        lintGutter(),
        highlightActiveLineGutter(),
        highlightSpecialChars(),
        history(),
        drawSelection(),
        keymap.of([...keys, ...defaultKeymap, ...historyKeymap]),
        colours(tokenizer(core, text), () => codec),
        runLine,
        EditorView.contentAttributes.of({"aria-label": "Source"}),
        EditorView.updateListener.of((u) => {
          if (u.docChanged && !edited) {
            edited = true;
            showName();
          }
        }),
      ],
    }),
  });

  // A panel key held down as the editor takes the focus would never see its release here.
  view.contentDOM.addEventListener("focus", () => {
    core._tvx_release_keys();
    refresh();
  });
  assembleButton.addEventListener("click", assemble);
  newButton.addEventListener("click", newSource);
  saveButton.addEventListener("click", saveSource);
  chooser.addEventListener("change", () => {
    if (chooser.value !== "") openExample(Number(chooser.value));
    chooser.value = "";
  });
  document.addEventListener("torvex-read", (e) => show(e.detail.name, e.detail.bytes));
  document.addEventListener(
      "torvex-message-chosen", (e) => toLine(core._tvx_line_of_message(e.detail)));
  parts.files.beforeRead = keepEdits;
  showName();
  follow(true);
  listeners.push(() => follow(false));
  return {view, assemble, newSource, saveSource, openExample, show, name: () => name};
}
