// SPDX-License-Identifier: MIT
// Generated setups through the page's bindings against vantorel-calc: "Max Stat" on one side,
// both or none, then the run; the same messages, captions, cells, rolls and description lines,
// with no difference.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { generator } from '../reference.mjs';
import { sharedBrowser } from './browser.mjs';
import { askCalc, expectedView, flagKeys, requestOf, textKeys } from './calc.mjs';

const kSetups = 2000;

const shared = sharedBrowser();

// Texts a user types: mostly plain numbers, sometimes what the lenient reading must cope with.
const oddTexts = ['', ' 12', '12abc', '1e3', '-5', '0', '3.7', '+8', '.5', 'abc', '99999',
  '1e400', '\t7', '2.5e1', '-0', '65535', '1 2', '0x10', '255.5'];

function typedText(rng, low, high) {
  const roll = rng.next();
  if (roll < 0.93) return String(rng.int(low, high));
  if (roll < 0.95) return '';
  return rng.pick(oddTexts);
}

function setupOf(rng, lists) {
  const controls = {};
  const maybeEmpty = (list, chance) => (rng.next() < chance ? '' : rng.pick(list));
  controls.attpokecombo = maybeEmpty(lists.attpokecombo, 0.03);
  controls.Combo7 = maybeEmpty(lists.Combo7, 0.03);
  controls.attcomb = maybeEmpty(lists.attcomb, 0.03);
  controls.Combo4 = maybeEmpty(lists.Combo4, 0.5);
  controls.Text1 = typedText(rng, 1, 100);
  controls.Text28 = typedText(rng, 1, 100);
  for (const id of ['Text2', 'Text3', 'Text5', 'Text12', 'Text30', 'Text25', 'Text24', 'Text21'])
    controls[id] = typedText(rng, 1, 700);
  controls.Text23 = typedText(rng, 1, 400);
  controls.Text27 = typedText(rng, 0, 255);
  controls.Text22 = rng.next() < 0.6 ? '' : typedText(rng, 0, 10);
  for (const id of ['List5', 'List6', 'List7', 'List8']) controls[id] = String(rng.int(-6, 6));
  controls.List1 = String(rng.int(1, 5));
  controls.List2 = String(rng.int(4, 10));
  controls.List4 = String(rng.int(1, 3));
  for (const id of Object.keys(flagKeys)) controls[id] = rng.next() < 0.2;
  controls.Combo2 = rng.next() < 0.5 ? 'None' : rng.pick(lists.Combo2);
  controls.Combo3 = rng.pick(lists.Combo3);
  controls.Option5_0 = rng.next() < 0.75;
  controls.Option5_1 = !controls.Option5_0;
  controls.RulesCartridge = rng.next() < 0.3;
  controls.RulesClassic = !controls.RulesCartridge;
  return { controls, fill: rng.pick([undefined, undefined, 'attacker', 'defender', 'both']) };
}

test(`${kSetups} generated setups: the page's bindings answer what vantorel-calc answers`,
  async () => {
    const page = await shared.open();
    const lists = await page.evaluate(() => window.vantorel.engine.lists());
    const rng = generator(20261222);
    const setups = Array.from({ length: kSetups }, () => setupOf(rng, lists));
    for (const { controls } of setups)
      for (const id of Object.keys(textKeys)) assert.equal(typeof controls[id], 'string', id);

    const views = await page.evaluate((all) => {
      const { engine } = window.vantorel;
      const buttons = { attacker: ['Command7'], defender: ['Command8'],
        both: ['Command7', 'Command8'] };
      return all.map(({ controls, fill }) => {
        const texts = { ...controls };
        for (const button of buttons[fill] ?? []) {
          const answer = engine.command(button, texts);
          if (answer.message !== undefined) return { message: answer.message };
          Object.assign(texts, answer.written);
        }
        const answer = engine.calculate(texts);
        if (answer.message !== undefined) return { message: answer.message };
        const cells = {};
        answer.cells.forEach((text, index) => { cells[index] = text; });
        return { caption: answer.caption, cells,
          rolls: answer.details.columns.map((column) => column.rolls),
          lines: answer.details.lines };
      });
    }, setups);

    const answers = askCalc(setups.map(({ controls, fill }) => requestOf(controls, fill)));
    let completed = 0;
    for (let i = 0; i < setups.length; ++i) {
      const expected = expectedView(answers[i]);
      if (expected.cells) {
        ++completed;
        for (const [index, text] of Object.entries(expected.cells))
          assert.equal(views[i].cells[index], text, `setup ${i}, Label1_${index}: ${JSON.stringify(setups[i])}`);
        assert.equal(views[i].caption, expected.caption, `setup ${i}`);
        assert.deepEqual(views[i].rolls, expected.rolls, `setup ${i}: rolls`);
        assert.deepEqual(views[i].lines, expected.lines, `setup ${i}: description lines`);
      } else {
        assert.deepEqual(views[i], expected, `setup ${i}: ${JSON.stringify(setups[i])}`);
      }
    }
    // Most setups must get as far as numbers, or the comparison says little.
    assert.ok(completed > kSetups / 2, `only ${completed} of ${kSetups} runs completed`);
    await page.close();
  });
