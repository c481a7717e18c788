// SPDX-License-Identifier: MIT
// Where the page's time for the table against every defender goes, in headless Chromium: the
// engine's call (the table in WebAssembly and the rows' cells and per-column places it hands
// over), then the DOM. Tauros at "Max Stat" with "Body Slam" and "Earthquake" against the
// roster, as sweep_bench's BM_PageSweep runs it natively.
//   VANTOREL_SITE=build/wasm/web/site node tests/web/measure_sweep.mjs
import { launchBrowser, openPage, serveSite } from './browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const site = await serveSite();
const chromium = await launchBrowser();
try {
  const page = await openPage(chromium.browser, site.url, { width: 1280, height: 900 });
  await page.select('#attpokecombo', 'Tauros');
  await page.click('#Command7');
  await page.select('#attcomb', 'Body Slam');
  await page.select('#Combo4', 'Earthquake');
  const times = await page.evaluate(() => {
    const { engine, controls, fillSweep } = window.vantorel;
    const runs = { engine: [], whole: [] };
    for (let i = 0; i < 15; ++i) {
      let start = performance.now();
      engine.sweep(controls(), 'roster', '');
      runs.engine.push(performance.now() - start);
      start = performance.now();
      fillSweep();
      document.body.getBoundingClientRect();  // the layout of the new rows
      runs.whole.push(performance.now() - start);
    }
    return runs;
  });
  const engine = median(times.engine);
  const whole = median(times.whole);
  console.log(`engine.sweep (WebAssembly table, cells and places): median ${engine.toFixed(1)} ms`);
  console.log(`"Fill the table" to laid-out rows: median ${whole.toFixed(1)} ms ` +
    `(the DOM about ${(whole - engine).toFixed(1)} ms)`);
  await page.close();
} finally {
  await chromium.close();
  await site.close();
}
