// Keeping work: the machine (as the core writes it), the Source pane's text and name, and which
// windows are open, kept in the browser's storage within a second of a change and when the tab
// is hidden, and put back at the next visit, stopped. One tab keeps the work at a time; another
// tab offers to take it over. An address that asks for a power-on (?fill=, ?seed=) or carries
// a shared program asks for that each time it is opened: it neither restores nor replaces the
// work kept.
import {$, answerOf, coreText, showNote, withCoreBytes} from "./helpers.js";

const kWork = "torvex.work";
const kAside = "torvex.work.unreadable.";  // and the time it was set aside
const kLock = "torvex.work";
const kWindows = ["memory", "messages", "history"];
const kVersion = 1;

const texts = {
  restored: (time) => `Your work from ${time} was restored.`,
  afresh: "Start afresh",
  askAfresh: "Start afresh? The machine powers on as at a first visit, and the work kept " +
      "from before is forgotten.",
  unreadable: "The work kept from before could not be read (it may come from another version " +
      "of Torvex); it is kept aside in this browser's storage, and the page starts afresh.",
  notKept: (why) => `Your work will not be kept in this browser: its storage refuses the page ` +
      `(${why}). Everything else works.`,
  otherTab: "Your work is open in another tab of Torvex; this tab does not keep it.",
  takeOver: "Take it over",
  takenOver: "Another tab took your work over; this tab no longer keeps it.",
};

const hhmm = (time) => {
  const at = new Date(time);
  return String(at.getHours()).padStart(2, "0") + ":" + String(at.getMinutes()).padStart(2, "0");
};

// Asks a yes-or-no question in the page's own box; the promise is kept with the answer.
function ask(question) {
  const dialog = $("ask");
  $("ask-text").textContent = question;
  dialog.returnValue = "";
  return answerOf(dialog).then((answer) => answer === "yes");
}

export function createKeeping(parts) {
  const {core, text, refresh} = parts;
  const asked = parts.fromLink || /[?&](fill|seed)(=|&|$)/.test(location.search);
  let owner = false;   // this tab keeps the work
  let written = null;  // what was last written, to write only what changed
  let refusalShown = false;
  let releaseLock = null;
  const channel = "BroadcastChannel" in window ? new BroadcastChannel(kLock) : null;

  const storage = () => window.localStorage;  // may throw where storage is disabled

  function refused(error) {
    if (refusalShown) return;
    refusalShown = true;
    showNote(texts.notKept(error && error.name ? error.name : String(error)));
  }

  // The work as it is now.
  function work() {
    const editor = parts.editor;
    return {
      machine: text(core._tvx_kept_state()),
      source: editor ? {name: editor.name(), text: editor.view.state.doc.toString()} : null,
      windows: kWindows.filter((id) => !$(id).hidden),
    };
  }

  function save() {
    if (!owner) return;
    const now = work();
    const same = written && written.machine === now.machine &&
        JSON.stringify([written.source, written.windows]) ===
            JSON.stringify([now.source, now.windows]);
    if (same) return;
    try {
      storage().setItem(kWork, JSON.stringify({version: kVersion, saved: Date.now(), ...now}));
      written = now;
    } catch (error) {
      refused(error);
    }
  }

  // Puts back the kept work; a kept work that cannot be read is set aside, never deleted.
  function restore() {
    let raw = null;
    try {
      raw = storage().getItem(kWork);
    } catch (error) {
      refused(error);
      return;
    }
    if (raw === null) return;
    let kept = null;
    try {
      kept = JSON.parse(raw);
    } catch (error) {
      kept = null;
    }
    const machine = kept && kept.version === kVersion && typeof kept.machine === "string" ?
        new TextEncoder().encode(kept.machine) :
        null;
    if (!machine || !withCoreBytes(core, [], machine, core._tvx_restore_state)) {
      try {
        storage().setItem(kAside + new Date().toISOString(), raw);
        storage().removeItem(kWork);
      } catch (error) {
        refused(error);
      }
      showNote(texts.unreadable);
      return;
    }
    if (kept.source && parts.editor && typeof kept.source.text === "string")
      parts.editor.show(String(kept.source.name), new TextEncoder().encode(kept.source.text));
    for (const id of kWindows) {
      const open = Array.isArray(kept.windows) && kept.windows.includes(id);
      if ($(id).hidden === open) parts[id === "history" ? "debug" : id].toggle();
    }
    written = work();
    refresh();
    const afresh = document.createElement("button");
    afresh.type = "button";
    afresh.id = "StartAfresh";
    afresh.textContent = texts.afresh;
    afresh.addEventListener("click", async () => {
      if (!(await ask(texts.askAfresh))) return;
      owner = false;  // nothing more is written by this visit
      try {
        storage().removeItem(kWork);
      } catch (error) {
        // nothing kept to forget
      }
      location.reload();
    });
    showNote(texts.restored(hhmm(kept.saved)), afresh).id = "restored-note";
  }

  // Holds the lock that says this tab keeps the work, until another tab takes it over.
  function hold(lock) {
    owner = true;
    return new Promise((release) => {
      releaseLock = release;
    });
  }

  let timer = null;
  function becomeOwner() {
    restore();
    if (timer === null) timer = setInterval(save, 1000);
    settled();
  }

  function offerTakeOver(why) {
    const take = document.createElement("button");
    take.type = "button";
    take.id = "TakeOver";
    take.textContent = texts.takeOver;
    const note = showNote(why, take);
    note.id = "other-tab-note";
    take.addEventListener("click", () => {
      note.remove();
      if (channel) channel.postMessage("take");
      navigator.locks.request(kLock, (lock) => {
        const held = hold(lock);
        becomeOwner();
        return held;
      });
    });
  }

  if (channel) {
    channel.addEventListener("message", (e) => {
      if (e.data !== "take" || !owner) return;
      save();
      owner = false;
      if (releaseLock) releaseLock();
      offerTakeOver(texts.takenOver);
    });
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") save();
  });
  window.addEventListener("pagehide", save);

  // Kept once the work kept before is back, or known not to be this tab's.
  let settled;
  const started = new Promise((done) => {
    settled = done;
  });
  if (asked) {
    settled();
  } else if (!navigator.locks) {
    owner = true;
    becomeOwner();
  } else {
    navigator.locks.request(kLock, {ifAvailable: true}, (lock) => {
      if (!lock) {
        offerTakeOver(texts.otherTab);
        settled();
        return undefined;
      }
      const held = hold(lock);
      becomeOwner();
      return held;
    });
  }
  return {save, started, owner: () => owner};
}
