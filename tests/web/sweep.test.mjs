// SPDX-License-Identifier: MIT
// The section "Against every defender": filled on request from the page's attacker, the same
// rows as vantorel-calc --against, sorted by a column's header, filtered, against a pasted team.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { calcPath, sharedBrowser } from './browser.mjs';

const shared = sharedBrowser();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const team =
  'Snorlax @ Leftovers\n- Body Slam\n\nGengar\nLevel: 60\n\nStarmie @ Banana\n- Swords Dance\n';

// vantorel-calc's CSV of the same table, one array of cells a row (headers first).
function calcCsv(extra, input) {
  const run = spawnSync(calcPath, ['--attacker', 'Tauros', '--move', 'Body Slam', '--move2',
    'Earthquake', '--max-stats', 'attacker', '--csv', ...extra], { input, encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout.trimEnd().split('\r\n').map((line) => {
    const cells = [];
    for (let at = 0; at <= line.length;) {
      if (line[at] === '"') {
        let cell = '';
        for (++at; at < line.length; ++at) {
          if (line[at] === '"' && line[at + 1] === '"') { cell += '"'; ++at; }
          else if (line[at] === '"') { ++at; break; }
          else cell += line[at];
        }
        cells.push(cell);
        ++at;
      } else {
        const end = line.indexOf(',', at) === -1 ? line.length : line.indexOf(',', at);
        cells.push(line.slice(at, end));
        at = end + 1;
      }
    }
    return cells;
  });
}

const shown = (page) => page.$$eval('#sweepTable tr', (rows) =>
  rows.map((row) => [...row.children].map((cell) => cell.textContent.replace(/ [\u25B2\u25BC]$/, ''))));

async function enterTauros(page) {
  await page.select('#attpokecombo', 'Tauros');
  await page.click('#Command7');
  await page.select('#attcomb', 'Body Slam');
  await page.select('#Combo4', 'Earthquake');
}

test('the roster: vantorel-calc\'s rows in rank order, sorted by a header, filtered', async () => {
  const page = await shared.open({ width: 1280, height: 900 });
  assert.equal(await page.$eval('#sweepScroll', (region) => region.hidden), true);
  await enterTauros(page);
  await page.click('#sweepRun');
  const expected = calcCsv(['--against', 'all']);
  assert.equal(expected.length, 503);
  assert.deepEqual(await shown(page), expected);
  assert.equal(await page.$eval('#sweepMessage', (p) => p.textContent),
    'Tauros\'s Body Slam & Earthquake vs. every species at level 100 (Max Stat)');
  assert.equal(await page.$eval('#sweepTable th:nth-child(5)', (th) => th.getAttribute('aria-sort')),
    'ascending');

  await page.click('#sweepTable th:nth-child(1) button');
  let rows = await shown(page);
  assert.deepEqual(rows.slice(1, 3).map((row) => row.slice(0, 2)),
    [['Abra', 'Body Slam'], ['Abra', 'Earthquake']]);
  assert.equal(await page.$eval('#sweepTable th:nth-child(1)', (th) => th.getAttribute('aria-sort')),
    'ascending');
  await page.click('#sweepTable th:nth-child(1) button');
  rows = await shown(page);
  assert.equal(rows[1][0], 'Zubat');
  assert.equal(await page.$eval('#sweepTable th:nth-child(1)', (th) => th.getAttribute('aria-sort')),
    'descending');
  // By generation 1: the species it lacks come last.
  await page.click('#sweepTable th:nth-child(3) button');
  rows = await shown(page);
  assert.equal(rows.at(-1)[2], 'not in RBY');
  assert.notEqual(rows[1][2], 'not in RBY');

  await page.type('#sweepFilter', 'SNORlax');
  rows = await shown(page);
  assert.deepEqual(rows.slice(1).map((row) => row.slice(0, 2)),
    [['Snorlax', 'Body Slam'], ['Snorlax', 'Earthquake']]);
  await page.click('#sweepFilter', { clickCount: 3 });
  await page.keyboard.type('quake');
  rows = await shown(page);
  assert.equal(rows.length, 1 + 251);
  assert.ok(rows.slice(1).every((row) => row[1] === 'Earthquake'));

  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const audit = await page.evaluate(() => window.axe.run(document.getElementById('sweep'), {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  }));
  assert.deepEqual(audit.violations.map((v) => v.id), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a pasted team, its notes, and the messages of a team or an attacker that cannot run',
  async () => {
    const page = await shared.open();
    await enterTauros(page);
    assert.equal(await page.$eval('#sweepTeamBox', (box) => box.hidden), true);
    await page.click('#sweepTeamChoice');
    assert.equal(await page.$eval('#sweepTeamBox', (box) => box.hidden), false);
    await page.type('#sweepTeam', team);
    await page.click('#sweepRun');
    assert.deepEqual(await shown(page), calcCsv(['--against-team', '-'], team));
    assert.equal(await page.$eval('#sweepMessage', (p) => p.textContent),
      'Tauros\'s Body Slam & Earthquake vs. the team (3 sets)\n' +
      'Banana: not a held item known here');  // none on the defenders' moves

    await page.$eval('#sweepTeam', (box) => { box.value = 'Snorlax\nIVs: 32 Atk\n'; });
    await page.click('#sweepRun');
    assert.equal(await page.$eval('#sweepMessage', (p) => p.textContent),
      'line 2: IVs: 32 is above 31');
    assert.equal(await page.$eval('#sweepScroll', (region) => region.hidden), true);

    await page.click('#Command1');  // the attacker's reset: the run's own message
    await page.click('#sweepRoster');
    await page.click('#sweepRun');
    assert.match(await page.$eval('#sweepMessage', (p) => p.textContent),
      /^One of the required variables for damage calculation is missing\.\nPlease make sure/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

// vantorel-calc's own bytes for the table.
function calcOut(extra) {
  const run = spawnSync(calcPath, ['--attacker', 'Tauros', '--move', 'Body Slam', '--move2',
    'Earthquake', '--max-stats', 'attacker', ...extra], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

// The file the page hands to the browser to save: its name and text.
async function downloaded(page, click) {
  await page.evaluate(() => {
    window.saved = null;
    HTMLAnchorElement.prototype.click = function save() {
      window.saved = fetch(this.href).then((response) => response.text())
        .then((text) => ({ name: this.download, text }));
    };
  });
  await click();
  return page.evaluate(() => window.saved);
}

test('"Copy Table" and "Download CSV": the window\'s text and vantorel-calc\'s CSV of the rows as shown',
  async () => {
    const page = await shared.open({ width: 1280, height: 900 });
    await page.browserContext().overridePermissions(shared.site.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    assert.equal(await page.$eval('#sweepExport', (bar) => bar.hidden), true);
    await enterTauros(page);
    await page.click('#sweepRun');
    assert.equal(await page.$eval('#sweepExport', (bar) => bar.hidden), false);

    // The whole table in the engine's order: vantorel-calc --csv, byte for byte.
    const file = await downloaded(page, () => page.click('#sweepCsv'));
    assert.equal(file.name, 'against-every-defender.csv');
    assert.equal(file.text, calcOut(['--against', 'all', '--csv']));

    // Filtered and sorted: the rows as shown, after the caption, tab-separated.
    await page.type('#sweepFilter', 'gengar');
    await page.click('#sweepTable th:nth-child(2) button');
    await page.click('#sweepTable th:nth-child(2) button');  // by move, Z to A
    await page.click('#sweepCopy');
    await page.waitForFunction(() => document.getElementById('sweepCopied').textContent === 'Copied');
    const rows = await shown(page);
    assert.deepEqual(rows.slice(1).map((row) => row[1]), ['Earthquake', 'Body Slam']);
    const caption = 'Tauros\'s Body Slam & Earthquake vs. every species at level 100 (Max Stat)';
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      `${caption}\n${rows.map((row) => row.join('\t')).join('\n')}\n`);
    const csv = calcOut(['--against', 'all', '--csv']).split('\r\n');
    const gengar = (await downloaded(page, () => page.click('#sweepCsv'))).text.split('\r\n');
    const line = (row) => csv.find((text) => text.startsWith(`${row[0]},${row[1]},`));
    assert.deepEqual(gengar, [csv[0], ...rows.slice(1).map(line), '']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('390 px: each row a card of defender, move and the sorted column, the rest a tap away',
  async () => {
    const page = await shared.open({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await enterTauros(page);
    await page.click('#sweepRun');
    // The columns each card shows, and whether the page scrolls sideways anywhere.
    const cards = () => page.$$eval('#sweepTable tbody tr', (rows) => rows.slice(0, 3).map((row) =>
      [...row.children].flatMap((cell, column) =>
        (getComputedStyle(cell).display === 'none' ? [] : [column]))));
    const sideways = () => page.evaluate(() => {
      const box = document.getElementById('sweepScroll');
      return box.scrollWidth > box.clientWidth || document.documentElement.scrollWidth > 390;
    });
    assert.deepEqual(await cards(), [[0, 1, 4], [0, 1, 4], [0, 1, 4]]);
    assert.equal(await sideways(), false);
    // The sort in sight: its header's button, marked, on the screen above the cards.
    const sort = () => page.$eval('#sweepTable th[aria-sort]', (th) => {
      const box = th.getBoundingClientRect();
      return { text: th.textContent, order: th.getAttribute('aria-sort'),
        shown: box.width > 0 && box.left >= 0 && box.right <= 390 };
    });
    assert.deepEqual(await sort(), { text: 'GSC', order: 'ascending', shown: true });
    const first = await page.$eval('#sweepTable tbody tr td.sorted', (cell) =>
      [cell.textContent, getComputedStyle(cell, '::before').content]);
    assert.deepEqual(first, [(await shown(page))[1][4], '"GSC: "']);

    // A tap opens the card on every column, and a second closes it.
    await page.tap('#sweepTable tbody tr:first-child td:nth-child(2)');
    assert.deepEqual((await cards())[0], [0, 1, 2, 3, 4, 5]);
    assert.equal(await page.$eval('#sweepTable tbody tr .more', (b) => b.getAttribute('aria-expanded')),
      'true');
    assert.equal(await sideways(), false);
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
    const audit = await page.evaluate(() => window.axe.run(document.getElementById('sweep'), {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
    }));
    assert.deepEqual(audit.violations.map((v) => v.id), []);
    await page.tap('#sweepTable tbody tr:first-child td:first-child');
    assert.deepEqual((await cards())[0], [0, 1, 4]);

    // Another sort: the cards show its column, and its header says so.
    await page.tap('#sweepTable th:nth-child(3) button');
    assert.deepEqual(await cards(), [[0, 1, 2], [0, 1, 2], [0, 1, 2]]);
    assert.deepEqual(await sort(), { text: 'RBY', order: 'ascending', shown: true });
    await page.tap('#sweepTable th:nth-child(1) button');
    assert.deepEqual(await cards(), [[0, 1], [0, 1], [0, 1]]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('a table filled over another, in place, is the same table filled on a fresh page', async () => {
  const body = (page) => page.$eval('#sweepTable tbody', (tbody) => tbody.innerHTML);
  const fill = async (page) => { await page.click('#sweepRun'); return body(page); };
  const fresh = await shared.open({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await enterTauros(fresh);
  await fresh.select('#Combo4', 'Hyper Beam');
  const roster = await fill(fresh);
  await fresh.click('#sweepTeamChoice');
  await fresh.type('#sweepTeam', team);
  const three = await fill(fresh);
  assert.equal((three.match(/<tr>/g) ?? []).length, 6);  // three sets, two moves

  // Another table first, with a card open, sorted by another column and filtered.
  const page = await shared.open({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await enterTauros(page);
  await page.click('#sweepRun');
  await page.tap('#sweepTable tbody tr:first-child td:nth-child(2)');
  await page.tap('#sweepTable th:nth-child(2) button');
  await page.type('#sweepFilter', 'ee');
  await page.$eval('#sweepFilter', (box) => { box.value = ''; });
  await page.select('#Combo4', 'Hyper Beam');
  assert.equal(await fill(page), roster);
  await page.click('#sweepTeamChoice');
  await page.type('#sweepTeam', team);
  assert.equal(await fill(page), three);
  await page.click('#sweepRoster');
  assert.equal(await fill(page), roster);
  assert.deepEqual(page.errors, []);
  await Promise.all([page.close(), fresh.close()]);
});
