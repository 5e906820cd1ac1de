// File > Open (the file picker, or a file dropped on the page), Save, Save As, Reload and Reset
// Assembler. The page reads the file's bytes and hands them to the core, which assembles them;
// it shows the boxes the core's texts fill, and downloads the image the core writes.
import {$, withCoreBytes} from "./helpers.js";

export function createFiles({core, text, refresh, commands}) {
  const picker = $("OpenFile");
  let lastFile = null;  // the File Open last read, read again by Reload

  function warn(message) {
    $("warning-title").textContent = text(core._tvx_title(0));
    $("warning-text").textContent = message;
    $("warning").showModal();
  }

  // A file's bytes, or null where the browser cannot read it (the file went away, or changed
  // under a browser that refuses it then), with the browser's reason.
  async function readFile(file) {
    try {
      return {bytes: new Uint8Array(await file.arrayBuffer())};
    } catch (error) {
      return {bytes: null, reason: String(error && error.message ? error.message : error)};
    }
  }

  // A box about a file the user did not just pick (the one Reload reads again) names it.
  function showLoad(load, named) {
    window.torvex.lastLoad = load;
    $("Mem_Reload").disabled = !core._tvx_can_reload();
    refresh();
    if (load.fileErrors) {
      $("file-errors-title").textContent = text(core._tvx_title(1));
      $("file-errors-text").textContent = load.fileErrorsText;
      $("file-errors-file").textContent = load.fileLine;
      $("file-errors-file").hidden = !named;
      $("file-errors-report").textContent = load.fileErrors;
      $("file-errors-details").hidden = load.fileErrors === load.fileErrorsText;
      $("file-errors-details").open = true;
      $("file-errors").showModal();
    }
  }

  // A file the user gave, read and handed to use(bytes); the warning box where it cannot be.
  async function readGiven(file, use) {
    const {bytes, reason} = await readFile(file);
    if (!bytes) {
      warn(reason);
      return;
    }
    lastFile = file;
    use(bytes);
  }

  // The Source pane shows the file Open or Reload read, before its markers come.
  const tellRead = (file, bytes) =>
      document.dispatchEvent(new CustomEvent("torvex-read", {detail: {name: file.name, bytes}}));

  const open = (file) => readGiven(file, (bytes) => {
    tellRead(file, bytes);
    showLoad(
        withCoreBytes(
            core, [file.name], bytes,
            (name, data, size) => JSON.parse(text(core._tvx_open(name, data, size)))),
        false);
  });

  function reloadWith(bytes) {
    tellRead(lastFile, bytes);
    showLoad(
        withCoreBytes(
            core, [], bytes, (data, size) => JSON.parse(text(core._tvx_reload(data, size)))),
        true);
  }

  // Reload reads the file again where the browser still lets the page read it; where it does
  // not, it asks for the file again.
  let reloadNext = false;
  async function reload() {
    if (!core._tvx_can_reload()) return;
    const {bytes} = lastFile ? await readFile(lastFile) : {bytes: null};
    if (!bytes) {
      reloadNext = true;
      picker.click();
      return;
    }
    reloadWith(bytes);
  }

  picker.addEventListener("change", async () => {
    const file = picker.files[0];
    picker.value = "";
    if (!file) return;
    const reloading = reloadNext;
    reloadNext = false;
    await (reloading ? readGiven(file, reloadWith) : open(file));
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
    for (const file of e.dataTransfer.files) await open(file);
  });

  // A download, named as the desktop would name the file it writes.
  function download(name, image) {
    const bytes = new Uint8Array(image.length);
    for (let i = 0; i < image.length; i++) bytes[i] = image.charCodeAt(i);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
    link.download = name.replace(/^.*[\\/]/, "");
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    window.torvex.lastDownload = link.download;
  }

  function saveAs() {
    const dialog = $("save-as");
    const field = $("save-as-name");
    $("save-as-title").textContent = text(core._tvx_title(3));
    field.value = text(core._tvx_save_as_proposal());
    dialog.returnValue = "";
    dialog.showModal();
    field.select();
  }
  $("save-as").addEventListener("close", () => {
    if ($("save-as").returnValue !== "save") return;
    const name = $("save-as-name").value;
    const image = withCoreBytes(core, [name], null, (n) => text(core._tvx_save_as(n)));
    if (image) download(name, image);
  });

  function save() {
    const name = text(core._tvx_save_name());
    if (!name) {
      saveAs();
      return;
    }
    download(name, text(core._tvx_image()));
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
  return {open, save, saveAs, reload, resetAssembler};
}
