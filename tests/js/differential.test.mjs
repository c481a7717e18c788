// SPDX-License-Identifier: MIT
// Generated battles through the installed package against vantorel-calc --jsonl: the same
// numbers, every roll, the exact knock-out chances, the texts, and for a battle the program
// refuses the same message.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { generator } from '../reference.mjs';
import { askCalc, installedPackage, requestOf } from './package.mjs';

const kBattles = 2000;

// A name as players may write it: mostly the list's, sometimes in other letter case.
function spelled(rng, name) {
  return rng.chance(0.1) ? name.toLowerCase() : name;
}

function sideOf(rng, vantorel, stats, stages) {
  const { lists, writeSet } = vantorel;
  if (rng.chance(0.08)) {
    const moves = Array.from({ length: rng.int(1, 4) }, () => rng.pick(lists.moves));
    return { set: writeSet({ species: rng.pick(lists.species), level: rng.int(1, 100),
      item: rng.chance(0.5) ? rng.pick(lists.defenderItems.slice(1)) : '', moves,
      dvs: { attack: rng.int(0, 15), defense: rng.int(0, 15), speed: rng.int(0, 15),
        special: rng.int(0, 15) } }) };
  }
  const side = { species: spelled(rng, rng.pick(lists.species)) };
  if (rng.chance(0.7)) side.level = rng.int(1, 100);
  if (rng.chance(0.6)) {
    side.stats = {};
    for (const stat of stats) side.stats[stat] = rng.chance(0.01) ? rng.int(-5, 0) : rng.int(1, 700);
  }
  if (rng.chance(0.5)) {
    side.stages = {};
    for (const stage of stages) side.stages[stage] = rng.chance(0.02) ? 7 : rng.int(-6, 6);
  }
  return side;
}

function battleOf(rng, vantorel) {
  const { lists } = vantorel;
  const battle = {
    attacker: sideOf(rng, vantorel, ['hp', 'attack', 'specialAttack', 'special'],
      ['attack', 'specialAttack']),
    defender: sideOf(rng, vantorel, ['hp', 'defense', 'specialDefense', 'special'],
      ['defense', 'specialDefense']),
  };
  if (battle.attacker.set === undefined || rng.chance(0.5)) {
    battle.moves = rng.chance(0.5) ? [spelled(rng, rng.pick(lists.moves))]
      : [rng.pick(lists.moves), spelled(rng, rng.pick(lists.moves))];
  }
  if (battle.attacker.set !== undefined && battle.moves) delete battle.moves;
  const { attacker, defender } = battle;
  if (attacker.set === undefined) {
    if (rng.chance(0.3)) attacker.currentHp = rng.int(1, 400);
    if (rng.chance(0.3)) attacker.item = rng.pick(lists.items);
  }
  if (defender.set === undefined && rng.chance(0.2)) defender.item = rng.pick(lists.defenderItems);
  for (const flag of ['burned', 'reflect', 'lightScreen', 'badge', 'defenseCurl'])
    if (rng.chance(0.2)) battle[flag] = rng.chance(0.5);
  if (defender.set === undefined && rng.chance(0.1)) battle.dittoMetalPowder = true;
  if (rng.chance(0.4)) battle.weather = rng.pick(lists.weather);
  if (rng.chance(0.4)) battle.happiness = rng.int(0, 255);
  if (rng.chance(0.2)) battle.rageBuilds = rng.int(0, 10);
  if (rng.chance(0.2)) battle.repeat = rng.int(1, 5);
  if (rng.chance(0.2)) battle.magnitude = rng.int(4, 10);
  if (rng.chance(0.2)) battle.turn = rng.int(1, 3);
  if (rng.chance(0.25)) battle.gameMode = rng.pick(['CartGame', 'Stadium']);
  if (rng.chance(0.3)) battle.rules = rng.pick(['Classic', 'Cartridge']);
  // Between uses: the defender's status and HP now, seeds, sandstorm, Spikes, who moves first.
  if (rng.chance(0.2)) defender.status = rng.pick(['None', 'Poison', 'Toxic', 'Burn']);
  if (rng.chance(0.1)) defender.currentHp = rng.int(0, 500);
  for (const flag of ['leechSeed', 'sandstorm', 'spikes', 'defenderFirst'])
    if (rng.chance(0.1)) battle[flag] = true;
  return battle;
}

const kinds = { none: 'none', 'no damage': 'noDamage', chances: 'chances', never: 'never' };

function expectedKo(json) {
  if (typeof json === 'string') return { kind: 'notInRby', headline: json, text: json,
    firstHits: 0, guaranteedHits: 0, chances: [] };
  return { kind: kinds[json.Kind], headline: json.Headline, text: json.Text,
    firstHits: json.FirstHits, guaranteedHits: json.GuaranteedHits,
    chances: json.Chances.map((c) => ({ hits: c.Hits, numerator: c.Numerator,
      denominator: c.Denominator, chance: c.Chance, text: c.Text })) };
}

const columns = { rby: 'RBY', gsc: 'GSC' };

