// SPDX-License-Identifier: MIT
// Uses the package's declarations as a TypeScript caller would; `tsc --noEmit --strict`
// checks it in a fresh project (types.test.mjs).
import {
  againstEveryAttacker, againstEveryDefender, calculate, Form, formFields, load, lists, readSet, version, VantorelError, writeSet,
  teamAgainstTeam, type Battle, type Ko, type MatchupPick, type Move, type Result, type Species,
} from 'vantorel';

await load();
const battle: Battle = {
  attacker: { species: 'Snorlax', level: 100, stages: { attack: 2 }, item: 'Pink Bow' },
  defender: { species: 'Zapdos', stats: { hp: 383, defense: 268, specialDefense: 278, special: 278 } },
  moves: ['Body Slam', 'Earthquake'],
  reflect: true,
  weather: 'Rain Dance',
  gameMode: 'Stadium',
  rules: 'Cartridge',
};
const result: Result = calculate(battle);
const first: Species = result.attacker;
const move: Move = result.moves[0].name;
const ko: Ko = result.moves[0].gsc.koWithCrits();
const exact: string = ko.chances[0]?.numerator ?? '0';
const rolls: number[] = result.moves[0].rby.rolls().normal;
const lines: [string, string] = result.moves[0].gsc.description();
const table = againstEveryDefender({ attacker: { set: writeSet(readSet('Mewtwo\n- Psychic').set) } },
  { level: 50 });
const cell = table.rows[0]?.rby?.ko.headline;
const threats = againstEveryAttacker({ defender: { species: 'Snorlax' }, sandstorm: true },
  { bestOnly: true }).rows.map((row) => `${row.attacker} ${row.move} ${row.gsc.ko.headline}`);
const pick: MatchupPick = teamAgainstTeam('Snorlax\n- Body Slam', 'Gengar\n- Psychic',
  { reflect: true }).secondAttacks.cells[0]![0]!.gsc;
const form = new Form().set({ AttackPokemon: 'Mewtwo', Skill: 'Psychic', Reflect: true, Rules: 'Cartridge' });
form.maxStat('attacker');
const stepped: string | boolean | undefined = form.step('AttackStage', 'up').AttackStage;
const spinners = formFields.filter((field) => field.kind === 'stage').map((field) => field.high ?? 0);
try {
  const headline: string = form.calculate().moves[0]!.columns[2].headline;
  console.log(headline, form.setup(), stepped, spinners);
} catch (error) {
  if (error instanceof VantorelError) console.log(error.field);
}
try {
  calculate({ ...battle, moves: ['Psychic'], attacker: { species: 'pikachu' as Species } });
} catch (error) {
  if (error instanceof VantorelError) console.log(error.field, error.message);
}
console.log(version, first, move, exact, rolls.length, lines, cell, lists.species.length,
  result.caption, threats.length, pick.move);
