// SPDX-License-Identifier: MIT
// Every way a battle is refused: the message is vantorel-calc's for the same request (without
// the key it names, which `field` names as the battle spells it), and the inputs only a
// JavaScript caller can get wrong have messages of their own.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { generator } from '../reference.mjs';
import { askCalc, installedPackage, requestOf } from './package.mjs';

let vantorel;
before(async () => {
  ({ vantorel } = await installedPackage());
  await vantorel.load();
});

const mewtwo = { species: 'Mewtwo' };
const chansey = { species: 'Chansey' };
const typed = { species: 'Pikachu', level: 50, stats: { hp: 100, attack: 80, specialAttack: 90,
  special: 90 } };
const onix = { species: 'Onix', level: 50, stats: { hp: 141, defense: 211, specialDefense: 96,
  special: 81 } };
const base = { attacker: mewtwo, defender: chansey, moves: ['Psychic'] };

// Each battle, the input its error names, and whether vantorel-calc refuses the run (a message)
// or the request (an error).
const kCalcCases = [
  ['a species no roster has', { ...base, attacker: { species: 'Pikachoo' } }, 'attacker.species', 'error'],
  ['a defending species no roster has', { ...base, defender: { species: 'Chanse' } }, 'defender.species', 'error'],
  ['a move no list has', { ...base, moves: ['Psychic', 'Ice Beem'] }, 'moves[1]', 'error'],
  ['an item the list lacks', { ...base, attacker: { ...mewtwo, item: 'Choice Band' } }, 'attacker.item', 'error'],
  ['a defender item no set may hold', { ...base, defender: { ...chansey, item: 'Lefties' } }, 'defender.item', 'error'],
  ['a weather the list lacks', { ...base, weather: 'Hail' }, 'weather', 'error'],
  ['a stage beyond the spinner', { ...base, attacker: { ...mewtwo, stages: { attack: 7 } } }, 'attacker.stages.attack', 'error'],
  ['a defender stage below it', { ...base, defender: { ...chansey, stages: { specialDefense: -7 } } }, 'defender.stages.specialDefense', 'error'],
  ['a Rollout turn beyond 5', { ...base, repeat: 6 }, 'repeat', 'error'],
  ['a Magnitude below 4', { ...base, magnitude: 3 }, 'magnitude', 'error'],
  ['a Triple Kick hit beyond 3', { ...base, turn: 4 }, 'turn', 'error'],
  ['a game that is neither', { ...base, gameMode: 'Arcade' }, 'gameMode', 'error'],
  ['rules that are neither', { ...base, rules: 'Modern' }, 'rules', 'error'],
  ['a set that does not read', { ...base, attacker: { set: 'Mewtwo\nIVs: 32 Atk\n- Psychic' } }, 'attacker.set', 'error'],
  ['a defender set with two sets', { ...base, defender: { set: 'Chansey\n\nSnorlax' } }, 'defender.set', 'error'],
  ['a stat box beyond 16 bits', { ...base, attacker: { ...typed, stats: { ...typed.stats, attack: 40000 } }, defender: onix }, 'attacker.stats.attack', 'message'],
  ['a required stat left out', { ...base, attacker: { ...typed, stats: { hp: 100, attack: 80, special: 90 } }, defender: onix }, null, 'message'],
  ['a defender HP of 0', { ...base, attacker: typed, defender: { ...onix, stats: { ...onix.stats, hp: 0 } } }, 'defender.stats.hp', 'message'],
  ['a level beyond what the formulas double', { ...base, attacker: { ...typed, level: 20000 }, defender: onix }, 'attacker.level', 'message'],
  ['"Max Stat" at a level beyond 16 bits', { ...base, attacker: { species: 'Mewtwo', level: 40000 } }, 'attacker.level', 'message'],
  ['"Max Stat" of the defender at such a level', { ...base, defender: { species: 'Chansey', level: -40000 } }, 'defender.level', 'message'],
  ['happiness beyond 16 bits', { ...base, moves: ['Return'], happiness: 70000 }, 'happiness', 'message'],
  ['Frustration without happiness', { ...base, moves: ['Frustration'] }, 'happiness', 'message'],
  ['Flail without the attacker\'s HP', { ...base, attacker: { ...typed, stats: { ...typed.stats, hp: undefined } }, moves: ['Flail'] }, 'attacker.stats.hp', 'message'],
  ['Rage builds beyond 16 bits', { ...base, moves: ['Rage'], rageBuilds: 40000 }, 'rageBuilds', 'message'],
];

