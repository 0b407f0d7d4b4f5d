// Keeps the page working offline: its files are cached at install under this build's version,
// served from the cache first, and every navigation, whatever its query (a shared link), gets
// the cached page. A new build has a new version: its worker replaces the old cache.
const VERSION = 'source';
// The cache's name holds the worker's scope: two copies of the site on one origin (/a/ and /b/)
// each keep their own, and each deletes only its own older versions.
const PREFIX = `convertisseur ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;
const FILES = ['./', 'main.js', 'engine.js', 'style.css', 'convertisseur.wasm',
               'manifest.webmanifest', 'icon.svg', 'icon-32.png', 'apple-touch-icon.png',
               'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Through the HTTP cache, each file asked again with its validators whatever the host's
    // freshness says: what the page has just loaded comes back as a 304, so that a first visit
    // downloads each body once, and a new build's changed files come whole.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const cached = request.mode === 'navigate' ? await cache.match('./')
                                               : await cache.match(request);
    return cached ?? fetch(request);
  })());
});
