// SPDX-License-Identifier: MIT
// Where the page's time for the table against every defender goes, in headless Chromium: the
// engine's call (the table in WebAssembly and the rows' cells and per-column places it hands
// over), then "Fill the table" clicked to the laid-out rows: the first click on a fresh page,
// a click after the second move changed (Earthquake and Hyper Beam in turn), a click with
// nothing changed; and a click on a column's header, sorting the rows by it. Tauros at "Max Stat" with "Body Slam" and "Earthquake" against the roster,
// as sweep_bench's BM_PageSweep runs it natively. Medians.
//   VANTOREL_SITE=build/wasm/web/site node tests/web/measure_sweep.mjs
import { launchBrowser, openPage, serveSite } from './browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const width = Number(process.env.WIDTH ?? 1280);

async function enterTauros(page) {
  await page.select('#attpokecombo', 'Tauros');
  await page.click('#Command7');
  await page.select('#attcomb', 'Body Slam');
  await page.select('#Combo4', 'Earthquake');
}

const site = await serveSite();
const chromium = await launchBrowser();
try {
  const first = [];
  for (let i = 0; i < 5; ++i) {
    const page = await openPage(chromium.browser, site.url, { width, height: 900 });
    await enterTauros(page);
    first.push(await page.evaluate(() => {
      const start = performance.now();
      document.getElementById('sweepRun').click();
      document.body.getBoundingClientRect();  // the layout of the new rows
      return performance.now() - start;
    }));
    await page.close();
  }

  const page = await openPage(chromium.browser, site.url, { width, height: 900 });
  await enterTauros(page);
  const times = await page.evaluate(() => {
    const { engine, controls } = window.vantorel;
    const button = document.getElementById('sweepRun');
    const second = document.getElementById('Combo4');
    const click = () => {
      const start = performance.now();
      button.click();
      document.body.getBoundingClientRect();
      return performance.now() - start;
    };
    const runs = { engine: [], changed: [], same: [], sorted: [] };
    for (let i = 0; i < 21; ++i) {
      second.value = 'Earthquake';
      const start = performance.now();
      engine.sweep(controls(), 'roster', '');
      runs.engine.push(performance.now() - start);
      runs.changed.push(click());
      runs.same.push(click());
      second.value = 'Hyper Beam';
      runs.changed.push(click());
    }
    for (let i = 0; i < 21; ++i) {
      const header = document.querySelectorAll('#sweepTable thead button')[i % 2 ? 4 : 0];
      const start = performance.now();
      header.click();
      document.body.getBoundingClientRect();
      runs.sorted.push(performance.now() - start);
    }
    return runs;
  });
  console.log(`engine.sweep (WebAssembly table, cells and places): median ${median(times.engine).toFixed(1)} ms`);
  console.log(`"Fill the table" to laid-out rows, first click on a fresh page: median ${median(first).toFixed(1)} ms`);
  console.log(`  after the second move changed: median ${median(times.changed).toFixed(1)} ms`);
  console.log(`  with nothing changed: median ${median(times.same).toFixed(1)} ms`);
  console.log(`a column's header clicked to the rows sorted and laid out: median ${median(times.sorted).toFixed(1)} ms`);
  await page.close();
} finally {
  await chromium.close();
  await site.close();
}
