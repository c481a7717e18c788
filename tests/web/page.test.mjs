// SPDX-License-Identifier: MIT
// The page as a user drives it: choose, type, click, press keys, read.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { enterMewtwoAgainstChansey, sharedBrowser, windowLayout } from './browser.mjs';
import { askCalc, expectedView, requestOf } from './calc.mjs';

const shared = sharedBrowser();

const value = (page, id) => page.$eval(`#${id}`, (element) =>
  element.type === 'checkbox' || element.type === 'radio' ? element.checked : element.value);
const values = (page, ids) => Promise.all(ids.map((id) => value(page, id)));
const choose = (page, id, entry) => page.select(`#${id}`, entry);
const controls = (page) => page.evaluate(() => window.vantorel.controls());
const cells = (page) => page.$$eval('[id^="Label1_"]', (labels) =>
  Object.fromEntries(labels.map((label) => [label.id.slice('Label1_'.length), label.textContent])));

async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(`#${id}`, text);
}

// The dialog's text after `action`, closed again with its OK button.
async function messageAfter(page, action) {
  await action();
  await page.waitForSelector('dialog#message[open]');
  const shown = await page.$eval('dialog#message', (dialog) => ({
    title: dialog.querySelector('h2').textContent,
    text: dialog.querySelector('#messageText').textContent,
    buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
    modal: dialog.matches(':modal'),
  }));
  await page.click('#messageOK');
  await page.waitForSelector('dialog#message:not([open])');
  return shown;
}

const typedBoxes = ['Text1', 'Text23', 'Text2', 'Text3', 'Text5', 'Text12', 'Text28', 'Text30',
  'Text25', 'Text24', 'Text21', 'Text27', 'Text22'];
const stepBoxes = ['List5', 'List6', 'List7', 'List8', 'List1', 'List2', 'List4'];
const checks = ['Check1', 'Check8', 'Check4', 'Check5', 'Check6', 'Check7'];

