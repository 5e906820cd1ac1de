// View > Memory: the memory window beside the panel, its rows and status line as the core
// writes them, redrawn at a frame only when the core says something they show has changed.
import {$, headRow, viewWindow} from "./helpers.js";

export function createMemory({core, texts, text, listeners, commands}) {
  const section = $("memory");
  const table = document.createElement("table");
  table.id = "memory-table";
  headRow(table, JSON.parse(text(core._tvx_memory_titles())));
  const body = table.createTBody();
  const rows = [];
  for (let i = 0; i < 256; i++) {
    const row = body.insertRow();
    const cells = [row.insertCell(), row.insertCell(), row.insertCell(), row.insertCell()];
    rows.push({row, cells, shown: null});
  }
  const tools = document.createElement("div");
  tools.className = "tools";
  const tool = (id, label, tip) => {
    const b = document.createElement("button");
    b.type = "button";
    b.id = id;
    b.textContent = label;
    b.title = tip;
    tools.appendChild(b);
    return b;
  };
  tool("ToggleBreakpoint", "Breakpoint (F9)", texts.toggleBreakpointTip);
  tool("RunToHere", texts.runToHere, texts.runToHereTip);
  tool("ClearBreakpoints", texts.clearBreakpoints, texts.clearBreakpointsTip);
  const follow = document.createElement("label");
  const followBox = document.createElement("input");
  followBox.type = "checkbox";
  followBox.id = "FollowPc";
  followBox.checked = true;
  follow.title = texts.followPcTip;
  follow.append(followBox, " " + texts.followPc);
  tools.appendChild(follow);
  const status = document.createElement("div");
  status.className = "status";
  status.id = "memory-status";
  status.setAttribute("role", "status");
  // The rows scroll on their own, between the tools and the status line, which stay in view.
  const scroller = document.createElement("div");
  scroller.className = "rows";
  scroller.append(table);
  section.append(tools, scroller, status);
  rows.forEach((r, address) => r.row.addEventListener("click", () => choose(address)));

  let version = -1;
  function show() {
    if (section.hidden) return;
    const now = core._tvx_memory_version();
    const line = JSON.parse(text(core._tvx_memory_status())).join("    ");
    if (status.textContent !== line) status.textContent = line;
    if (now === version) return;
    version = now;
    const data = JSON.parse(text(core._tvx_memory_rows()));
    let pcRow = null;
    data.forEach(([addressCell, marks, word, labels, instruction, tip, breakpoint], i) => {
      const r = rows[i];
      const key =
          addressCell + "|" + word + "|" + labels + "|" + instruction + "|" + breakpoint + tip;
      if (marks.pc) pcRow = r.row;
      if (r.shown === key) return;
      r.shown = key;
      r.cells[0].textContent = addressCell;
      r.cells[1].textContent = word;
      r.cells[2].textContent = labels;
      r.cells[3].textContent = instruction;
      r.row.title = tip;
      r.row.classList.toggle("breakpoint", breakpoint === 1);
      r.row.classList.toggle("here", breakpoint === 2);
      r.row.classList.toggle("pc", marks.pc);
      r.row.classList.toggle("ma", !marks.pc && marks.ma);
    });
    if (followBox.checked && pcRow) {
      const box = scroller.getBoundingClientRect();
      const at = pcRow.getBoundingClientRect();
      if (at.top < box.top + 20 || at.bottom > box.bottom)
        scroller.scrollTop += at.top - box.top - (box.height - at.height) / 2;
    }
  }
  const toggle = viewWindow(section, $("View_Memory"), () => {
    version = -1;
    show();
  });
  // A message's word: the window opens on it, and it is the chosen row until another is.
  let chosen = null;
  let chosenAddress = -1;
  function choose(address) {
    if (chosen) chosen.classList.remove("chosen");
    chosenAddress = address & 0xff;
    chosen = rows[chosenAddress].row;
    chosen.classList.add("chosen");
  }
  function showWord(address) {
    if (section.hidden) toggle();
    choose(address);
    const box = scroller.getBoundingClientRect();
    const at = chosen.getBoundingClientRect();
    scroller.scrollTop += at.top - box.top - (box.height - at.height) / 2;
  }
  commands["Ctrl+M"] = toggle;
  listeners.push(show);
  return {toggle, show, showWord, chosenWord: () => chosenAddress};
}
