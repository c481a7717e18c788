// SPDX-License-Identifier: MIT
// vantorel-calc --jsonl as the reference, and the one vocabulary between it and the page:
// control ids (the desktop objectNames) and the JSON keys, and which results cell shows which
// damage field.
import { askCalcAt } from '../reference.mjs';
import { calcPath } from './browser.mjs';

export const textKeys = {
  attpokecombo: 'AttackPokemon', Combo7: 'DefendPokemon', attcomb: 'Skill', Combo4: 'Skill2',
  Text1: 'Level', Text2: 'HP', Text23: 'CurrentHP', Text3: 'Attack', Text5: 'SpecialAttack',
  Text12: 'SpecialRBY', Text28: 'EnemyLevel', Text30: 'EnemyHP', Text25: 'Defense',
  Text24: 'SpecialDefense', Text21: 'EnemySpecialRBY', List5: 'AttackStage',
  List6: 'SpecialAttackStage', List7: 'DefenseStage', List8: 'SpecialDefenseStage',
  List1: 'Repeat', List2: 'Magnitude', List4: 'Turn', Text27: 'Happiness', Text22: 'RageBuilds',
  Combo2: 'Item', Combo3: 'Weather',
};
export const flagKeys = {
  Check1: 'Burned', Check8: 'DefCurl', Check4: 'DittoMetalPowder', Check5: 'Reflect',
  Check6: 'LightScreen', Check7: 'BadgeEffect',
};

// The results window's number cells: Label1_<index> shows the field.
export const numberCells = {
  11: 'RBYMinDamage', 18: 'RBYCHMinDamage', 25: 'GSCMinDamage', 32: 'GSCCHMinDamage',
  12: 'RBYAvgDamage', 19: 'RBYCHAvgDamage', 26: 'GSCAvgDamage', 33: 'GSCCHAvgDamage',
  14: 'RBYMaxDamage', 21: 'RBYCHMaxDamage', 28: 'GSCMaxDamage', 35: 'GSCCHMaxDamage',
  10: 'RBYMinDamage2', 17: 'RBYCHMinDamage2', 24: 'GSCMinDamage2', 31: 'GSCCHMinDamage2',
  13: 'RBYAvgDamage2', 20: 'RBYCHAvgDamage2', 27: 'GSCAvgDamage2', 34: 'GSCCHAvgDamage2',
  15: 'RBYMaxDamage2', 22: 'RBYCHMaxDamage2', 29: 'GSCMaxDamage2', 36: 'GSCCHMaxDamage2',
};

// The stat boxes that each side's "Max Stat" writes.
const maxStatBoxes = {
  attacker: ['Text2', 'Text3', 'Text5', 'Text12'],
  defender: ['Text30', 'Text25', 'Text24', 'Text21'],
};

// One request line from the page's controls, asking for the details too; fillMaxStats as the
// JSON key takes it. The boxes that "Max Stat" will write are left out: whatever they hold is
// overwritten.
export function requestOf(controls, fillMaxStats) {
  const overwritten = new Set(Object.entries(maxStatBoxes).flatMap(([side, boxes]) =>
    (fillMaxStats === side || fillMaxStats === 'both' ? boxes : [])));
  const request = {};
  for (const [id, key] of Object.entries(textKeys))
    if (!overwritten.has(id)) request[key] = controls[id];
  for (const [id, key] of Object.entries(flagKeys)) request[key] = controls[id];
  request.GameMode = controls.Option5_0 ? 'CartGame' : 'Stadium';
  request.Rules = controls.RulesCartridge ? 'Cartridge' : 'Classic';
  if (fillMaxStats) request.FillMaxStats = fillMaxStats;
  request.Details = true;
  return request;
}

// Answers for many requests in one run of vantorel-calc.
export function askCalc(requests) {
  return askCalcAt(calcPath, requests);
}

// The columns as the reference names them, in the page's order within a move.
const columnsOf = [['RBY', 'Normal'], ['RBY', 'Critical'], ['GSC', 'Normal'], ['GSC', 'Critical']];

// What the page should show for a reference answer: the message, or caption, cells, every
// column's rolls and the description lines.
export function expectedView(answer) {
  if (answer.error !== undefined) throw new Error(`not a window's input: ${answer.error}`);
  if (answer.message !== undefined) return { message: answer.message };
  const cells = {};
  for (const [index, field] of Object.entries(numberCells)) {
    const second = field.endsWith('2');
    cells[index] = second && answer.Skill2 === '' ? '' : answer.Texts[field];
  }
  for (const index of [3, 5, 8]) cells[index] = answer.Skill;
  for (const index of [2, 6, 9]) cells[index] = answer.Skill2;
  const rolls = answer.Details.Moves.flatMap((move) =>
    columnsOf.map(([generation, kind]) => move[generation][kind].Rolls));
  return {
    caption: `${answer.AttackPokemon}'s ${answer.Skill} & ${answer.Skill2} vs. ${answer.DefendPokemon}`,
    cells,
    rolls,
    lines: answer.Details.Lines,
  };
}
