// SPDX-License-Identifier: MIT
// The installed package's Form, the window's form that the web page runs on: texts as typed,
// the commands and what they wrote, the run's texts, setups and sets, and the tables, each
// against vantorel-calc's answer to the same request.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { before, test } from 'node:test';
import { askCalc, calcPath, installedPackage } from './package.mjs';

let vantorel;
before(async () => {
  ({ vantorel } = await installedPackage());
  await vantorel.load();
});

const initial = () => Object.fromEntries(vantorel.formFields.map((field) =>
  [field.key, field.kind === 'check' ? false : field.initial])
  .concat([['Rules', 'Classic']]));

test('a fresh form holds the field table\'s initial texts; values go in as typed', () => {
  const form = new vantorel.Form();
  assert.deepEqual(form.values(), initial());
  form.set({ AttackPokemon: 'mewtwo ', Level: ' 5O', Burned: true, GameMode: 'Stadium', Rules: 'Cartridge' });
  assert.deepEqual([form.get('AttackPokemon'), form.get('Level'), form.get('Burned'),
    form.get('GameMode'), form.get('Rules')], ['mewtwo ', ' 5O', true, 'Stadium', 'Cartridge']);
  assert.equal(vantorel.formFields.find((field) => field.key === 'AttackPokemon').control, 'attpokecombo');
  form.dispose();
  assert.throws(() => form.values(), /disposed/);
});

// Requests given both ways: as the form's fields (then "Max Stat" of the sides asked) and as
// vantorel-calc's request, whose keys are the fields'.
const kRuns = [
  [{ AttackPokemon: 'Mewtwo', DefendPokemon: 'Chansey', Skill: 'Psychic', Skill2: 'Ice Beam' }, 'both'],
  [{ AttackPokemon: 'Snorlax', DefendPokemon: 'Tauros', Skill: 'Body Slam', Level: '72', EnemyLevel: '64',
    Reflect: true, Item: 'Pink Bow', AttackStage: '2' }, 'both'],
  [{ AttackPokemon: 'Pikachu', DefendPokemon: 'Onix', Skill: 'Thunderbolt', Level: '50', HP: '95',
    Attack: '80', SpecialAttack: '90', SpecialRBY: '90', Weather: 'Rain Dance', GameMode: 'Stadium' }, 'defender'],
  [{ AttackPokemon: 'Cloyster', DefendPokemon: 'Chansey', Skill: 'Spike Cannon', DefenderItem: 'Leftovers',
    Sandstorm: true, DefenderStatus: 'Toxic' }, 'both'],
  [{ AttackPokemon: 'Tauros', Skill: 'Hyper Beam' }, 'attacker'],
];

test('"Max Stat" and "Calculate Damage": what vantorel-calc answers to the same request', () => {
  const answers = askCalc(kRuns.map(([fields, fill]) => ({ ...fields, FillMaxStats: fill, Details: true })));
  kRuns.forEach(([fields, fill], i) => {
    const form = new vantorel.Form().set(fields);
    const expected = answers[i];
    try {
      for (const side of fill === 'both' ? ['attacker', 'defender'] : [fill]) {
        const written = form.maxStat(side);
        for (const [key, text] of Object.entries(written)) assert.equal(expected.MaxStats[key] ?? text, text, key);
      }
      const run = form.calculate();
      assert.equal(expected.message, undefined, `run ${i} completed, vantorel-calc refused`);
      assert.equal(run.caption, `${expected.AttackPokemon}'s ${expected.Skill} & ${expected.Skill2} vs. ${expected.DefendPokemon}`);
      assert.deepEqual(run.lines, expected.Details.Lines);
      run.moves.forEach((move, m) => {
        const suffix = m === 0 ? '' : '2';
        move.columns.forEach((column, c) => {
          const [generation, kind] = [['RBY', 'Normal'], ['RBY', 'Critical'], ['GSC', 'Normal'], ['GSC', 'Critical']][c];
          const name = `${generation}${kind === 'Critical' ? 'CH' : ''}`;
          assert.deepEqual(column.cells, ['Min', 'Avg', 'Max'].map((s) => expected.Texts[`${name}${s}Damage${suffix}`]));
          assert.deepEqual(column.rolls, expected.Details.Moves[m][generation][kind].Rolls);
        });
      });
    } catch (error) {
      if (error.name !== 'VantorelError') throw error;
      assert.equal(error.message, expected.message.replaceAll('\r\n', '\n'), `run ${i}`);
    }
  });
});

