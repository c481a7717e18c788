// SPDX-License-Identifier: MIT
// The page's service worker: every file of the page is kept on the first visit, so that the
// page opens and calculates with no network. Online, each file comes from the network (a new
// build shows at once) and the copy kept is refreshed; offline, the kept copy answers.
const CACHE = 'vantorel-site';
const FILES = ['./', 'index.html', 'style.css', 'app.js', 'page_form.js', 'window.js',
  'sweep_view.js', 'both_ways.js', 'vantorel/index.js', 'vantorel/core.js', 'vantorel/form.js',
  'vantorel/instance.js', 'vantorel/lists.js', 'vantorel/vantorel.wasm', 'vantorel.svg',
  'manifest.webmanifest', 'icons/vantorel-192.png', 'icons/vantorel-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }).catch(async () => (await caches.match(request, { ignoreSearch: true })) ?? Response.error()));
});
