// SPDX-License-Identifier: MIT
// The page for people who don't see it as a wide screen shows it: an automated accessibility
// audit (axe-core, WCAG 2.2 AA), the short announcement after a run, a phone's view of the
// results, and a table that stays inside its box at any width.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { enterMewtwoAgainstChansey, sharedBrowser } from './browser.mjs';

const shared = sharedBrowser();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const desktop = { width: 1280, height: 900 };
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };

// Every violation of the WCAG 2.2 rules up to AA, as "rule: element, element".
async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

async function run(page) {
  await enterMewtwoAgainstChansey(page);
  await page.click('#Command5');
  await page.waitForSelector('#Damageform:not([hidden])');
}

describe('the accessibility audit finds nothing', () => {
  for (const [name, viewport] of [['desktop', desktop], ['phone', phone]]) {
    test(`at ${name} width: fresh, after a run, with a message open`, async () => {
      const page = await shared.open(viewport);
      for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        assert.deepEqual(await violations(page), [], `fresh page, ${scheme}`);
      }
      await run(page);
      for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        assert.deepEqual(await violations(page), [], `after a run, ${scheme}`);
      }
      await page.click('#Command1');  // the attacker's reset: the next run stops with a message
      await page.click('#Command5');
      await page.waitForSelector('dialog#message[open]');
      assert.deepEqual(await violations(page), [], 'with a message open');
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

test('a run announces its caption and the first move\'s headlines, not the whole section',
  async () => {
    const page = await shared.open(desktop);
    await run(page);
    const live = await page.evaluate(() => ({
      regions: [...document.querySelectorAll('[aria-live], [role="status"], [role="alert"]')]
        .map((element) => element.id),
      announced: document.getElementById('announce').textContent,
      sectionLive: document.getElementById('Damageform').closest('[aria-live]') !== null,
    }));
    assert.equal(live.sectionLive, false);
    // Besides the run's short announcement, one-line messages: the setup's, the "Set" boxes',
    // the copies'.
    assert.deepEqual(live.regions, ['attackerSetMessage', 'defenderSetMessage', 'setupStatus',
      'announce', 'copied', 'sweepMessage', 'sweepCopied', 'attackersMessage', 'attackersCopied',
      'matchupMessage', 'matchupCopied', 'matchupLine']);
    assert.equal(live.announced, 'Mewtwo\'s Psychic & Ice Beam vs. Chansey. Psychic: '
      + 'RBY 58.9% chance to 5HKO, GSC 58.9% chance to 5HKO.');
    // A move generation 1 does not have is said once, not as "RBY not in RBY".
    await page.select('#attcomb', 'Ancient Power');
    await page.click('#Command5');
    await page.waitForFunction(() => document.getElementById('announce').textContent
      .includes('Ancient Power:'));
    const announced = await page.evaluate(() => document.getElementById('announce').textContent);
    assert.match(announced, /Ancient Power: not in RBY, GSC /);
    await page.close();
  });

test('on a phone a run brings the results into view and focuses them', async () => {
  const page = await shared.open(phone);
  await enterMewtwoAgainstChansey(page);
  await page.focus('#Command5');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Damageform:not([hidden])');
  const seen = await page.evaluate(() => {
    const caption = document.getElementById('DamageformCaption').getBoundingClientRect();
    return { focused: document.activeElement.id, top: caption.top, height: innerHeight };
  });
  assert.equal(seen.focused, 'DamageformCaption');
  assert.ok(seen.top >= 0 && seen.top < seen.height / 4, `caption at ${seen.top}`);
  // On a wide screen the results are in view already and the focus stays on the button.
  const wide = await shared.open(desktop);
  await run(wide);
  assert.equal(await wide.evaluate(() => document.activeElement.id), 'Command5');
  await Promise.all([page.close(), wide.close()]);
});

test('the table stays inside its box and the page never scrolls sideways', async () => {
  const page = await shared.open(desktop);
  await run(page);
  for (let width = 340; width <= 1300; width += 10) {
    await page.setViewport({ width, height: 900 });
    const [table, box, page_, view] = await page.evaluate(() => [
      document.querySelector('#Damageform table').getBoundingClientRect().width,
      document.querySelector('#Damageform .scroll').clientWidth,
      document.documentElement.scrollWidth, innerWidth]);
    assert.ok(table <= box + 0.5, `${width} px: table ${table} px in a box of ${box} px`);
    assert.ok(page_ <= view, `${width} px: the page is ${page_} px wide`);
  }
  await page.close();
});

test('headers alike, rolls in an even grid, one knock-out statement a line', async () => {
  const page = await shared.open(desktop);
  await run(page);
  const shown = await page.evaluate(() => {
    const weight = (id) => getComputedStyle(document.getElementById(id)).fontWeight;
    const grids = [...document.querySelectorAll('#rolls .rollgrid')].map((grid) => {
      const items = [...grid.children].map((li) => li.getBoundingClientRect());
      return { count: items.length, widths: new Set(items.map((r) => Math.round(r.width))).size,
        lefts: new Set(items.map((r) => Math.round(r.left))).size };
    });
    const statements = [...document.querySelectorAll('#rolls .ko li')].map((li) => li.textContent);
    return { moves: ['Label1_3', 'Label1_2', 'Label1_5', 'Label1_6', 'Label1_8', 'Label1_9'].map(weight),
      rows: ['Label1_1', 'Label1_4', 'Label1_7'].map(weight), grids, statements };
  });
  assert.equal(new Set(shown.moves).size, 1, `move names: ${shown.moves}`);
  assert.equal(new Set(shown.rows).size, 1);
  for (const grid of shown.grids) {
    assert.equal(grid.count, 39);
    assert.equal(grid.widths, 1, 'every roll as wide as the others');
    assert.ok(grid.lefts <= 13, 'the rolls in columns');
  }
  assert.ok(shown.statements.length > 0);
  for (const text of shown.statements) assert.doesNotMatch(text, /,/);
  await page.close();
});