for (const [name, battle, field, kind] of kCalcCases) {
  test(`${name}: vantorel-calc's ${kind}, naming ${field ?? 'no field'}`, () => {
    const [answer] = askCalc([requestOf(battle)]);
    assert.equal(typeof answer[kind], 'string', JSON.stringify(answer));
    const expected = kind === 'message' ? answer.message.replaceAll('\r\n', '\n')
      : answer.error.slice(answer.error.indexOf(': ') + 2);
    assert.throws(() => vantorel.calculate(battle), (error) => {
      assert.ok(error instanceof vantorel.VantorelError);
      assert.equal(error.name, 'VantorelError');
      assert.equal(error.message, expected);
      assert.equal(error.field, field);
      return true;
    });
  });
}

// What only a JavaScript caller can get wrong: types, properties, the shape of a battle.
const kOwnCases = [
  ['no battle', null, null, 'expected a battle object, got null'],
  ['no attacker', { defender: chansey, moves: ['Psychic'] }, 'attacker', 'missing'],
  ['no defender', { attacker: mewtwo, moves: ['Psychic'] }, 'defender', 'missing'],
  ['no moves', { attacker: mewtwo, defender: chansey }, 'moves', 'missing'],
  ['three moves', { ...base, moves: ['Psychic', 'Surf', 'Thunder'] }, 'moves', 'expected one or two moves, got 3 moves'],
  ['a species as a number', { ...base, attacker: { species: 150 } }, 'attacker.species', 'expected a string, got 150'],
  ['a level as a text', { ...base, attacker: { ...mewtwo, level: '50' } }, 'attacker.level', 'expected a whole number, got a string'],
  ['a stat with a fraction', { ...base, defender: { ...chansey, stats: { hp: 703.5 } } }, 'defender.stats.hp', 'expected a whole number, got 703.5'],
  ['a flag as a number', { ...base, reflect: 1 }, 'reflect', 'expected true or false, got 1'],
  ['stats as an array', { ...base, attacker: { ...mewtwo, stats: [1, 2] } }, 'attacker.stats', 'expected an object, got an array'],
  ['a misspelt property', { ...base, lightscreen: true }, 'lightscreen', /^unknown property "lightscreen"; known: .*"lightScreen"/],
  ['a misspelt side property', { ...base, defender: { specie: 'Chansey' } }, 'defender.specie', /^unknown property "specie"; known: "species"/],
  ['a stage the side has not', { ...base, attacker: { ...mewtwo, stages: { defense: 1 } } }, 'attacker.stages.defense', /^unknown property "defense"; known: "attack", "specialAttack"$/],
  ['a species beside a set', { ...base, attacker: { set: 'Mewtwo\n- Psychic', species: 'Mew' } }, 'attacker.species', 'given beside attacker.set, which gives it'],
];

for (const [name, battle, field, message] of kOwnCases) {
  test(`${name}: ${field ?? 'no field'}`, () => {
    assert.throws(() => vantorel.calculate(battle), (error) => {
      assert.ok(error instanceof vantorel.VantorelError);
      if (message instanceof RegExp) assert.match(error.message, message);
      else assert.equal(error.message, message);
      assert.equal(error.field, field);
      return true;
    });
  });
}

test('the table against every defender refuses as a calculation does, and a team that does not read', () => {
  const attacker = { ...typed, stats: { ...typed.stats, attack: 40000 } };
  const [answer] = askCalc([{ ...requestOf({ attacker, moves: ['Psychic'] }), Against: 'all' }]);
  assert.throws(() => vantorel.againstEveryDefender({ attacker, moves: ['Psychic'] }),
    { name: 'VantorelError', message: answer.message.replaceAll('\r\n', '\n'), field: 'attacker.stats.attack' });
  const team = 'Snorlax\nIVs: 40 Atk\n- Body Slam';
  const [bad] = askCalc([{ ...requestOf({ attacker: mewtwo, moves: ['Psychic'] }), Against: team }]);
  assert.throws(() => vantorel.againstEveryDefender({ attacker: mewtwo, moves: ['Psychic'] }, { team }),
    { name: 'VantorelError', message: bad.error.slice(bad.error.indexOf(': ') + 2), field: 'options.team' });
});

