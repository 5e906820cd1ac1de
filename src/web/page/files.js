// File > Open (the file picker, or a file dropped on the page), Save, Save As, Reload and Reset
// Assembler. The page reads the file's bytes and hands them to the core, which assembles them;
// it shows the boxes the core's texts fill, and downloads the image the core writes.
import {$, coreName, download, reasonOf, showNote, withCoreBytes} from "./helpers.js";

export function createFiles({core, texts, text, refresh, commands}) {
  const picker = $("OpenFile");
  let lastFile = null;  // the File Open last read, read again by Reload

  // Shows a box; the promise is kept when it is closed.
  function box(dialog) {
    dialog.showModal();
    return new Promise((closed) => dialog.addEventListener("close", closed, {once: true}));
  }

  // The line under a box's text that names the file it is about, or none.
  function nameLine(element, name) {
    element.textContent =
        name === null ? "" : coreName(core, withCoreBytes(core, [name], null, core._tvx_file_line));
    element.hidden = name === null;
  }

  function warn(message, name = null) {
    $("warning-title").textContent = texts.application;
    $("warning-text").textContent = message;
    nameLine($("warning-file"), name);
    return box($("warning"));
  }

  // A file's bytes, or null where the browser cannot read it (the file went away, or changed
  // under a browser that refuses it then), with the browser's reason.
  async function readFile(file) {
    try {
      return {bytes: new Uint8Array(await file.arrayBuffer())};
    } catch (error) {
      return {bytes: null, reason: reasonOf(error)};
    }
  }

  // What the core says a load did; where the call itself failed, a failure with the reason.
  function loaded(call) {
    try {
      return JSON.parse(text(call()));
    } catch (error) {
      return {failure: reasonOf(error)};
    }
  }

  // The boxes of a load: a failure inside the core, or the "File errors" box. A box about a
  // file the user did not just pick (the one Reload reads again, one of several dropped)
  // names it. Kept when its box is closed.
  function showLoad(load, name) {
    window.torvex.lastLoad = load;
    $("Mem_Reload").disabled = !core._tvx_can_reload();
    window.torvex.messages.afterLoad(load);
    refresh();
    if (load.failure) return warn(load.failure, name);
    if (!load.fileErrors) return Promise.resolve();
    $("file-errors-title").textContent = texts.fileErrors;
    $("file-errors-text").textContent = load.fileErrorsText;
    nameLine($("file-errors-file"), name);
    $("file-errors-report").textContent = load.fileErrors;
    $("file-errors-details").hidden = load.fileErrors === load.fileErrorsText;
    $("file-errors-details").open = true;
    return box($("file-errors"));
  }

  // A file the core refuses unread, as too large for a source: its box; else null.
  function refused(file, name) {
    const refusal =
        text(withCoreBytes(core, [file.name], null, (n) => core._tvx_size_refusal(n, file.size)));
    if (!refusal) return null;
    refresh();  // the messages list it
    return warn(refusal, name);
  }

  // What may keep a read from going on: the Source pane's unsaved edits, until the user
  // answers for them (true: go on).
  const guards = {beforeRead: async () => true};

  // A file the user gave, read unless refused, and handed to use(bytes); the warning box where
  // it cannot be read. name: as for showLoad.
  async function readGiven(file, name, use) {
    const refusal = refused(file, name);
    if (refusal) return refusal;
    if (!(await guards.beforeRead())) return;
    const {bytes, reason} = await readFile(file);
    if (!bytes) return warn(reason, name);
    lastFile = file;
    return use(bytes);
  }

  // The Source pane shows the file Open or Reload read, before its markers come. A file too
  // large for the editor (a line of 128 MiB takes the whole tab down) is loaded all the same;
  // the pane is emptied, and a note says why it shows nothing.
  const kMaxShown = 16 * 1024 * 1024;
  function tellRead(file, bytes) {
    const shown = bytes.length <= kMaxShown;
    if (!shown) {
      const size = Math.round(bytes.length / (1024 * 1024));
      showNote(
          `${file.name} is loaded, but at ${size} MiB it is too large to show in the ` +
          "Source pane.");
    }
    document.dispatchEvent(new CustomEvent(
        "torvex-read", {detail: {name: file.name, bytes: shown ? bytes : new Uint8Array(0)}}));
  }

  const open = (file, named = false) => readGiven(file, named ? file.name : null, (bytes) => {
    tellRead(file, bytes);
    return showLoad(
        loaded(() => withCoreBytes(core, [file.name], bytes, core._tvx_open)),
        named ? file.name : null);
  });

  function reloadWith(bytes) {
    tellRead(lastFile, bytes);
    return showLoad(loaded(() => withCoreBytes(core, [], bytes, core._tvx_reload)), lastFile.name);
  }

  // Reload reads the file again where the browser still lets the page read it; where it does
  // not, it asks for the file again.
  let reloadNext = false;
  async function reload() {
    if (!core._tvx_can_reload()) return;
    const refusal = lastFile && refused(lastFile, lastFile.name);
    if (refusal) return refusal;
    if (!(await guards.beforeRead())) return;
    const {bytes} = lastFile ? await readFile(lastFile) : {bytes: null};
    if (!bytes) {
      reloadNext = true;
      picker.click();
      return;
    }
    await reloadWith(bytes);
  }

  picker.addEventListener("change", async () => {
    const file = picker.files[0];
    picker.value = "";
    if (!file) return;
    const reloading = reloadNext;
    reloadNext = false;
    await (reloading ? readGiven(file, file.name, reloadWith) : open(file));
  });
  picker.addEventListener("cancel", () => {
    reloadNext = false;
  });

  document.addEventListener("dragover", (e) => {
    if (e.dataTransfer && Array.from(e.dataTransfer.types).includes("Files")) e.preventDefault();
  });
  document.addEventListener("drop", async (e) => {
    if (!e.dataTransfer || e.dataTransfer.files.length === 0) return;
    e.preventDefault();
    // Several files load in order, as the desktop opens those it is started with: each box
    // names its file, and the next file waits until it is closed.
    // A case file goes to the Checks pane; the sources load.
    const isCases = (file) => /\.cases$/i.test(file.name);
    const all = Array.from(e.dataTransfer.files);
    for (const file of all.filter(isCases)) await window.torvex.checks.take(file);
    const files = all.filter((file) => !isCases(file));
    for (const file of files) await open(file, files.length > 1);
  });

  function saveAs() {
    const dialog = $("save-as");
    const field = $("save-as-name");
    $("save-as-title").textContent = texts.save;
    field.value = coreName(core, core._tvx_save_as_proposal());
    dialog.returnValue = "";
    dialog.showModal();
    field.select();
  }
  $("save-as").addEventListener("close", () => {
    if ($("save-as").returnValue !== "save") return;
    const name = $("save-as-name").value;
    const image = text(withCoreBytes(core, [name], null, core._tvx_save_as));
    if (image) window.torvex.lastDownload = download(name, image);
  });

  function save() {
    const name = coreName(core, core._tvx_save_name());
    if (!name) {
      saveAs();
      return;
    }
    window.torvex.lastDownload = download(name, text(core._tvx_image()));
  }

  function resetAssembler() {
    core._tvx_reset_assembler();
    refresh();
  }

  $("Mem_Read").addEventListener("click", () => picker.click());
  $("Mem_Save").addEventListener("click", save);
  $("Mem_SaveAs").addEventListener("click", saveAs);
  $("Mem_Reload").addEventListener("click", reload);
  $("Mem_ResetAssembler").addEventListener("click", resetAssembler);
  commands["Ctrl+O"] = () => picker.click();
  commands["Ctrl+S"] = save;
  commands["F5"] = reload;
  return Object.assign(guards, {open, save, saveAs, reload, resetAssembler, loaded, showLoad});
}
