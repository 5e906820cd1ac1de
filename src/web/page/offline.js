// Offline and installable: the service worker keeps the build's files, so after one visit the
// page loads with the network gone. When a new build is served, its worker waits; the page
// says so and reloads into it when asked (the work is kept across the reload).
import {showNote} from "./helpers.js";

const texts = {
  ready: "A new version of Torvex is ready.",
  reload: "Reload",
};

export function startOffline(keeping) {
  if (!("serviceWorker" in navigator)) return Promise.resolve(null);
  let asked = false;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (asked) location.reload();
  });
  const offer = (worker) => {
    const reload = document.createElement("button");
    reload.type = "button";
    reload.id = "ReloadNewVersion";
    reload.textContent = texts.reload;
    reload.addEventListener("click", () => {
      asked = true;
      keeping.save();
      worker.postMessage("take over");
    });
    showNote(texts.ready, reload).id = "new-version-note";
  };
  return navigator.serviceWorker.register("sw.js").then((registration) => {
    // A worker that waits is a new build's, once a page is already served by a worker.
    const watch = (worker) => worker.addEventListener("statechange", () => {
      if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
    });
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    if (registration.installing) watch(registration.installing);
    registration.addEventListener("updatefound", () => watch(registration.installing));
    return registration;
  }, () => null);
}
