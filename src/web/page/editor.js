// The Source pane: the program written where it runs, on CodeMirror. Assemble (the button, or
// Ctrl+Enter in the editor) hands its text to the core, which resets the assembler and
// assembles it from line 1 as Reload assembles a file; Save Source downloads the text. Keys
// typed into the editor stay there: the panel has its keys again once it has the focus (a click
// on it, or Escape from the editor).
import {defaultKeymap, history, historyKeymap} from "@codemirror/commands";
import {EditorState} from "@codemirror/state";
import {drawSelection, EditorView, highlightActiveLineGutter, highlightSpecialChars, keymap, lineNumbers} from "@codemirror/view";

import {$, withCoreBytes} from "./helpers.js";

// The source's name when nothing was opened, as Save Source proposes it.
const kUntitled = "untitled.asm";

function element(kind, properties, ...children) {
  const made = Object.assign(document.createElement(kind), properties);
  made.append(...children);
  return made;
}

export function createEditor(parts) {
  const {core, text, refresh} = parts;
  const panel = $("panel");
  let name = kUntitled;

  const assembleButton = element("button", {type: "button", id: "Source_Assemble"}, "Assemble");
  assembleButton.setAttribute("aria-keyshortcuts", "Control+Enter");
  const saveButton = element("button", {type: "button", id: "Source_Save"}, "Save Source");
  const title = element("span", {id: "source-name"}, name);
  const place = element("div", {id: "source-editor"});
  const tools = element("div", {className: "tools"}, assembleButton, saveButton, title);
  const section = element("section", {id: "source"}, tools, place);
  section.setAttribute("aria-label", "Torvex Source");
  panel.after(section);

  // The source goes to the core as bytes: its characters as UTF-8, as a file saved from here
  // holds them.
  function assemble() {
    const bytes = new TextEncoder().encode(view.state.doc.toString());
    const load = withCoreBytes(
        core, [name], bytes,
        (n, data, size) => JSON.parse(text(core._tvx_assemble(n, data, size))));
    parts.lastLoad = load;
    refresh();
    return load;
  }

  function saveSource() {
    const link = element("a", {
      href: URL.createObjectURL(new Blob([view.state.doc.toString()], {type: "text/plain"})),
      download: name,
    });
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    parts.lastDownload = link.download;
  }

  const keys = [
    {key: "Mod-Enter", run: () => (assemble(), true)},
    {key: "Mod-s", run: () => (saveSource(), true)},
    {key: "Escape", run: () => (panel.focus(), true)},
  ];
  const view = new EditorView({
    parent: place,
    state: EditorState.create({
      extensions: [
        lineNumbers(),
        highlightActiveLineGutter(),
        highlightSpecialChars(),
        history(),
        drawSelection(),
        keymap.of([...keys, ...defaultKeymap, ...historyKeymap]),
        EditorView.contentAttributes.of({"aria-label": "Source"}),
      ],
    }),
  });

  // A panel key held down as the editor takes the focus would never see its release here.
  view.contentDOM.addEventListener("focus", () => {
    core._tvx_release_keys();
    refresh();
  });
  assembleButton.addEventListener("click", assemble);
  saveButton.addEventListener("click", saveSource);
  return {view, assemble, saveSource};
}
