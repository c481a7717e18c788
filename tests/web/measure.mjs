// SPDX-License-Identifier: MIT
// The page's figures in headless Chromium: what it loads, gzip-compressed; the time from the
// start of loading to the engine being ready; one "Calculate Damage" click to the filled table.
//   VANTOREL_SITE=build/wasm/web/site node tests/web/measure.mjs
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { enterMewtwoAgainstChansey, launchBrowser, openPage, serveSite, siteDir } from './browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const site = await serveSite();
const chromium = await launchBrowser();
try {
  const ready = [];
  for (let i = 0; i < 9; ++i) {
    const page = await openPage(chromium.browser, site.url);
    ready.push(await page.evaluate(() => window.vantorel.ready));
    await page.close();
  }
  const files = [...new Set(site.requests)].map((path) => (path === '/' ? '/index.html' : path));
  let compressed = 0;
  for (const file of files) {
    const size = gzipSync(readFileSync(join(siteDir, file)), { level: 9 }).length;
    console.log(`${file}: ${size} bytes gzip-compressed`);
    compressed += size;
  }
  console.log(`everything the page loads: ${compressed} bytes (${(compressed / 1024).toFixed(1)} KiB) gzip-compressed`);
  console.log(`load to ready: median ${median(ready).toFixed(1)} ms of ${ready.length} loads`);

  const page = await openPage(chromium.browser, site.url);
  await enterMewtwoAgainstChansey(page);
  const times = await page.evaluate(() => {
    const button = document.getElementById('Command5');
    const all = [];
    for (let i = 0; i < 2000; ++i) {
      const start = performance.now();
      button.click();
      all.push(performance.now() - start);
    }
    return all;
  });
  const total = times.reduce((sum, time) => sum + time, 0);
  console.log(`"Calculate Damage", two moves, click to filled table: median ${(median(times) * 1000).toFixed(0)} us, mean ${(total / times.length * 1000).toFixed(0)} us`);
  await page.close();
} finally {
  await chromium.close();
  await site.close();
}
