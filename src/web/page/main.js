// The page of the browser edition: it starts the core, powers it on as the address asks, and
// sets up the panel and the other parts. Where the core cannot start, the page says so.
import {createChecks} from "./checks.js";
import {createDebug} from "./debug.js";
import {createFiles} from "./files.js";
import {$, coreName, reasonOf, showNote, utf8Of, withCoreBytes} from "./helpers.js";
import {createKeeping} from "./keep.js";
import {createMemory} from "./memory.js";
import {createMessages} from "./messages.js";
import {startOffline} from "./offline.js";
import {createPanel} from "./panel.js";
import {createSharing, readLink} from "./share.js";

// ?seed=N powers on with the memory torvex-asm --fill random --seed N gives; ?fill=zero with
// the memory cleared, as torvex-asm gives it by default. What the core refuses, as torvex
// refuses --seed and --fill, is said in a note, and the memory is then the clock's.
function powerOn(core) {
  // Each value as its UTF-8 bytes and their size, or (0, -1) where it is not given.
  const given = (value, use) =>
      value === null ? use(0, -1) : withCoreBytes(core, [], utf8Of(value), use);
  const refusal = coreName(
      core,
      given(
          addressValue("fill"),
          (fill, fillSize) => given(
              addressValue("seed"),
              (seed, seedSize) => core._tvx_power_on(fill, fillSize, seed, seedSize))));
  if (refusal) showNote(refusal);
}

// The value of name=... in the address, as typed: "+" stays a plus, and %XX its byte (as
// typed where it is not an escape); null where it is not given.
function addressValue(name) {
  for (const part of location.search.slice(1).split("&")) {
    const equals = part.indexOf("=");
    if ((equals < 0 ? part : part.slice(0, equals)) !== name) continue;
    const value = equals < 0 ? "" : part.slice(equals + 1);
    try {
      return decodeURIComponent(value);
    } catch (error) {
      return value;
    }
  }
  return null;
}

function showStartFailure(error) {
  const box = $("start-failure");
  box.textContent = `Torvex could not start in this browser (${reasonOf(error)}). Reload the ` +
      "page to try again; if it fails again, try another browser.";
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
  parts.checks = createChecks(parts);
  // The Source pane's editor is the page's largest script: it is fetched once the panel is
  // set up, so that the panel is painted without waiting for it, and the panel works on
  // where it cannot load.
  try {
    const {createEditor} = await import("./editor.js");
    parts.editor = createEditor(parts);
  } catch (error) {
    showNote(`The Source pane could not start (${reasonOf(error)}).`);
  }
  const link = await readLink();
  parts.fromLink = link !== null;
  parts.keeping = createKeeping(parts);
  await parts.keeping.started;
  parts.sharing = createSharing(parts, link);
  parts.offline = startOffline(parts.keeping);
  parts.ready = true;
  document.dispatchEvent(new Event("torvex-ready"));
}

start().catch(showStartFailure);