describe('the freshly loaded page', () => {
  test('shows the window\'s initial state', async () => {
    const page = await shared.open();
    const lists = await page.$$eval('select', (selects) => Object.fromEntries(selects.map(
      (select) => [select.id, { entries: select.options.length, chosen: select.value }])));
    assert.deepEqual(lists, {
      attpokecombo: { entries: 251, chosen: '' }, Combo7: { entries: 251, chosen: '' },
      attcomb: { entries: 160, chosen: '' }, Combo4: { entries: 160, chosen: '' },
      Combo2: { entries: 21, chosen: 'None' }, Combo3: { entries: 3, chosen: 'None' },
      matchupDirection: { entries: 2, chosen: '0' },
      // The "Between uses" box: the defender's item and status.
      DefenderItem: { entries: 49, chosen: 'None' }, DefenderStatus: { entries: 4, chosen: 'None' },
    });
    assert.deepEqual(await values(page, typedBoxes), typedBoxes.map(() => ''));
    assert.deepEqual(await values(page, stepBoxes), ['0', '0', '0', '0', '1', '4', '1']);
    assert.deepEqual(await values(page, checks), checks.map(() => false));
    assert.deepEqual(await values(page, ['Option5_0', 'Option5_1']), [true, false]);
    assert.deepEqual(await values(page, ['RulesClassic', 'RulesCartridge']), [true, false]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'attpokecombo');
    assert.equal(await page.$eval('#Damageform', (results) => results.hidden), true);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('has the window\'s captions, a label for every control and nothing from elsewhere',
    async () => {
      const page = await shared.open();
      const mismatches = await page.evaluate((layout) => {
        const wrong = [];
        const textOf = (element) => element.textContent.trim();
        for (const row of layout) {
          if (row.text === '' || row.name === 'Label38') continue;
          const element = document.getElementById(row.name);
          let shown;
          if (!element) shown = null;
          else if (row.kind === 'Frame') shown = textOf(element.querySelector('legend'));
          else if (row.kind === 'CheckBox' || row.kind === 'OptionButton') shown = textOf(element.labels[0]);
          else if (row.kind === 'StepBox') shown = element.value;
          else shown = textOf(element);
          if (shown !== row.text) wrong.push(`${row.name}: ${shown} instead of ${row.text}`);
        }
        for (const control of document.querySelectorAll('#inputs input, #inputs select'))
          if (control.labels.length === 0) wrong.push(`${control.id} has no label`);
        return wrong;
      }, windowLayout.layout);
      assert.deepEqual(mismatches, []);
      assert.ok(shared.site.requests.every((path) => !path.includes('..')));
      const loaded = await page.evaluate(() =>
        performance.getEntriesByType('resource').map((entry) => entry.name));
      assert.ok(loaded.every((name) => name.startsWith(shared.site.url)), loaded.join(' '));
      await page.close();
    });

  test('keeps working with the network gone once loaded', async () => {
    const page = await shared.open();
    await page.setOfflineMode(true);
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    assert.equal(await page.$eval('#Label1_11', (cell) => cell.textContent), '130, 18%');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('Tab moves through every control of the window in the document\'s order', async () => {
    const page = await shared.open();
    const { order, positive } = await page.evaluate((tabOrder) => {
      // The window's controls, and the page's choice of rules, which the menu is in the window.
      const ids = [...tabOrder.filter((id) => id !== 'Option5_1'),
        'RulesClassic'];
      const elements = ids.map((id) => document.getElementById(id));
      elements.sort((a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
      return { order: elements.map((element) => element.id),
        positive: [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0).length };
    }, windowLayout.tabOrder);
    assert.equal(positive, 0, 'no positive tabindex');
    // The page's own additions beside the window's controls (the "Set" and "Between uses"
    // boxes) are passed over.
    const visited = [await page.evaluate(() => document.activeElement.id)];
    for (let presses = 0; visited.length < order.length && presses < 2 * order.length; ++presses) {
      await page.keyboard.press('Tab');
      const stop = await page.evaluate(() => ({ id: document.activeElement.id,
        added: document.activeElement.closest('details.set, details.turns') !== null }));
      if (!stop.added) visited.push(stop.id);
    }
    // A group of option buttons is one Tab stop in a browser: the chosen one.
    assert.deepEqual(visited, order);
    await page.close();
  });
});

test('the bindings take any value for the controls and answer as for empty ones', async () => {
  const page = await shared.open();
  const answers = await page.evaluate(() => {
    const { engine } = window.vantorel;
    return [null, undefined, 5, 'text', [], { attpokecombo: 7, Text1: {} }].map((controls) => [
      engine.calculate(controls).message, engine.command('Command7', controls).message,
      engine.step('UpDown1', true, controls).written.List5]);
  });
  for (const answer of answers) {
    assert.match(answer[0], /^One of the required variables/);
    assert.deepEqual(answer.slice(1), ['Please Select an Attacking Pokemon.', '1']);
  }
  await page.close();
});

describe('the layout', () => {
  test('two frames side by side on a wide screen, one column below 700 px', async () => {
    const page = await shared.open({ width: 1100, height: 900 });
    const boxes = () => page.evaluate(() => Object.fromEntries(['attpoke', 'Frame1', 'Command5']
      .map((id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()])));
    let at = await boxes();
    assert.equal(at.attpoke.top, at.Frame1.top);
    assert.ok(at.Frame1.left >= at.attpoke.right);
    await page.setViewport({ width: 699, height: 900 });
    at = await boxes();
    assert.ok(at.Frame1.top >= at.attpoke.bottom);
    assert.equal(at.Frame1.left, at.attpoke.left);
    assert.ok(await page.evaluate(() =>
      document.documentElement.scrollWidth <= document.documentElement.clientWidth));
    await page.close();
  });

  test('follows the system\'s light or dark scheme', async () => {
    const page = await shared.open();
    const background = () => page.evaluate(() => {
      const [r, g, b] = getComputedStyle(document.body).backgroundColor.match(/\d+/g).map(Number);
      return r + g + b;
    });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    assert.ok(await background() > 600);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    assert.ok(await background() < 150);
    await page.close();
  });
});

describe('commands', () => {
  test('"Max Stat" of both sides, after a message, fills what vantorel-calc fills', async () => {
    const page = await shared.open();
    const missing = await messageAfter(page, () => page.click('#Command7'));
    assert.deepEqual(missing, { title: 'Vantorel', text: 'Please Select an Attacking Pokemon.',
      buttons: ['OK'], modal: true });
    assert.equal(await value(page, 'Text1'), '', 'a message changes nothing');

    await choose(page, 'attpokecombo', 'Mewtwo');
    await page.click('#Command7');
    await choose(page, 'Combo7', 'Chansey');
    await typeInto(page, 'Text28', '50');
    await page.click('#Command8');
    const before = await controls(page);
    const [reference] = askCalc([requestOf({ ...before, Text1: '', Text28: '50' }, 'both')]);
    for (const [id, text] of Object.entries(reference.MaxStats))
      assert.equal(before[id], text, id);
    assert.equal(before.Text1, '100');

    const badLevel = await messageAfter(page, async () => {
      await typeInto(page, 'Text28', 'abc');
      await page.click('#Command8');
    });
    assert.equal(badLevel.text, 'Please only use numbers for your Enemy\'s Level.');
    assert.equal(await value(page, 'Text30'), before.Text30);
    await page.close();
  });

  test('a two-move run shows what vantorel-calc answers; Enter on the button runs it',
    async () => {
      const page = await shared.open();
      await enterMewtwoAgainstChansey(page);
      await page.click('#Check5');
      await page.click('#UpDown1 button:first-child');
      await page.focus('#Command5');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#Damageform:not([hidden])');

      const [reference] = askCalc([requestOf(await controls(page))]);
      const expected = expectedView(reference);
      assert.equal(await page.$eval('#DamageformCaption', (caption) => caption.textContent),
        'Mewtwo\'s Psychic & Ice Beam vs. Chansey');
      assert.equal(expected.caption, 'Mewtwo\'s Psychic & Ice Beam vs. Chansey');
      const shown = await cells(page);
      for (const [index, text] of Object.entries(expected.cells))
        assert.equal(shown[index], text, `Label1_${index}`);
      assert.equal(shown[0], 'RBY Damage');
      assert.equal(shown[7], 'Maximum');

      // Below the table, without hovering: each column's rolls and chances, then the lines.
      const details = await page.evaluate(() => ({
        headings: [...document.querySelectorAll('#rolls h4')].map((h) => h.textContent),
        rolls: [...document.querySelectorAll('#rolls .rollgrid')]
          .map((grid) => [...grid.children].map((li) => Number(li.textContent))),
        chances: [...document.querySelectorAll('#rolls .roll')]
          .map((block) => [...block.querySelectorAll('.ko li')].map((li) => li.textContent)),
        lines: [...document.querySelectorAll('#descriptionLines li')].map((li) => li.textContent),
        visible: document.getElementById('details').checkVisibility(),
      }));
      assert.ok(details.visible);
      assert.deepEqual(details.headings, ['RBY Psychic', 'RBY CH Psychic', 'GSC Psychic',
        'GSC CH Psychic', 'RBY Ice Beam', 'RBY CH Ice Beam', 'GSC Ice Beam', 'GSC CH Ice Beam']);
      assert.deepEqual(details.rolls, expected.rolls);
      // One statement a line: without critical hits, with them, then with misses too (RBY's
      // 1/256).
      assert.deepEqual(details.chances[0], ['58.9% chance to 5HKO', 'guaranteed 6HKO',
        '8.4% chance to 3HKO', '48.8% chance to 4HKO', '90.5% chance to 5HKO', 'guaranteed 6HKO',
        '8.3% chance to 3HKO', '48.1% chance to 4HKO', '89.6% chance to 5HKO',
        '99.7% chance to 6HKO', '99.9% chance to 7HKO', '99.9% chance to 8HKO',
        '99.9% chance to 9HKO', '99.9% chance to 10HKO']);
      assert.deepEqual(details.lines, expected.lines);
      await page.close();
    });

  test('"Copy" puts the window\'s summary on the clipboard', async () => {
    const page = await shared.open();
    await page.browserContext().overridePermissions(shared.site.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    await page.click('#copySummary');
    await page.waitForFunction(() => document.getElementById('copied').textContent === 'Copied');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const lines = copied.split('\n');
    assert.equal(lines[0], 'Mewtwo\'s Psychic & Ice Beam vs. Chansey');
    assert.equal(lines[1], '\t\tRBY Damage\tRBY CH Damage\tGSC Damage\tGSC CH Damage');
    assert.equal(lines[2], 'Minimum\tPsychic\t130, 18%\t257, 36%\t130, 18%\t257, 36%');
    assert.equal(lines[8], '');
    assert.match(lines[9], /^RBY: Mewtwo Psychic vs\. Chansey: 130-153/);
    assert.equal(lines.length, 9 + 8 + 1);
    await page.close();
  });

  test('Enter in a typed box runs the calculation; a run that stops keeps the last results',
    async () => {
      const page = await shared.open();
      await choose(page, 'attpokecombo', 'Pikachu');
      await page.click('#Command7');
      await choose(page, 'Combo7', 'Onix');
      await page.click('#Command8');
      await choose(page, 'attcomb', 'Thunderbolt');
      await page.focus('#Text27');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#Damageform:not([hidden])');
      const shown = await cells(page);
      assert.equal(shown[3], 'Thunderbolt');

      const message = await messageAfter(page, async () => {
        await typeInto(page, 'Text30', '0');
        await page.click('#Command5');
      });
      assert.equal(message.text,
        'Please input a correct HP value for\nDamage Percentage Calculation.');
      assert.deepEqual(await cells(page), shown);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Command5',
        'the focus returns to the button');
      await page.close();
    });

  test('the spinners keep their bounds, from the pointer and the keyboard', async () => {
    const page = await shared.open();
    for (let i = 0; i < 7; ++i) await page.click('#UpDown1 button:first-child');
    assert.equal(await value(page, 'List5'), '6');
    await page.focus('#UpDown1');
    for (let i = 0; i < 13; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await value(page, 'List5'), '-6');
    assert.equal(await page.$eval('#UpDown1', (spinner) => spinner.getAttribute('aria-valuenow')), '-6');
    await page.click('#UpDown6 button:last-child');
    assert.equal(await value(page, 'List2'), '4');
    for (let i = 0; i < 7; ++i) await page.click('#UpDown6 button:first-child');
    assert.equal(await value(page, 'List2'), '10');
    for (let i = 0; i < 3; ++i) await page.click('#UpDown7 button:first-child');
    assert.equal(await value(page, 'List4'), '3');
    await page.close();
  });

  test('the three resets clear what the window\'s resets clear', async () => {
    const page = await shared.open();
    await choose(page, 'attpokecombo', 'Gengar');
    await choose(page, 'Combo7', 'Snorlax');
    await choose(page, 'attcomb', 'Thunder');
    await choose(page, 'Combo4', 'Surf');
    await page.click('#Command7');
    await page.click('#Command8');
    for (const id of ['Text23', 'Text27', 'Text22']) await typeInto(page, id, '7');
    for (const id of checks) await page.click(`#${id}`);
    for (const spinner of ['UpDown1', 'UpDown2', 'UpDown3', 'UpDown4', 'UpDown5', 'UpDown6', 'UpDown7'])
      await page.click(`#${spinner} button:first-child`);
    await choose(page, 'Combo2', 'Magnet');
    await choose(page, 'Combo3', 'Rain Dance');
    await page.click('#Option5_1');
    await page.click('#RulesCartridge');

    await page.click('#Command1');
    assert.deepEqual(await values(page, ['Text1', 'Text2', 'Text3', 'Text5', 'Text12']),
      ['', '', '', '', '']);
    assert.deepEqual(await values(page, ['attpokecombo', 'Text23', 'List5', 'List6', 'Text28']),
      ['Gengar', '7', '1', '1', '100']);

    await page.click('#Command2');
    assert.deepEqual(await values(page, ['Text28', 'Text30', 'Text25', 'Text24', 'Text21']),
      ['', '', '', '', '']);
    assert.deepEqual(await values(page, ['Combo7', 'List7', 'List8']), ['Snorlax', '1', '1']);

    await page.click('#Command6');
    assert.deepEqual(await values(page, ['Text27', 'Text22', 'Combo2', 'Combo3']),
      ['', '', 'None', 'None']);
    assert.deepEqual(await values(page, stepBoxes), ['0', '0', '0', '0', '1', '4', '1']);
    assert.deepEqual(await values(page, checks), checks.map(() => false));
    assert.deepEqual(await values(page, ['Option5_0', 'Option5_1']), [true, false]);
    assert.deepEqual(await values(page, ['attpokecombo', 'Combo7', 'attcomb', 'Combo4', 'Text23']),
      ['Gengar', 'Snorlax', 'Thunder', 'Surf', '7']);
    // The rules are no battle condition: every reset keeps them.
    assert.deepEqual(await values(page, ['RulesClassic', 'RulesCartridge']), [false, true]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('the rules beside the game choice', () => {
  test('"Cartridge Rules" gives the cartridge\'s numbers, "Max Stat" included', async () => {
    const page = await shared.open();
    const labels = await page.$$eval('#RulesChoice label', (all) => all.map((l) => l.textContent.trim()));
    assert.deepEqual(labels, ['Classic Rules', 'Cartridge Rules']);
    await page.click('#RulesCartridge');
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    const shown = await cells(page);
    assert.deepEqual([shown[11], shown[18], shown[21]], ['128, 18%', '248, 35%', '292, 41%']);
    // The caption stays as it is; the details and the Copy text name the rules.
    assert.equal(await page.$eval('#DamageformCaption', (h) => h.textContent),
      'Mewtwo\'s Psychic & Ice Beam vs. Chansey');
    assert.equal(await page.$eval('#roll1', (h) => h.textContent), 'RBY CH Psychic (cartridge rules)');
    const lines = await page.$$eval('#descriptionLines li', (all) => all.map((li) => li.textContent));
    assert.equal(lines[1], 'RBY: Mewtwo Psychic vs. Chansey on a critical hit: 248-292 (35.2 - 41.5%) '
      + '-- guaranteed 3HKO (cartridge rules)');
    assert.ok(lines.every((line) => line.endsWith(' (cartridge rules)')));
    const copied = await page.evaluate(() => window.vantorel.summary());
    assert.ok(copied.startsWith('Mewtwo\'s Psychic & Ice Beam vs. Chansey (cartridge rules)\n'), copied);
    await page.click('#RulesClassic');
    await page.click('#Command5');
    assert.equal((await cells(page))[11], '130, 18%');
    assert.equal(await page.$eval('#roll1', (h) => h.textContent), 'RBY CH Psychic');
    await page.click('#RulesCartridge');
    await typeInto(page, 'Text1', '99');
    await page.click('#Command7');
    assert.equal(await value(page, 'Text3'), '314');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