test('the tables the other way refuse as vantorel-calc does, and name the team that does not read', () => {
  const defender = { ...onix, stats: { ...onix.stats, hp: 0 } };
  const [answer] = askCalc([{ ...requestOf({ defender }), Attackers: 'all' }]);
  assert.throws(() => vantorel.againstEveryAttacker({ defender }),
    { name: 'VantorelError', message: answer.message.replaceAll('\r\n', '\n'), field: 'defender.stats.hp' });
  const team = 'Snorlax\nIVs: 40 Atk\n- Body Slam';
  const [bad] = askCalc([{ ...requestOf({ defender: chansey }), AttackersTeam: team }]);
  assert.throws(() => vantorel.againstEveryAttacker({ defender: chansey }, { team }),
    { name: 'VantorelError', message: bad.error.slice(bad.error.indexOf(': ') + 2), field: 'options.team' });
  assert.throws(() => vantorel.againstEveryAttacker({ defender: chansey, attacker: mewtwo }),
    { name: 'VantorelError', field: 'attacker' });
  assert.throws(() => vantorel.againstEveryAttacker({ defender: chansey }, { best: true }),
    { name: 'VantorelError', field: 'options.best' });
  for (const [first, second, field] of [[team, 'Mew\n- Psychic', 'first'], ['Mew\n- Psychic', team, 'second']]) {
    const [refused] = askCalc([{ Matchup: [first, second] }]);
    assert.throws(() => vantorel.teamAgainstTeam(first, second),
      { name: 'VantorelError', message: refused.error.slice(refused.error.indexOf(': ') + 2), field });
  }
  const [empty] = askCalc([{ Matchup: ['', 'Mew\n- Psychic'] }]);
  assert.throws(() => vantorel.teamAgainstTeam('', 'Mew\n- Psychic'),
    { name: 'VantorelError', message: empty.error.slice(empty.error.indexOf(': ') + 2), field: 'first' });
  assert.throws(() => vantorel.teamAgainstTeam('Mew\n- Psychic', 5), { name: 'VantorelError', field: 'second' });
});

test('sets: the reader\'s message, and values no set can hold', () => {
  assert.throws(() => vantorel.readSet('Mewtwo\nLevel: 101'), (error) => {
    assert.equal(error.field, 'text');
    assert.match(error.message, /^line 2: /);
    return true;
  });
  assert.throws(() => vantorel.writeSet({ species: 'Mewtwo', level: 0 }),
    { message: 'expected a whole number from 1 to 100, got 0', field: 'level' });
  assert.throws(() => vantorel.writeSet({ species: 'Mewtwo', dvs: { attack: 16 } }),
    { message: 'expected a whole number from 0 to 15, got 16', field: 'dvs.attack' });
  assert.throws(() => vantorel.writeSet({ species: 'Mewthree' }),
    { message: '"Mewthree" is not a species', field: 'species' });
});

test('any value in any place: a result or a VantorelError, never another failure', () => {
  const rng = generator(99);
  const values = [undefined, null, true, false, 0, -1, 1.5, 2 ** 53, -(2 ** 60), NaN, Infinity, '',
    'Mewtwo', 'pikachu', 'Psychic', '12', 'x'.repeat(100000), [], ['Psychic'], {}, { hp: 1 },
    'Mewtwo\n- Psychic', 'Leftovers', 'both'];
  const places = [['attacker', 'species'], ['attacker', 'level'], ['attacker', 'stats'],
    ['attacker', 'stages'], ['attacker', 'item'], ['attacker', 'set'], ['attacker', 'currentHp'],
    ['defender', 'species'], ['defender', 'set'], ['defender', 'item'], ['defender', 'stats'],
    [null, 'moves'], [null, 'weather'], [null, 'reflect'], [null, 'happiness'],
    [null, 'gameMode'], [null, 'rules'], [null, 'turn'], [null, 'nonsense']];
  for (let i = 0; i < 3000; ++i) {
    const battle = { attacker: { species: 'Mewtwo' }, defender: { species: 'Chansey' },
      moves: ['Psychic', 'Ice Beam'] };
    for (let n = rng.int(1, 3); n > 0; --n) {
      const [side, name] = rng.pick(places);
      (side ? battle[side] : battle)[name] = rng.pick(values);
    }
    try {
      const result = vantorel.calculate(battle);
      result.moves[0].gsc.ko();
      result.description();
    } catch (error) {
      assert.ok(error instanceof vantorel.VantorelError, `${JSON.stringify(battle)}: ${error.stack}`);
    }
  }
});
