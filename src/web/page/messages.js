// View > Messages: every complaint and warning of each load with its file and line, what each
// load stored, and what a save kept, as the core lists them. Choosing a message that concerns
// a word shows that word in the memory window.
import {$, headRow, viewWindow} from "./helpers.js";

export function createMessages({core, texts, text, listeners, commands, memory}) {
  const section = $("messages");
  section.setAttribute("aria-label", texts.messagesWindow);
  const table = document.createElement("table");
  table.id = "messages-table";
  headRow(table, JSON.parse(text(core._tvx_message_titles())));
  const body = table.createTBody();
  const clear = document.createElement("button");
  clear.type = "button";
  clear.id = "ClearMessages";
  clear.textContent = texts.clearMessages;
  clear.title = texts.clearMessagesTip;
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
    for (const [index, m] of JSON.parse(text(core._tvx_messages())).entries()) {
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
        // The word in the memory window, and the line in the Source pane.
        const choose = () => {
          memory.showWord(m.address);
          document.dispatchEvent(new CustomEvent("torvex-message-chosen", {detail: index}));
        };
        row.addEventListener("click", choose);
        row.addEventListener("keydown", (e) => {
          if (e.key === "Enter") choose();
        });
      }
    }
  }
  const toggle = viewWindow(section, $("View_Messages"), () => {
    version = -1;
    show();
  });
  commands["Ctrl+Shift+M"] = toggle;
  listeners.push(show);
  // After a load with complaints or warnings the messages open by themselves, as on the
  // desktop.
  function afterLoad(load) {
    if (load && (load.complaints > 0 || load.warnings > 0) && section.hidden) toggle();
  }
  return {toggle, show, afterLoad};
}
