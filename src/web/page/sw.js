// The page's service worker: after one visit the page loads and runs with the network gone.
// Each build's files are kept in a cache of their own, named by the build, and served from it
// alone, so a page never mixes files of two builds. A new build's worker fills its cache and
// waits; the page offers to reload into it, and the old cache goes once it takes over.
// The build's name and files are written in by scripts/web-worker.py.
const kBuild = "@BUILD@";
const kFiles = ["@FILES@"];
const kCache = "torvex-" + kBuild;

self.addEventListener("install", (event) => {
  // Past the browser's own cache, which may still hold the last build's files.
  const requests = kFiles.map((file) => new Request(file, {cache: "reload"}));
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(requests)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
      caches.keys()
          .then(
              (keys) => Promise.all(keys.filter((k) => k.startsWith("torvex-") && k !== kCache)
                                        .map((k) => caches.delete(k))))
          .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may ask for a power-on (?fill=, ?seed=): it is the same page.
  event.respondWith(caches.open(kCache).then(
      (cache) => cache.match(request, {ignoreSearch: request.mode === "navigate"})
                     .then((hit) => hit || fetch(request))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});
