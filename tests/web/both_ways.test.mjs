// SPDX-License-Identifier: MIT
// The sections "Against every attacker" and "Team against team": filled on request from the
// page's defender and conditions, the same texts as vantorel-calc, sorted, filtered, the best
// move of each, a cell's description line; checked at a desktop's and a phone's width.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { calcPath, sharedBrowser } from './browser.mjs';

const shared = sharedBrowser();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const first = 'Tauros\n- Body Slam\n- Earthquake\n\nChikorita\n- Razor Leaf\n';
const second = 'Gengar\n- Thunderbolt\n\nGolem @ Leftovers\n- Earthquake\n';

function calc(extra) {
  const run = spawnSync(calcPath, extra, { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

const tsv = (page) => page.$$eval('#attackersTable tr', (rows) =>
  rows.map((row) => [...row.children].map((cell) => cell.textContent.replace(/ [\u25B2\u25BC]$/, ''))
    .join('\t')));

async function audit(page, id) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const result = await page.evaluate((section) => window.axe.run(document.getElementById(section), {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  }), id);
  assert.deepEqual(result.violations.map((v) => v.id), []);
}

for (const width of [1280, 390]) {
  test(`against every attacker at ${width} px: vantorel-calc's table, best moves, filtered`, async () => {
    const page = await shared.open({ width, height: 900 });
    await page.select('#Combo7', 'Snorlax');
    await page.click('#Command8');
    await page.click('#attackersRun');
    const best = calc(['--defender', 'Snorlax', '--max-stats', 'defender', '--attackers', 'all',
      '--best-only']).trimEnd().split('\n');
    assert.equal(await page.$eval('#attackersMessage', (p) => p.textContent.split('\n')[0]), best[0]);
    await page.click('#attackersBest');
    const rows = await tsv(page);
    // The text table's columns are aligned with spaces; compare its cells.
    const cells = (line) => line.split(/ {2,}/);
    assert.equal(rows.length, best.length - 2);
    assert.deepEqual(rows[1].split('\t').map((c) => c.trim()).filter((c) => c !== ''),
      cells(best[3]));
    assert.equal(await page.$eval('#attackersTable th:nth-child(5)',
      (th) => th.getAttribute('aria-sort')), 'ascending');
    await page.type('#attackersFilter', 'GENGAR');
    assert.equal((await tsv(page)).length, 2);
    await page.click('#attackersTable th:nth-child(1) button');
    assert.equal(await page.$eval('#attackersTable th:nth-child(1)',
      (th) => th.getAttribute('aria-sort')), 'ascending');
    await audit(page, 'attackers');
    if (width === 390) await page.screenshot({ path: '/tmp/bw_attackers_390.png', fullPage: false });
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test(`team against team at ${width} px: both grids, a cell's description line`, async () => {
    const page = await shared.open({ width, height: 900 });
    await page.type('#matchupFirst', first);
    await page.type('#matchupSecond', second);
    await page.click('#matchupRun');
    assert.equal(await page.$eval('#matchupMessage', (p) => p.textContent.split('\n')[0]),
      'The first team (2 sets) vs. the second (2 sets)');
    const head = await page.$$eval('#matchupTable thead th', (cells) => cells.map((c) => c.textContent));
    assert.deepEqual(head, ['Attacker', 'Gengar', 'Golem']);
    const json = JSON.parse(spawnSync(calcPath, ['--jsonl'], {
      input: `${JSON.stringify({ Matchup: [first, second] })}\n`, encoding: 'utf8' }).stdout);
    const expected = json.Matchup[0].Cells[0][1];
    assert.equal(await page.$eval('#matchupTable tbody tr:nth-child(1) td:nth-of-type(2)',
      (cell) => cell.textContent), `RBY: ${expected.RBY.Text}GSC: ${expected.GSC.Text}`);
    await page.click('#matchupTable tbody tr:nth-child(1) td:nth-of-type(2) button');
    assert.equal(await page.$eval('#matchupLine', (p) => p.textContent),
      `${expected.RBY.Description}\n${expected.GSC.Description}`);
    await page.select('#matchupDirection', '1');
    assert.equal(await page.$eval('#matchupTable tbody tr:nth-child(1) th', (c) => c.textContent),
      'Gengar');
    await page.type('#matchupFilter', 'gol');
    assert.equal(await page.$$eval('#matchupTable tbody tr', (rows) => rows.length), 1);
    await audit(page, 'matchup');
    await page.screenshot({ path: `/tmp/bw_matchup_${width}.png`, fullPage: false });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
