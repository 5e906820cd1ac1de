// View > Memory: the memory window beside the panel, its rows and status line as the core
// writes them, redrawn at a frame only when the core says something they show has changed.
"use strict";

function torvexMemory({ core, text, listeners, commands }) {
  const section = document.getElementById("memory");
  const button = document.getElementById("View_Memory");
  const table = document.createElement("table");
  table.id = "memory-table";
  const head = table.createTHead().insertRow();
  for (const title of ["Address", "Word", "Labels", "Instruction"]) {
    const th = document.createElement("th");
    th.textContent = title;
    th.scope = "col";
    head.appendChild(th);
  }
  const body = table.createTBody();
  const rows = [];
  for (let i = 0; i < 256; i++) {
    const row = body.insertRow();
    const cells = [row.insertCell(), row.insertCell(), row.insertCell(), row.insertCell()];
    rows.push({ row, cells, shown: null });
  }
  const status = document.createElement("div");
  status.className = "status";
  status.id = "memory-status";
  status.setAttribute("role", "status");
  section.append(table, status);

  let version = -1;
  let followPc = true;
  function show() {
    if (section.hidden) return;
    const now = core._tvx_memory_version();
    const line = JSON.parse(text(core._tvx_memory_status())).join("    ");
    if (status.textContent !== line) status.textContent = line;
    if (now === version) return;
    version = now;
    const data = JSON.parse(text(core._tvx_memory_rows()));
    let pcRow = null;
    data.forEach(([address, marks, word, labels, instruction, tip], i) => {
      const r = rows[i];
      const key = marks + "|" + word + "|" + labels + "|" + instruction;
      const marked = marks.split(" ");
      if (marked.includes("PC")) pcRow = r.row;
      if (r.shown === key) return;
      r.shown = key;
      r.cells[0].textContent = marks ? address + " " + marks : address;
      r.cells[1].textContent = word;
      r.cells[2].textContent = labels;
      r.cells[3].textContent = instruction;
      r.row.title = tip;
      r.row.classList.toggle("pc", marked.includes("PC"));
      r.row.classList.toggle("ma", !marked.includes("PC") && marked.includes("MA"));
    });
    if (followPc && pcRow) {
      const box = section.getBoundingClientRect();
      const at = pcRow.getBoundingClientRect();
      if (at.top < box.top + 20 || at.bottom > box.bottom - status.offsetHeight)
        pcRow.scrollIntoView({ block: "center" });
    }
  }
  function toggle() {
    section.hidden = !section.hidden;
    button.setAttribute("aria-pressed", section.hidden ? "false" : "true");
    version = -1;
    show();
  }
  // A message's word: the window opens on it, and it is the chosen row until another is.
  let chosen = null;
  function showWord(address) {
    if (section.hidden) toggle();
    if (chosen) chosen.classList.remove("chosen");
    chosen = rows[address & 0xff].row;
    chosen.classList.add("chosen");
    chosen.scrollIntoView({ block: "center" });
  }
  button.addEventListener("click", toggle);
  commands["Ctrl+M"] = toggle;
  listeners.push(show);
  return { toggle, show, showWord };
}
