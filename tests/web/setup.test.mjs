// SPDX-License-Identifier: MIT
// The page's setup: a link that opens the same calculation, the setup kept in the browser, and
// the installable page that opens and calculates offline after one visit.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';
import { enterMewtwoAgainstChansey, calcPath, launchBrowser, openPage, serveSite, sharedBrowser }
  from './browser.mjs';
import { askCalc, expectedView } from './calc.mjs';

const shared = sharedBrowser();
const cells = (page) => page.$$eval('[id^="Label1_"]', (labels) =>
  Object.fromEntries(labels.map((label) => [label.id.slice('Label1_'.length), label.textContent])));
const fragmentSetup = (page) => page.evaluate(() => {
  const encoded = location.hash.slice('#v1='.length).replaceAll('-', '+').replaceAll('_', '/');
  const binary = atob(encoded);
  return new TextDecoder().decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
});
const encode = (text) => Buffer.from(text, 'utf8').toString('base64url');

async function messageShown(page) {
  await page.waitForSelector('dialog#message[open]');
  const text = await page.$eval('#messageText', (p) => p.textContent);
  await page.click('#messageOK');
  return text;
}

describe('a link holds the setup', () => {
  test('after a run the address holds the setup; the link restores the same results as '
    + 'vantorel-calc gives for that setup', async () => {
    const page = await shared.open();
    await enterMewtwoAgainstChansey(page);
    await page.click('#Check5');
    await page.click('#UpDown1 button:first-child');
    await page.select('#Combo3', 'Rain Dance');
    await page.type('#Text27', 'caf\u00e9 "7"');
    await page.click('#RulesCartridge');
    await page.click('#Command5');
    await page.waitForFunction(() => location.hash.startsWith('#v1='));
    const setup = await fragmentSetup(page);
    assert.equal(setup, JSON.stringify(JSON.parse(setup)), 'one line, as JSON writes it');
    assert.deepEqual(JSON.parse(setup), {
      AttackPokemon: 'Mewtwo', DefendPokemon: 'Chansey', Skill: 'Psychic', Skill2: 'Ice Beam',
      Level: '100', HP: '415', Attack: '318', SpecialAttack: '406', SpecialRBY: '406',
      EnemyLevel: '100', EnemyHP: '703', Defense: '108', SpecialDefense: '308',
      EnemySpecialRBY: '308', AttackStage: '1', Happiness: 'caf\u00e9 "7"', Reflect: true,
      Weather: 'Rain Dance', Rules: 'Cartridge' });
    const link = await page.evaluate(() => location.href);
    const shown = await cells(page);

    const opened = await openPage(shared.chromium.browser, link);
    await opened.waitForSelector('#Damageform:not([hidden])');
    assert.deepEqual(await cells(opened), shown);
    assert.equal(await opened.$eval('#Text27', (box) => box.value), 'caf\u00e9 "7"');
    assert.equal(await opened.$eval('#RulesCartridge', (option) => option.checked), true);
    const [reference] = askCalc([{ ...JSON.parse(setup), Details: true }]);
    const expected = expectedView(reference);
    for (const [index, text] of Object.entries(expected.cells))
      assert.equal(shown[index], text, `Label1_${index}`);

    // The same setup as a file, through vantorel-calc --setup: the same table.
    const folder = mkdtempSync(join(tmpdir(), 'vantorel-setup-'));
    try {
      writeFileSync(join(folder, 'link.json'), setup);
      const run = spawnSync(calcPath, ['--setup', join(folder, 'link.json')], { encoding: 'utf8' });
      assert.equal(run.status, 0, run.stderr);
      // The table's caption says that the cartridge's rules were used.
      assert.match(run.stdout, /^Mewtwo's Psychic & Ice Beam vs\. Chansey \(cartridge rules\)\n/);
      assert.ok(run.stdout.includes(`Minimum  Psychic   ${shown[11]}`), run.stdout);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    assert.deepEqual([...page.errors, ...opened.errors], []);
    await Promise.all([page.close(), opened.close()]);
  });

  test('a link with a side\'s set fills the side from the set', async () => {
    const setup = { AttackerSet: 'Tauros @ Pink Bow\nLevel: 50\n- Body Slam\n',
      DefenderSet: 'Snorlax @ Leftovers\nLevel: 50\n' };
    const page = await openPage(shared.chromium.browser,
      `${shared.site.url}#v1=${encode(JSON.stringify(setup))}`);
    await page.waitForSelector('#Damageform:not([hidden])');
    const shown = await cells(page);
    const [reference] = askCalc([{ ...setup, Details: true }]);
    for (const [index, text] of Object.entries(expectedView(reference).cells))
      assert.equal(shown[index], text, `Label1_${index}`);
    assert.equal(await page.$eval('#attpokecombo', (list) => list.value), 'Tauros');
    await page.waitForFunction(() => location.hash.startsWith('#v1='));
    assert.deepEqual(JSON.parse(await fragmentSetup(page)), setup);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a link asking for the defender\'s "Max Stat" fills that side only', async () => {
    const setup = { AttackPokemon: 'Pikachu', DefendPokemon: 'Onix', FillMaxStats: 'defender' };
    const page = await openPage(shared.chromium.browser,
      `${shared.site.url}#v1=${encode(JSON.stringify(setup))}`);
    // The run then stops at the attacker's empty boxes.
    assert.match(await messageShown(page), /^One of the required variables/);
    const boxes = (ids) => page.evaluate((list) =>
      list.map((id) => document.getElementById(id).value), ids);
    const [reference] = askCalc([setup]);
    assert.deepEqual(reference.MaxStats,
      { Text28: '100', Text30: '273', Text25: '418', Text24: '188', Text21: '158' });
    assert.deepEqual(await boxes(Object.keys(reference.MaxStats)), Object.values(reference.MaxStats));
    assert.deepEqual(await boxes(['Text1', 'Text2', 'Text3', 'Text5', 'Text12']), ['', '', '', '', '']);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a link opened in a tab that shows the page already opens its setup', async () => {
    // Only the fragment differs: the browser changes the address without loading the page.
    const setup = { AttackerSet: 'Tauros @ Pink Bow\nLevel: 50\n- Body Slam\n',
      DefenderSet: 'Snorlax @ Leftovers\nLevel: 50\n' };
    const page = await shared.open();
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    await page.waitForFunction(() => location.hash.startsWith('#v1='));
    await page.evaluate((hash) => { location.hash = hash; }, `#v1=${encode(JSON.stringify(setup))}`);
    await page.waitForFunction(() => document.getElementById('attpokecombo').value === 'Tauros'
      && !document.getElementById('Damageform').hidden);
    const [reference] = askCalc([{ ...setup, Details: true }]);
    const shown = await cells(page);
    for (const [index, text] of Object.entries(expectedView(reference).cells))
      assert.equal(shown[index], text, `Label1_${index}`);
    await page.close();
  });

  test('a link that doesn\'t read gets a message and leaves the fresh page', async () => {
    const cases = [
      ['#v1=!!!', 'it is not a setup of this page'],
      ['#v2=e30', 'it is not a setup of this page'],
      [`#v1=${encode('{"Level": ')}`, 'malformed JSON: '],
      [`#v1=${encode('[1]')}`, 'a setup must be one JSON object'],
      [`#v1=${encode('{"Level":"5","Atack":3}')}`,
        'unknown key "Atack" (closest: "Attack", "Turn", "Item")'],
      [`#v1=${encode('{"AttackPokemon":"Pikachoo"}')}`,
        'AttackPokemon: "Pikachoo" is not a species (closest: "Pikachu"'],
      [`#v1=${encode('{"FillMaxStats":"both","HP":"1"}')}`,
        'HP: given, but "Max Stat" of the attacker writes this box (FillMaxStats "both")'],
      // Each value reaches the request as vantorel-calc's reader gives it.
      [`#v1=${encode('{"Reflect":1}')}`, 'Reflect: expected true or false, got a number'],
      [`#v1=${encode('{"Level":null}')}`, 'Level: expected a string or a number, got null'],
      [`#v1=${encode('{"Matchup":["a",2]}')}`, 'Matchup: expected an array of two teams\' '
        + 'texts, got an array holding other values than strings'],
    ];
    for (const [fragment, problem] of cases) {
      const page = await shared.chromium.browser.newPage();
      await page.goto(shared.site.url + fragment);
      const text = await messageShown(page);
      assert.ok(text.startsWith(`The link's setup could not be opened: ${problem}`), text);
      const state = await page.evaluate(() => ({
        level: document.getElementById('Text1').value,
        species: document.getElementById('attpokecombo').value,
        results: document.getElementById('Damageform').hidden }));
      assert.deepEqual(state, { level: '', species: '', results: true }, fragment);
      await page.close();
    }
  });

  test('"Share link" copies the link of the controls as they are', async () => {
    const page = await shared.open();
    await page.browserContext().overridePermissions(shared.site.url,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.select('#attpokecombo', 'Tauros');
    await page.click('#Check7');
    await page.click('#shareLink');
    await page.waitForFunction(() => document.getElementById('setupStatus').textContent !== '');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, `${shared.site.url}#v1=${encode('{"AttackPokemon":"Tauros","BadgeEffect":true}')}`);
    assert.equal(await page.evaluate(() => location.href), copied);
    await page.close();
  });
});

test('the last setup is kept in the browser and opened on the next visit; "Reset" forgets it',
  async () => {
    const page = await shared.open();
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    const shown = await cells(page);
    await page.close();

    const next = await shared.open(undefined, { keepStorage: true });
    await next.waitForSelector('#Damageform:not([hidden])');
    assert.deepEqual(await cells(next), shown);
    assert.equal(await next.$eval('#attpokecombo', (list) => list.value), 'Mewtwo');
    await Promise.all([next.waitForNavigation(), next.click('#forgetSetup')]);
    await next.waitForSelector('html[data-ready="true"]');
    const fresh = await next.evaluate(() => ({ kept: localStorage.getItem('vantorel.setup'),
      hash: location.hash, species: document.getElementById('attpokecombo').value,
      results: document.getElementById('Damageform').hidden }));
    assert.deepEqual(fresh, { kept: null, hash: '', species: '', results: true });
    await next.close();
  });

test('installable, and after one visit it opens and calculates with no network', async () => {
  const site = await serveSite();
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, site.url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const response = await fetch(link.href);
      return response.json();
    });
    assert.equal(manifest.name, 'Vantorel');
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.icons.filter((icon) => icon.type === 'image/png').map((i) => i.sizes),
      ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const status = await page.evaluate(async (src) => (await fetch(src)).status, icon.src);
      assert.equal(status, 200, icon.src);
    }
    // The worker takes the page over once it has kept every file.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
      }
    });
    await site.close();  // the network is gone: no server, and the browser offline
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    await enterMewtwoAgainstChansey(page);
    await page.click('#Command5');
    assert.equal(await page.$eval('#Label1_11', (cell) => cell.textContent), '130, 18%');
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await chromium.close();
    await site.close().catch(() => {});
  }
});
