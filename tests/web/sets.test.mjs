// SPDX-License-Identifier: MIT
// Each side's "Set" box: the side's set as text when it opens; a pasted set applied fills the
// side; an error changes nothing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { sharedBrowser } from './browser.mjs';

const shared = sharedBrowser();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const value = (page, id) => page.$eval(`#${id}`, (element) =>
  element.type === 'checkbox' || element.type === 'radio' ? element.checked : element.value);
const values = (page, ids) => Promise.all(ids.map((id) => value(page, id)));
const message = (page, side) => page.$eval(`#${side}SetMessage`, (p) => p.textContent);

const marowak = [
  'Nickname (Marowak) (M) @ Thick Club',
  'Level: 74',
  'Happiness: 0',
  'EVs: 252 HP / 252 Atk / 252 Def / 252 Spe / 252 SpA',
  'IVs: 26 Atk / 26 Def',
  '- Earthquake',
  '- Hidden Power [Bug]',
  '- Frustration',
  '- Swords Dance',
].join('\n');

const attackerBoxes = ['attpokecombo', 'Text1', 'Text2', 'Text3', 'Text5', 'Text12', 'attcomb',
  'Combo4', 'Combo2', 'Text27'];
const defenderBoxes = ['Combo7', 'Text28', 'Text30', 'Text25', 'Text24', 'Text21', 'Check4'];

// Clicks the side's "Set" and waits for the box's toggle, after which the page has filled it.
async function toggleSet(page, side) {
  const toggled = page.evaluate((id) => new Promise((done) => {
    document.getElementById(id).addEventListener('toggle', () => done(), { once: true });
  }), `${side}SetBox`);
  await page.click(`#${side}SetBox summary`);
  await toggled;
}

// Opens (or closes and opens again) the side's box; answers the text it shows.
async function openSet(page, side) {
  if (await page.$eval(`#${side}SetBox`, (box) => box.open)) await toggleSet(page, side);
  await toggleSet(page, side);
  return value(page, `${side}Set`);
}

async function paste(page, side, text) {
  await page.$eval(`#${side}Set`, (area, shown) => { area.value = shown; }, text);
  await page.click(`#${side}SetApply`);
}

describe('the "Set" boxes', () => {
  test('start closed under each side and open on an empty side with a note', async () => {
    const page = await shared.open();
    assert.deepEqual(await page.$$eval('details.set', (boxes) =>
      boxes.map((box) => [box.closest('fieldset').id, box.open, box.querySelector('summary').textContent])),
    [['attpoke', false, 'Set'], ['Frame1', false, 'Set']]);
    assert.equal(await openSet(page, 'attacker'), '');
    assert.equal(await message(page, 'attacker'), 'No species is chosen on this side.');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a pasted set fills the attacker and shows again, normalised', async () => {
    const page = await shared.open();
    await openSet(page, 'attacker');
    await paste(page, 'attacker', marowak);
    assert.equal(await message(page, 'attacker'),
      'Applied.\nSwords Dance: not a damaging move here');
    assert.deepEqual(await values(page, attackerBoxes),
      ['Marowak', '74', '241', '189', '147', '147', 'Earthquake', 'HP Bug', 'Thick Club', '0']);
    const shown = await openSet(page, 'attacker');
    assert.ok(shown.startsWith('Nickname (Marowak) @ Thick Club\nLevel: 74\n'), shown);
    assert.ok(shown.includes('IVs: 27 Atk / 27 Def\n'), shown);
    assert.equal(await message(page, 'attacker'), '');

    // "Max Stat" forgets the set: the text is then made of the boxes, with a note.
    await page.click('#Command7');
    assert.equal(await openSet(page, 'attacker'),
      'Marowak @ Thick Club\nLevel: 74\nHappiness: 0\nIVs: 27 Atk / 27 Def\n- Earthquake\n- Hidden Power [Bug]\n');
    assert.match(await message(page, 'attacker'), /not a set's/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a defender\'s Ditto with Metal Powder ticks its box', async () => {
    const page = await shared.open();
    await openSet(page, 'defender');
    await paste(page, 'defender', 'Ditto @ Metal Powder\nLevel: 50\n- Transform\n');
    assert.equal(await message(page, 'defender'), 'Applied.\nTransform: not a damaging move here');
    assert.deepEqual(await values(page, defenderBoxes), ['Ditto', '50', '154', '99', '99', '99', true]);
    await page.close();
  });

  test('an error names its line and changes nothing', async () => {
    const page = await shared.open();
    await page.select('#Combo7', 'Chansey');
    await page.click('#Command8');
    const before = await values(page, defenderBoxes);
    await openSet(page, 'defender');
    await paste(page, 'defender', 'Snorlax\nLevel: 50\nHappiness: 0\nIVs: 32 Atk\n');
    assert.equal(await message(page, 'defender'), 'line 4: IVs: 32 is above 31');
    assert.deepEqual(await values(page, defenderBoxes), before);
    await page.close();
  });

  test('pass the accessibility audit open, with notes and with an error', async () => {
    for (const viewport of [{ width: 1280, height: 900 }, { width: 390, height: 844, isMobile: true }]) {
      const page = await shared.open(viewport);
      await openSet(page, 'attacker');
      await paste(page, 'attacker', marowak);
      await openSet(page, 'defender');
      await paste(page, 'defender', 'Snorlax\nIVs: 32 Atk\n');
      await page.evaluate(axeSource);
      for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        const result = await page.evaluate(() => window.axe.run(document, {
          runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
        }));
        assert.deepEqual(result.violations.map((v) => v.id), [], `${viewport.width} px, ${scheme}`);
      }
      await page.close();
    }
  });
});
