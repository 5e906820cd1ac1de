// The page of the browser edition: it starts the core, powers it on as the address asks, and
// sets up the panel and the other parts. Where the core cannot start, the page says so.
import {createDebug} from "./debug.js";
import {createEditor} from "./editor.js";
import {createFiles} from "./files.js";
import {$, withCoreBytes} from "./helpers.js";
import {createMemory} from "./memory.js";
import {createMessages} from "./messages.js";
import {createPanel} from "./panel.js";

// ?seed=N powers on with the memory torvex-asm --fill random --seed N gives; ?fill=zero with
// the memory cleared, as torvex-asm gives it by default.
function powerOn(core) {
  const query = new URLSearchParams(location.search);
  const seed = query.get("seed");
  if (query.get("fill") === "zero") {
    core._tvx_power_on_zero();
  } else if (seed !== null) {
    withCoreBytes(core, [seed], null, (p) => core._tvx_power_on_seed(p));
  }
}

function showStartFailure(error) {
  const box = $("start-failure");
  const detail = error && error.message ? error.message : String(error);
  box.textContent = `Torvex could not start in this browser (${detail}). Reload the page to ` +
      "try again; if it fails again, try another browser.";
  box.hidden = false;
  $("desk").hidden = true;
  $("menus").hidden = true;
}

async function start() {
  // torvex.js, a classic script before this one, defines TorvexCore unless it failed to load.
  if (typeof TorvexCore !== "function") throw new Error("torvex.js did not load");
  const core = await TorvexCore();
  powerOn(core);
  // The page's parts, and a handle for the tests that drive it.
  const parts = createPanel(core);
  window.torvex = parts;
  parts.files = createFiles(parts);
  parts.memory = createMemory(parts);
  parts.messages = createMessages(parts);
  parts.debug = createDebug(parts);
  parts.editor = createEditor(parts);
  parts.ready = true;
  document.dispatchEvent(new Event("torvex-ready"));
}

start().catch(showStartFailure);
