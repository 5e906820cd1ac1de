// Debug > Check Against Cases (Ctrl+K) and the "Torvex Checks" pane: a case file, from the
// page's own file input or dropped on the page, run by the core on a copy of the machine as
// the last Open, Reload or Assemble left it; each case's line as torvex-asm prints it, then the
// summary. The pane checks again after every load. Choosing a failed case's line shows its
// word in the memory window; Copy gives the lines as torvex-asm prints them.
import {$, reasonOf, withCoreBytes} from "./helpers.js";

export function createChecks({core, texts, text, listeners, commands, memory}) {
  const section = $("checks");
  section.setAttribute("aria-label", texts.checksWindow);
  const picker = $("CaseFile");
  const list = document.createElement("ol");
  list.id = "checks-list";
  list.tabIndex = 0;
  const copy = document.createElement("button");
  copy.type = "button";
  copy.id = "CopyChecks";
  copy.textContent = texts.copyChecks;
  copy.title = texts.copyChecksTip;
  section.append(list, copy);

  let caseFile = null;  // {name, bytes}
  let checkedLoads = -1;
  let lines = [];

  function showLines(shown) {
    lines = shown.map((line) => line.text);
    list.replaceChildren(...shown.map((line) => {
      const item = document.createElement("li");
      item.textContent = line.text;
      if (line.failed) item.className = "failed";
      if (line.address >= 0) {
        item.tabIndex = 0;
        item.classList.add("word");
        const choose = () => memory.showWord(line.address);
        item.addEventListener("click", choose);
        item.addEventListener("keydown", (e) => {
          if (e.key === "Enter") choose();
        });
      }
      return item;
    }));
  }

  function check() {
    if (!caseFile) return;
    checkedLoads = core._tvx_loads();
    let result;
    try {
      result =
          JSON.parse(text(withCoreBytes(core, [caseFile.name], caseFile.bytes, core._tvx_check)));
    } catch (error) {
      result = {loads: checkedLoads, error: reasonOf(error)};
    }
    if (result.loads === 0) {
      showLines([{text: texts.noLoadYet, failed: false, address: -1}]);
    } else if (result.error) {
      showLines([{text: result.error, failed: true, address: -1}]);
    } else {
      showLines([...result.lines, {text: result.summary, failed: false, address: -1}]);
    }
  }

  // A case file to check against, from the input, a drop or a test; the pane shows it.
  async function take(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      showLines([{text: `${file.name}: ${reasonOf(error)}`, failed: true, address: -1}]);
      section.hidden = false;
      return;
    }
    caseFile = {name: file.name, bytes};
    section.hidden = false;
    check();
  }

  picker.addEventListener("change", async () => {
    const file = picker.files[0];
    picker.value = "";
    if (file) await take(file);
  });
  const ask = () => picker.click();
  $("Debug_Check").addEventListener("click", ask);
  commands["Ctrl+K"] = ask;

  const linesText = () => lines.map((line) => line + "\n").join("");
  copy.addEventListener("click", () => {
    window.torvex.lastCopy = linesText();
    if (navigator.clipboard) navigator.clipboard.writeText(linesText()).catch(() => {});
  });
  // Ctrl+A in the list chooses its lines only, and a copy of them gives them whole.
  list.addEventListener("keydown", (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "a") {
      e.preventDefault();
      e.stopPropagation();
      const range = document.createRange();
      range.selectNodeContents(list);
      const selection = window.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
    }
  });
  list.addEventListener("copy", (e) => {
    e.preventDefault();
    e.clipboardData.setData("text/plain", linesText());
    window.torvex.lastCopy = linesText();
  });

  // After every load, while a case file is taken.
  listeners.push(() => {
    if (caseFile && core._tvx_loads() !== checkedLoads) check();
  });
  // The case file taken, for a shared link to carry: {name, bytes}, or null.
  return {take, check, linesText, caseFile: () => caseFile};
}
