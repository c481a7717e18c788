// SPDX-License-Identifier: MIT
// The installed package's surface: what the tarball holds and declares, load(), the README's
// example and its output, rolls against the three numbers, the table against every defender
// and sets against vantorel-calc, and names as players write them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { askCalc, installedPackage, requestOf } from './package.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
let project;
let vantorel;
before(async () => {
  ({ project, vantorel } = await installedPackage());
});

test('before load() every call says to load first; load() answers one promise', async () => {
  assert.throws(() => vantorel.calculate({}), /call `await load\(\)` before anything else/);
  const first = vantorel.load();
  assert.equal(vantorel.load(), first);
  await first;
});

test('the tarball holds the module, its declarations, README and licence, and says so', () => {
  const installed = join(project, 'node_modules/vantorel');
  assert.deepEqual(readdirSync(installed).sort(), ['LICENSE', 'README.md', 'core.js', 'form.js', 'index.d.ts',
    'index.js', 'instance.js', 'lists.js', 'package.json', 'vantorel.wasm']);
  const manifest = JSON.parse(readFileSync(join(installed, 'package.json'), 'utf8'));
  assert.equal(manifest.version, vantorel.version);
  assert.equal(manifest.license, 'MIT');
  assert.equal(manifest.engines.node, '>=18');
  assert.equal(manifest.exports['.'].types, './index.d.ts');
  const cmake = readFileSync(join(here, '../../CMakeLists.txt'), 'utf8');
  assert.equal(vantorel.version, cmake.match(/project\(Vantorel VERSION ([0-9.]+)/)[1]);
});

test("the README's example prints what the README shows", () => {
  copyFileSync(join(here, 'readme-example.mjs'), join(project, 'example.mjs'));
  const output = execFileSync(process.execPath, ['example.mjs'], { cwd: project, encoding: 'utf8' });
  assert.equal(output, readFileSync(join(here, 'readme-example.txt'), 'utf8'));
  const readme = readFileSync(join(here, '../../README.md'), 'utf8');
  assert.ok(readme.includes(readFileSync(join(here, 'readme-example.mjs'), 'utf8')),
    'README.md holds the example');
  assert.ok(readme.includes(output), 'README.md holds its output');
});

test('the minimum, average and maximum are the rolls at 217, 236 and 255', () => {
  const result = vantorel.calculate({ attacker: { species: 'Snorlax', level: 100 },
    defender: { species: 'Tauros' }, moves: ['Body Slam', 'Earthquake'], reflect: true });
  for (const move of result.moves) {
    for (const generation of [move.rby, move.gsc]) {
      const { normal, crit } = generation.rolls();
      assert.equal(normal.length, 39);
      assert.deepEqual([normal[0], normal[19], normal[38]],
        [generation.min, generation.avg, generation.max]);
      assert.deepEqual([crit[0], crit[19], crit[38]],
        [generation.crit.min, generation.crit.avg, generation.crit.max]);
    }
  }
});

test('names as players write them choose the list\'s entry, and the result spells it so', () => {
  const result = vantorel.calculate({ attacker: { species: 'porygon2' },
    defender: { species: 'Ho-Oh' }, moves: ['Thunder Punch', 'hidden power [bug]'] });
  const [answer] = askCalc([requestOf({ attacker: { species: 'porygon2' },
    defender: { species: 'Ho-Oh' }, moves: ['Thunder Punch', 'hidden power [bug]'] })]);
  assert.deepEqual([result.attacker, result.defender, result.moves[0].name, result.moves[1].name],
    [answer.AttackPokemon, answer.DefendPokemon, answer.Skill, answer.Skill2]);
  assert.ok(vantorel.lists.species.includes(result.attacker));
});

test('the lists are the engine\'s, frozen', () => {
  const { lists } = vantorel;
  assert.equal(lists.species.length, 251);
  assert.equal(lists.species[0], 'Bulbasaur');
  assert.equal(lists.species[250], 'Celebi');
  assert.ok(lists.moves.includes('Psychic'));
  assert.equal(lists.items[0], 'None');
  assert.equal(lists.defenderItems[0], 'None');
  assert.ok(lists.defenderItems.includes('Leftovers'));
  assert.deepEqual(lists.weather, ['None', 'Sunny Day', 'Rain Dance']);
  assert.ok(Object.isFrozen(lists) && Object.isFrozen(lists.species));
});

const kTeam = `Snorlax @ Leftovers
Level: 100
- Body Slam
- Earthquake

Cloyster
- Surf

Zapdos @ Magnet
Level: 88
IVs: 28 Atk / 26 Def
- Thunderbolt
`;

function rowsOf(json) {
  const kinds = { none: 'none', 'no damage': 'noDamage', chances: 'chances', never: 'never' };
  const ko = (k) => ({ kind: kinds[k.Kind], headline: k.Headline, text: k.Text,
    firstHits: k.FirstHits, guaranteedHits: k.GuaranteedHits, chances: k.Chances.map((c) => ({
      hits: c.Hits, numerator: c.Numerator, denominator: c.Denominator, chance: c.Chance,
      text: c.Text })) });
  const cell = (g) => (typeof g === 'string' ? null : { min: g.Minimum, max: g.Maximum,
    text: g.Text, afterLeftovers: g.AfterLeftovers, ko: ko(g.KO), koWithCrits: ko(g.KOWithCriticals) });
  return json.Against.map((row) => ({ defender: row.Defender, move: row.Move, level: row.Level,
    hp: row.HP, rby: cell(row.RBY), gsc: cell(row.GSC) }));
}

test('against every defender and against a team: vantorel-calc\'s table', () => {
  const battle = { attacker: { species: 'Tyranitar', level: 100 }, moves: ['Rock Slide', 'Crunch'],
    weather: 'Rain Dance' };
  for (const [options, against] of [[{}, 'all'], [{ level: 50 }, 'all'], [{ team: kTeam }, kTeam]]) {
    const table = vantorel.againstEveryDefender(battle, options);
    const request = { ...requestOf(battle), Against: against };
    if (options.level) request.EnemyLevel = options.level;
    const [answer] = askCalc([request]);
    assert.equal(table.caption, answer.Caption);
    assert.deepEqual(table.notes, answer.Notes ?? []);
    assert.deepEqual(table.rows, rowsOf(answer));
  }
  assert.equal(vantorel.againstEveryDefender(battle).rows.length, 2 * 251);
});

const kOtherTeam = `Starmie @ Twisted Spoon
- Psychic
- Surf

Lax (Snorlax)
Level: 70
- Double-Edge
- Swords Dance
`;

test('against every attacker, of the roster or a team, best move only or not: vantorel-calc\'s', () => {
  const battle = { defender: { species: 'Snorlax', level: 100, item: 'Leftovers' }, reflect: true };
  const cases = [[{}, { Attackers: 'all' }], [{ level: 50, bestOnly: true }, { Attackers: 'all', Level: 50, BestOnly: true }],
    [{ team: kTeam + '\n' + kOtherTeam }, { AttackersTeam: kTeam + '\n' + kOtherTeam }]];
  for (const [options, keys] of cases) {
    const table = vantorel.againstEveryAttacker(battle, options);
    const [answer] = askCalc([{ ...requestOf(battle), ...keys }]);
    assert.equal(table.caption, answer.Caption);
    assert.deepEqual(table.notes, answer.Notes ?? []);
    assert.deepEqual(table.rows, rowsOf({ Against: answer.Attackers.map(({ Attacker, ...row }) =>
      ({ Defender: Attacker, ...row })) }).map(({ defender, ...row }) => ({ attacker: defender, ...row })));
  }
  const best = vantorel.againstEveryAttacker(battle, { bestOnly: true }).rows;
  assert.equal(new Set(best.map((row) => row.attacker)).size, best.length);
});

test('team against team, both ways, under the conditions given: vantorel-calc\'s grids', () => {
  for (const conditions of [{}, { weather: 'Rain Dance', lightScreen: true }]) {
    const matchup = vantorel.teamAgainstTeam(kTeam, kOtherTeam, conditions);
    const [answer] = askCalc([{ ...requestOf(conditions), Matchup: [kTeam, kOtherTeam] }]);
    const pick = (cell) => (typeof cell === 'string' ? { move: null, text: cell, description: '' }
      : { move: cell.Move, text: cell.Text, description: cell.Description });
    const grid = (json) => ({ rows: json.Rows, columns: json.Columns,
      cells: json.Cells.map((row) => row.map((cell) => ({ rby: pick(cell.RBY), gsc: pick(cell.GSC) }))) });
    assert.deepEqual(matchup, { caption: answer.Caption, notes: answer.Notes ?? [],
      firstAttacks: grid(answer.Matchup[0]), secondAttacks: grid(answer.Matchup[1]) });
  }
  assert.deepEqual(vantorel.teamAgainstTeam(kTeam, kOtherTeam).firstAttacks.rows,
    ['Snorlax', 'Cloyster', 'Zapdos']);
});

test('a set read, written and read again is the same set; a team is its sets', () => {
  const texts = ['Gengar (M) @ Leftovers\nLevel: 74\nHappiness: 0\nEVs: 252 HP / 100 SpA\n' +
    'IVs: 26 Atk / 28 Def\n- Hidden Power [Ice]\n- Thunderbolt\n- Swords Dance\n',
    'Sparky (Pikachu) @ Light Ball\n- Thunderbolt\n'];
  for (const text of texts) {
    const { set } = vantorel.readSet(text);
    assert.deepEqual(vantorel.readSet(vantorel.writeSet(set)).set, set);
  }
  const team = vantorel.readTeam(kTeam);
  assert.deepEqual(team.map((reading) => reading.set.species), ['Snorlax', 'Cloyster', 'Zapdos']);
  assert.equal(team[2].set.level, 88);
  assert.deepEqual(team[2].set.dvs, { attack: 14, defense: 13, speed: 15, special: 15 });
  const notes = vantorel.readSet(texts[0]).notes;
  assert.ok(notes.some((note) => note.includes('Swords Dance')), notes.join('; '));
});

test('a set on each side: the numbers vantorel-calc gives for the same sets', () => {
  const battle = { attacker: { set: 'Marowak @ Thick Club\nLevel: 50\n- Earthquake\n- Body Slam\n' },
    defender: { set: 'Ditto @ Metal Powder\n- Transform\n' } };
  const result = vantorel.calculate(battle);
  const [answer] = askCalc([requestOf(battle)]);
  assert.deepEqual(result.moves.map((move) => [move.name, move.gsc.min, move.gsc.max]),
    [[answer.Skill, answer.GSCMinDamage, answer.GSCMaxDamage],
      [answer.Skill2, answer.GSCMinDamage2, answer.GSCMaxDamage2]]);
  // The battle's moves choose among the set's.
  const chosen = vantorel.calculate({ ...battle, moves: ['Body Slam'] });
  assert.deepEqual(chosen.moves.map((move) => move.name), ['Body Slam']);
  assert.equal(chosen.moves[0].gsc.max, answer.GSCMaxDamage2);
});
