// SPDX-License-Identifier: MIT
// What every browser test needs: the built page on a loopback port, served by a small static
// server of our own, and headless Chromium driven through puppeteer-core.
//   VANTOREL_SITE  the built page (default build/web); the window's layout beside it
//   VANTOREL_CALC  vantorel-calc (default build/default/src/cli/vantorel-calc)
//   CHROMIUM       the browser (default /usr/bin/chromium)
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const siteDir = resolve(process.env.VANTOREL_SITE ?? join(root, 'build/web'));
export const calcPath = resolve(
  process.env.VANTOREL_CALC ?? join(root, 'build/default/src/cli/vantorel-calc'));

// The window's controls with their captions, and its Tab order, as the build wrote them beside
// the site from the window's own tables.
export const windowLayout = JSON.parse(readFileSync(join(siteDir, '..', 'window_layout.json'), 'utf8'));

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves siteDir on 127.0.0.1 at a free port; counts what the page asks for.
export async function serveSite() {
  const requests = [];
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    requests.push(path);
    let file = join(siteDir, path);
    try {
      if (!file.startsWith(siteDir)) throw new Error('outside the site');
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const url = `http://127.0.0.1:${server.address().port}/`;
  // The browser keeps its connections open: close them too, or the server never stops.
  return { url, requests, close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); }) };
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'vantorel-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to start as root (CI runs as root), and only then.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A fresh page on the site, once the engine has loaded. The setup a page keeps in the browser's
// storage is cleared first, so that each test starts from the fresh page, unless `keepStorage`.
export async function openPage(browser, url, viewport = { width: 1100, height: 900 },
  { keepStorage = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (!keepStorage) await page.evaluateOnNewDocument(() => localStorage.clear());
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
  page.errors = errors;
  return page;
}

// One server and one browser for a test file: started before its first test, closed after its
// last. open() gives a fresh page.
export function sharedBrowser() {
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.chromium = await launchBrowser();
  });
  after(async () => {
    await shared.chromium?.close();
    await shared.site?.close();
  });
  shared.open = (viewport, options) =>
    openPage(shared.chromium.browser, shared.site.url, viewport, options);
  return shared;
}

// The run of the README's pictures: "Max Stat" for Mewtwo at level 100 against Chansey at level
// 100, "Psychic" and "Ice Beam" chosen; not yet calculated.
export async function enterMewtwoAgainstChansey(page) {
  await page.select('#attpokecombo', 'Mewtwo');
  await page.click('#Command7');
  await page.select('#Combo7', 'Chansey');
  await page.click('#Command8');
  await page.select('#attcomb', 'Psychic');
  await page.select('#Combo4', 'Ice Beam');
}
