// View > Messages: every complaint and warning of each load with its file and line, what each
// load stored, and what a save kept, as the core lists them. Choosing a message that concerns
// a word shows that word in the memory window.
"use strict";

function torvexMessages({ core, text, listeners, commands, memory }) {
  const section = document.getElementById("messages");
  const button = document.getElementById("View_Messages");
  const table = document.createElement("table");
  table.id = "messages-table";
  const head = table.createTHead().insertRow();
  for (const title of JSON.parse(text(core._tvx_message_titles()))) {
    const th = document.createElement("th");
    th.textContent = title;
    th.scope = "col";
    head.appendChild(th);
  }
  const body = table.createTBody();
  const clear = document.createElement("button");
  clear.type = "button";
  clear.id = "ClearMessages";
  clear.textContent = "Clear";
  clear.title = "Forget the messages listed so far";
  clear.addEventListener("click", () => {
    core._tvx_clear_messages();
    show();
  });
  section.append(clear, table);

  let version = -1;
  function show() {
    if (section.hidden) return;
    const now = core._tvx_messages_version();
    if (now === version) return;
    version = now;
    body.replaceChildren();
    for (const m of JSON.parse(text(core._tvx_messages()))) {
      const row = body.insertRow();
      row.title = m.tip;
      row.className = m.kind;
      if (m.whole) {
        const cell = row.insertCell();
        cell.colSpan = 5;
        cell.textContent = m.cells[0];
      } else {
        for (const t of m.cells) row.insertCell().textContent = t;
      }
      if (m.address >= 0) {
        row.tabIndex = 0;
        const choose = () => memory.showWord(m.address);
        row.addEventListener("click", choose);
        row.addEventListener("keydown", (e) => {
          if (e.key === "Enter") choose();
        });
      }
    }
  }
  function toggle() {
    section.hidden = !section.hidden;
    button.setAttribute("aria-pressed", section.hidden ? "false" : "true");
    version = -1;
    show();
  }
  button.addEventListener("click", toggle);
  commands["Ctrl+Shift+M"] = toggle;
  listeners.push(show);
  return { toggle, show };
}
