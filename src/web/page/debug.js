// The debugger: Step Back (B) and Step Back Instruction (Shift+B) on the panel, breakpoints
// and Run to Here in the memory window (F9 on the chosen row), and View > History. What a
// breakpoint or a step back does is the core's; the page only asks for it.
import {$, viewWindow} from "./helpers.js";

export function createDebug({core, texts, text, refresh, listeners, commands, memory}) {
  const stepBack = (instruction) => {
    core._tvx_step_back(instruction ? 1 : 0);
    refresh();
  };
  $("Debug_StepBack").addEventListener("click", () => stepBack(false));
  $("Debug_StepBackInstruction").addEventListener("click", () => stepBack(true));
  const clearBreakpoints = () => {
    core._tvx_clear_breakpoints();
    refresh();
  };
  $("Debug_ClearBreakpoints").addEventListener("click", clearBreakpoints);

  // View > History: the newest states and changes, oldest first, and how far back B goes.
  const section = $("history");
  section.setAttribute("aria-label", texts.historyWindow);
  const reach = document.createElement("div");
  reach.id = "history-reach";
  reach.title = "How far back B (one major state) and Shift+B (one instruction) can go";
  const list = document.createElement("ol");
  list.id = "history-list";
  section.append(reach, list);
  let shown = "";
  let enabled = "";
  function show() {
    const stopped = core._tvx_can_step_back() === 1;
    const some = core._tvx_has_breakpoints() === 1;
    if (enabled !== `${stopped} ${some}`) {
      enabled = `${stopped} ${some}`;
      $("Debug_StepBack").disabled = !stopped;
      $("Debug_StepBackInstruction").disabled = !stopped;
      $("Debug_ClearBreakpoints").disabled = !some;
    }
    if (section.hidden) return;
    const raw = text(core._tvx_history(200));
    if (raw === shown) return;
    shown = raw;
    const history = JSON.parse(raw);
    reach.textContent = history.reach;
    list.replaceChildren(...history.lines.map((line) => {
      const item = document.createElement("li");
      item.textContent = line;
      return item;
    }));
    list.scrollTop = list.scrollHeight;
  }
  const toggle = viewWindow(section, $("View_History"), () => {
    shown = "";
    show();
  });
  commands["Ctrl+H"] = toggle;
  listeners.push(show);

  // The memory window's chosen row: F9 sets or removes its breakpoint, Run to Here runs to it.
  const chosen = () => memory.chosenWord();
  $("ToggleBreakpoint").addEventListener("click", () => {
    if (chosen() >= 0) core._tvx_toggle_breakpoint(chosen());
    refresh();
  });
  $("RunToHere").addEventListener("click", () => {
    if (chosen() >= 0) core._tvx_run_to_here(chosen());
    refresh();
  });
  $("ClearBreakpoints").addEventListener("click", clearBreakpoints);
  commands["F9"] = () => {
    if ($("memory").hidden || chosen() < 0) return;
    core._tvx_toggle_breakpoint(chosen());
    refresh();
  };
  return {stepBack, toggle, show};
}