test('a refusal names its field; a run refused leaves the latest result', () => {
  const form = new vantorel.Form().set({ AttackPokemon: 'Mewtwo', DefendPokemon: 'Chansey', Skill: 'Psychic' });
  form.maxStat('attacker');
  form.maxStat('defender');
  const first = form.calculate();
  form.set({ EnemyHP: '0' });
  assert.throws(() => form.calculate(), { name: 'VantorelError', field: 'EnemyHP' });
  assert.match(form.summary(), /^Mewtwo's Psychic & {2}vs\. Chansey/);
  assert.equal(first.moves.length, 1);
  assert.throws(() => new vantorel.Form().maxStat('attacker'),
    { name: 'VantorelError', message: 'Please Select an Attacking Pokemon.', field: 'AttackPokemon' });
});

test('the spinners step within their bounds; each reset writes the fresh window\'s texts', () => {
  const form = new vantorel.Form();
  for (const field of vantorel.formFields.filter((f) => f.kind === 'stage' || f.kind === 'counter')) {
    assert.deepEqual(form.step(field.key, 'up'), { [field.key]: String(Number(field.initial) + 1) });
    for (let i = 0; i < 20; ++i) form.step(field.key, 'up');
    assert.equal(form.get(field.key), String(field.high));
    for (let i = 0; i < 20; ++i) form.step(field.key, 'down');
    assert.equal(form.get(field.key), String(field.low));
  }
  form.set({ AttackPokemon: 'Mew', Level: '50', Burned: true, Sandstorm: true, DefenderItem: 'Leftovers' });
  for (const part of ['attacker', 'defender', 'conditions']) form.reset(part);
  assert.deepEqual({ ...form.values(), AttackPokemon: '' }, initial());
  assert.throws(() => form.step('Level', 'up'), { name: 'VantorelError', field: 'key' });
  assert.throws(() => form.reset('everything'), { name: 'VantorelError', field: 'side' });
});

test('values the form cannot hold are refused before anything changes', () => {
  const form = new vantorel.Form();
  const cases = [
    [{ Burned: 'yes' }, 'Burned', 'expected true or false, got a string'],
    [{ Level: 50 }, 'Level', 'expected a string, got 50'],
    [{ GameMode: 'Arcade' }, 'GameMode', 'expected "CartGame" or "Stadium", got "Arcade"'],
    [{ Rules: 'Modern' }, 'Rules', 'expected "Classic" or "Cartridge", got "Modern"'],
    [{ Levle: '50' }, 'Levle', /^unknown property "Levle"; known: "AttackPokemon"/],
  ];
  for (const [values, field, message] of cases) {
    assert.throws(() => form.set({ AttackPokemon: 'Mew', ...values }), { name: 'VantorelError', field, message });
    assert.deepEqual(form.values(), initial());
  }
});

test('a setup read back is the same form; setups that do not read say why', () => {
  const form = new vantorel.Form().set({ AttackPokemon: 'Gengar', Skill: 'Thunderbolt', Level: '74', Reflect: true,
    Rules: 'Cartridge', LeechSeed: true });
  form.applySet('defender', 'Snorlax @ Leftovers\nLevel: 100\n- Body Slam\n');
  const opened = new vantorel.Form();
  assert.deepEqual(opened.openSetup(form.setup()), form.values());
  assert.equal(opened.setup(), form.setup());
  const cases = [
    ['{"Level": ', /^malformed JSON: /],
    ['[1]', 'a setup must be one JSON object'],
    ['{"Level":"5","Atack":3}', 'unknown key "Atack" (closest: "Attack", "Turn", "Item")'],
    ['{"AttackPokemon":"Pikachoo"}', /^AttackPokemon: "Pikachoo" is not a species \(closest: "Pikachu"/],
    ['{"Level":null}', /^Level: /],
    ['{"Level":1e400}', 'number too large'],
  ];
  for (const [text, message] of cases) {
    assert.throws(() => opened.openSetup(text), { name: 'VantorelError', field: 'text', message });
    assert.equal(opened.setup(), form.setup());
  }
});

test('a set on a side: its text, and the reader\'s message with nothing changed', () => {
  const form = new vantorel.Form();
  const applied = form.applySet('attacker', 'Marowak @ Thick Club\nLevel: 50\n- Earthquake\n- Swords Dance\n');
  assert.equal(applied.written.AttackPokemon, 'Marowak');
  assert.equal(applied.written.Item, 'Thick Club');
  assert.ok(applied.notes.some((note) => note.includes('Swords Dance')), applied.notes.join('; '));
  assert.match(form.setText('attacker').text, /^Marowak @ Thick Club\nLevel: 50\n/);
  const before = form.values();
  assert.throws(() => form.applySet('attacker', 'Marowak\nIVs: 40 Atk\n- Earthquake'),
    { name: 'VantorelError', field: 'text', message: /IVs/ });
  assert.deepEqual(form.values(), before);
});

const calcCsv = (args) => {
  const run = spawnSync(calcPath, [...args, '--csv'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
};

test('the tables: each view\'s CSV is vantorel-calc --csv\'s, byte for byte', () => {
  const form = new vantorel.Form().set({ AttackPokemon: 'Tyranitar', Level: '100', Skill: 'Rock Slide',
    Skill2: 'Crunch', DefendPokemon: 'Skarmory', EnemyLevel: '100', Weather: 'Rain Dance' });
  form.maxStat('attacker');
  const sweep = form.againstEveryDefender();
  assert.equal(sweep.rows.length, 2 * 251);
  assert.equal(sweep.shown(sweep.rows.map((_, place) => place)).csv, calcCsv(['--attacker', 'Tyranitar',
    '--level', '100', '--max-stats', 'attacker', '--move', 'Rock Slide', '--move2', 'Crunch',
    '--weather', 'Rain Dance', '--against', 'all']));
  // Ranked by its GSC column; the engine's filter keeps a defender or move containing the text.
  assert.equal(sweep.headers[sweep.sortColumn], 'GSC');
  const kept = sweep.matching('  CRUNCH ');
  assert.equal(kept.length, 251);
  assert.ok(kept.every((place) => sweep.rows[place].cells[1] === 'Crunch'));
  assert.deepEqual(sweep.matching('pikachu').map((place) => sweep.rows[place].cells[0]), ['Pikachu', 'Pikachu']);
  assert.equal(sweep.matching('').length, 2 * 251);
  form.maxStat('defender');
  const attackers = form.againstEveryAttacker();
  assert.equal(attackers.shown({ bestOnly: true }).csv, calcCsv(['--defender', 'Skarmory', '--enemy-level', '100',
    '--max-stats', 'defender', '--weather', 'Rain Dance', '--attackers', 'all', '--best-only']));
  const shown = attackers.shown({ column: 0, filter: 'earthquake' });
  assert.ok(shown.rows.length > 0 && shown.rows.every((cells) => cells[1] === 'Earthquake'));
  form.againstEveryAttacker({ team: 'Mew\n- Psychic' });
  assert.throws(() => attackers.shown(), /replaced this table/);
  assert.throws(() => form.againstEveryDefender({ team: 'Mew\nIVs: 40 Atk' }), { name: 'VantorelError', field: 'team' });
  const matchup = form.teamAgainstTeam('Snorlax\n- Body Slam\n\nGengar\n- Thunderbolt', 'Mew\n- Psychic');
  assert.deepEqual([matchup.firstAttacks.rows, matchup.secondAttacks.rows], [['Snorlax', 'Gengar'], ['Mew']]);
  assert.throws(() => form.teamAgainstTeam('Mew\n- Psychic', 'Mew\nIVs: 40 Atk'), { name: 'VantorelError', field: 'second' });
});