function compare(result, answer, label) {
  assert.equal(result.attacker, answer.AttackPokemon, label);
  assert.equal(result.defender, answer.DefendPokemon, label);
  assert.equal(result.defenderHp, answer.EnemyHP, label);
  assert.equal(result.caption,
    `${answer.AttackPokemon}'s ${answer.Skill} & ${answer.Skill2} vs. ${answer.DefendPokemon}`, label);
  assert.equal(result.moves.length, answer.Skill2 === '' ? 1 : 2, label);
  assert.deepEqual(result.description(), answer.Details.Lines, label);
  result.moves.forEach((move, m) => {
    const suffix = m === 0 ? '' : '2';
    assert.equal(move.name, m === 0 ? answer.Skill : answer.Skill2, label);
    for (const [generation, prefix] of Object.entries(columns)) {
      const got = move[generation];
      const details = answer.Details.Moves[m][prefix];
      const number = (crit, statistic) => answer[`${prefix}${crit}${statistic}Damage${suffix}`];
      assert.deepEqual({ min: got.min, avg: got.avg, max: got.max, crit: got.crit },
        { min: number('', 'Min'), avg: number('', 'Avg'), max: number('', 'Max'),
          crit: { min: number('CH', 'Min'), avg: number('CH', 'Avg'), max: number('CH', 'Max') } },
        `${label}: ${generation} numbers`);
      assert.deepEqual(got.rolls(), { normal: details.Normal.Rolls, crit: details.Critical.Rolls },
        `${label}: ${generation} rolls`);
      assert.deepEqual(got.ko(), expectedKo(details.Normal.KO), `${label}: ${generation} ko`);
      assert.deepEqual(got.koWithCrits(), expectedKo(details.KOWithCriticals),
        `${label}: ${generation} koWithCrits`);
      assert.deepEqual(got.critChance(), { numerator: details.CriticalChance.Numerator,
        denominator: details.CriticalChance.Denominator }, label);
      // A move that cannot miss has no chances with misses of its own: those with critical hits.
      assert.deepEqual(got.koWithCritsAndMisses(),
        expectedKo(details.KOWithCriticalsAndMisses ?? details.KOWithCriticals),
        `${label}: ${generation} koWithCritsAndMisses`);
      if (details.HitChance !== undefined) {
        assert.deepEqual(got.hitChance(), { numerator: details.HitChance.Numerator,
          denominator: details.HitChance.Denominator }, label);
      }
      assert.deepEqual(got.description(), [details.Normal.Line, details.Critical.Line], label);
    }
  });
}

test(`${kBattles} generated battles: the package answers what vantorel-calc answers`, async () => {
  const { vantorel } = await installedPackage();
  await vantorel.load();
  const rng = generator(20270102);
  const battles = Array.from({ length: kBattles }, () => battleOf(rng, vantorel));
  const answers = askCalc(battles.map((battle) => ({ ...requestOf(battle), Details: true })));
  const outcomes = { completed: 0, refused: 0, errors: 0 };
  battles.forEach((battle, i) => {
    const answer = answers[i];
    const label = `battle ${i}: ${JSON.stringify(battle)}`;
    let result;
    try {
      result = vantorel.calculate(battle);
    } catch (error) {
      assert.ok(error instanceof vantorel.VantorelError, `${label}: ${error.stack}`);
      if (answer.message !== undefined) {
        assert.equal(error.message, answer.message.replaceAll('\r\n', '\n'), label);
        outcomes.refused += 1;
      } else {
        assert.ok(answer.error !== undefined, `${label}: threw ${error.message}, calc completed`);
        assert.ok(answer.error.endsWith(`: ${error.message}`), `${label}: ${answer.error}`);
        assert.notEqual(error.field, null, label);
        outcomes.errors += 1;
      }
      return;
    }
    assert.equal(answer.message, undefined, `${label}: completed, calc said ${answer.message}`);
    assert.equal(answer.error, undefined, `${label}: completed, calc said ${answer.error}`);
    compare(result, answer, label);
    outcomes.completed += 1;
  });
  // The generator reaches every outcome, most battles complete.
  assert.ok(outcomes.completed > kBattles * 0.6, JSON.stringify(outcomes));
  assert.ok(outcomes.refused > 0 && outcomes.errors > 0, JSON.stringify(outcomes));
});

test('a result stays whole after later calculations: its details are worked out again', async () => {
  const { vantorel } = await installedPackage();
  await vantorel.load();
  const rng = generator(7);
  const battles = [];
  while (battles.length < 50) {
    const battle = battleOf(rng, vantorel);
    try {
      vantorel.calculate(battle);
      battles.push(battle);
    } catch {
      // only completed battles here
    }
  }
  const results = battles.map((battle) => vantorel.calculate(battle));
  const answers = askCalc(battles.map((battle) => ({ ...requestOf(battle), Details: true })));
  // Asked in reverse order, so that each asks the engine to run it again.
  for (let i = results.length - 1; i >= 0; --i) compare(results[i], answers[i], `battle ${i}`);
});
