// SPDX-License-Identifier: MIT
// vantorel: the engine of the Vantorel damage calculator for JavaScript. A battle is turned
// into the request vantorel-calc reads (its keys and values), so that every check, message and
// number is the command line's; the engine runs it in WebAssembly and the answer comes back as
// plain numbers, with the details (every roll, exact knock-out chances, texts) worked out when
// first asked for.
import { described, engine, ready, unknown, VantorelError } from './core.js';
import { lists, requestKeys } from './lists.js';

export { load, VantorelError } from './core.js';
export { Form, formFields } from './form.js';
export { lists };
export const version = '@VERSION@';

// ---- The request: each input of a battle and the request key it is -----------------------

const kNumber = 0;
const kListEntry = 1;
const kText = 2;
const kFlag = 3;

// How a key's value is given: a flag, a whole number, or a text, which is sent as the index of
// its entry when it is one of the key's list (as the engine's own lists spell them).
const listOf = {
  AttackPokemon: lists.species, DefendPokemon: lists.species, Skill: lists.moves,
  Skill2: lists.moves, Item: lists.items, Weather: lists.weather,
  DefenderItem: lists.defenderItems, GameMode: ['CartGame', 'Stadium'], Rules: ['Classic', 'Cartridge'],
  FillMaxStats: ['attacker', 'defender', 'both'],
};
const flagKeys = ['Burned', 'DittoMetalPowder', 'Reflect', 'LightScreen', 'BadgeEffect', 'DefCurl',
  'LeechSeed', 'Sandstorm', 'Spikes', 'DefenderFirst', 'BestOnly'];
const textKeys = ['AttackerSet', 'DefenderSet', 'Against', 'DefenderStatus', 'Attackers',
  'AttackersTeam', 'Matchup'];
// Per key: its index, the kind of its value and the indexes of its list's entries.
const keySpecs = new Map(requestKeys.map((name, index) => [name, {
  index,
  kind: flagKeys.includes(name) ? kFlag : listOf[name] || textKeys.includes(name) ? kText : kNumber,
  entries: listOf[name] ? new Map(listOf[name].map((entry, at) => [entry, at])) : null,
}]));

// Property -> key, for each part of a battle. A side's set is applied before the rest, the
// moves, happiness and "Ditto + Metal Powder" after it, so that they choose over a set's.
const sideShapes = {
  attacker: {
    keys: { species: 'AttackPokemon', level: 'Level', currentHp: 'CurrentHP', item: 'Item',
      set: 'AttackerSet' },
    stats: { hp: 'HP', attack: 'Attack', specialAttack: 'SpecialAttack', special: 'SpecialRBY',
      defense: null, specialDefense: null, speed: null },
    stages: { attack: 'AttackStage', specialAttack: 'SpecialAttackStage' },
  },
  defender: {
    keys: { species: 'DefendPokemon', level: 'EnemyLevel', item: 'DefenderItem',
      currentHp: 'DefenderHPNow', status: 'DefenderStatus', set: 'DefenderSet' },
    stats: { hp: 'EnemyHP', defense: 'Defense', specialDefense: 'SpecialDefense',
      special: 'EnemySpecialRBY', attack: null, specialAttack: null, speed: null },
    stages: { defense: 'DefenseStage', specialDefense: 'SpecialDefenseStage' },
  },
};
const conditions = {
  burned: 'Burned', reflect: 'Reflect', lightScreen: 'LightScreen', badge: 'BadgeEffect',
  defenseCurl: 'DefCurl', weather: 'Weather', rageBuilds: 'RageBuilds', repeat: 'Repeat',
  magnitude: 'Magnitude', turn: 'Turn', gameMode: 'GameMode', rules: 'Rules',
  leechSeed: 'LeechSeed', sandstorm: 'Sandstorm', spikes: 'Spikes', defenderFirst: 'DefenderFirst',
};
const afterSets = { happiness: 'Happiness', dittoMetalPowder: 'DittoMetalPowder' };
const afterSetsEntries = Object.entries(afterSets);
// What a set gives, so that it is not given beside it.
const givenBySet = new Set(['species', 'level', 'stats', 'item']);

// Each key's place in the battle, for the engine's refusals, which name a key.
const fieldOfKey = new Map([['Skill', 'moves[0]'], ['Skill2', 'moves[1]']]);
for (const [side, shape] of Object.entries(sideShapes)) {
  for (const [name, key] of Object.entries(shape.keys)) fieldOfKey.set(key, `${side}.${name}`);
  for (const group of ['stats', 'stages'])
    for (const [name, key] of Object.entries(shape[group]))
      if (key) fieldOfKey.set(key, `${side}.${group}.${name}`);
}
for (const table of [conditions, afterSets])
  for (const [name, key] of Object.entries(table)) fieldOfKey.set(key, name);

// The entries of one request, gathered here and then written into the engine's buffers.
class Request {
  constructor() {
    this.items = [];   // per entry: the key's index, the value's type, the value
    this.fields = [];  // per entry: the input it came from
    this.texts = [];   // the Text entries' texts, in their order
  }

  put(key, type, value, field) {
    this.items.push(key, type, value);
    this.fields.push(field);
  }

  value(name, value, field) {
    if (value === undefined) return;
    const key = keySpecs.get(name);
    if (key.kind === kFlag) {
      if (typeof value !== 'boolean')
        throw new VantorelError(`expected true or false, got ${described(value)}`, field);
      this.put(key.index, kFlag, value ? 1 : 0, field);
    } else if (key.kind === kText) {
      if (typeof value !== 'string')
        throw new VantorelError(`expected a string, got ${described(value)}`, field);
      const entry = key.entries?.get(value);
      if (entry !== undefined) {
        this.put(key.index, kListEntry, entry, field);
      } else {
        // Another spelling, letter case or no name at all: the engine's reader decides.
        this.put(key.index, kText, this.texts.length, field);
        this.texts.push(value);
      }
    } else {
      if (!Number.isSafeInteger(value))
        throw new VantorelError(`expected a whole number, got ${described(value)}`, field);
      this.put(key.index, kNumber, value, field);
    }
  }

  group(object, table, where) {
    if (object === undefined) return;
    if (object === null || typeof object !== 'object' || Array.isArray(object))
      throw new VantorelError(`expected an object, got ${described(object)}`, where);
    for (const name in object) {
      if (!Object.hasOwn(table, name)) throw unknown(name, table, where);
      const key = table[name];
      if (key) this.value(key, object[name], fieldOfKey.get(key));
    }
  }

  side(name, side, fill) {
    const shape = sideShapes[name];
    if (side === null || typeof side !== 'object' || Array.isArray(side))
      throw new VantorelError(`expected an object, got ${described(side)}`, name);
    const hasSet = side.set !== undefined;
    for (const property in side) {
      const value = side[property];
      if (value === undefined) continue;
      if (hasSet && givenBySet.has(property))
        throw new VantorelError(`given beside ${name}.set, which gives it`, `${name}.${property}`);
      if (property === 'stats' || property === 'stages') {
        this.group(value, shape[property], `${name}.${property}`);
      } else if (Object.hasOwn(shape.keys, property)) {
        this.value(shape.keys[property], value, fieldOfKey.get(shape.keys[property]));
      } else {
        throw unknown(property, { ...shape.keys, stats: 0, stages: 0 }, name);
      }
    }
    if (!hasSet && side.level === undefined && name === 'attacker') this.value('Level', 100, null);
    if (!hasSet && side.stats === undefined) fill.push(name);
  }

  // The battle's entries: everything but what chooses over a set, then that (from `second`).
  // `sides` are the sides the call reads (a table runs the other side itself); the moves are
  // read with the attacker's side.
  battle(battle, sides = ['attacker', 'defender']) {
    if (battle === null || typeof battle !== 'object' || Array.isArray(battle))
      throw new VantorelError(`expected a battle object, got ${described(battle)}`, null);
    const attacker = sides.includes('attacker');
    const fill = [];
    let moves;
    for (const property in battle) {
      const value = battle[property];
      if (value === undefined) continue;
      if (Object.hasOwn(sideShapes, property) && sides.includes(property)) this.side(property, value, fill);
      else if (property === 'moves' && attacker) moves = value;
      else if (Object.hasOwn(conditions, property)) this.value(conditions[property], value, property);
      else if (!Object.hasOwn(afterSets, property))
        throw unknown(property, { ...Object.fromEntries(sides.map((side) => [side, 0])),
          ...(attacker ? { moves: 0 } : {}), ...conditions, ...afterSets }, null);
    }
    for (const side of sides)
      if (battle[side] === undefined) throw new VantorelError('missing', side);
    if (fill.length > 0) this.value('FillMaxStats', fill.length === 2 ? 'both' : fill[0], null);
    this.second = this.fields.length;
    for (const [property, key] of afterSetsEntries) this.value(key, battle[property], property);
    if (moves !== undefined) {
      if (!Array.isArray(moves) || moves.length < 1 || moves.length > 2)
        throw new VantorelError(`expected one or two moves, got ${Array.isArray(moves)
          ? `${moves.length} moves` : described(moves)}`, 'moves');
      this.value('Skill', moves[0], 'moves[0]');
      if (moves.length === 2) this.value('Skill2', moves[1], 'moves[1]');
      else this.put(keySpecs.get('Skill2').index, kListEntry, -1, 'moves[1]');
    } else if (attacker && battle.attacker.set === undefined) {
      throw new VantorelError('missing', 'moves');
    }
    return this;
  }

  // Writes the entries into the engine; answers their count.
  write(instance) {
    const count = this.fields.length;
    if (count > instance.numbers.length) throw new VantorelError('too many inputs', null);
    const places = this.texts.length > 0 ? instance.putTexts(this.texts) : null;
    const { entries, numbers } = instance.views();
    const items = this.items;
    for (let i = 0, at = 0; i < count; ++i, at += 4) {
      const type = items[3 * i + 1];
      const value = items[3 * i + 2];
      entries[at] = items[3 * i];
      entries[at + 1] = type;
      entries[at + 2] = type === kText ? places[2 * value] : type === kNumber ? 0 : value;
      entries[at + 3] = type === kText ? places[2 * value + 1] : 0;
      if (type === kNumber) numbers[i] = value;
    }
    return count;
  }

  // The call's answer when it did not complete, thrown.
  fail(status) {
    const { output } = engine.views();
    const message = engine.textOut();
    if (status === 2) {
      const key = output[0] >= 0 ? requestKeys[output[0]] : null;
      throw new VantorelError(message, key ? fieldOfKey.get(key) ?? null : null);
    }
    const entry = output[0];
    const field = entry >= 0 ? this.fields[entry] : null;
    // The reader's messages begin with the key's name, which the field replaces.
    const key = entry >= 0 ? requestKeys[this.items[3 * entry]] : null;
    throw new VantorelError(key && message.startsWith(`${key}: `)
      ? message.slice(key.length + 2) : message, field);
  }
}

// ---- calculate() and its result -----------------------------------------------------------

let current = null;  // the result whose run the engine holds

function run(request) {
  const count = request.write(engine);
  return engine.exports.vt_calculate(request.second, count);
}

const kNotInRby = 'not in RBY';
const kind = { none: 'none', 'no damage': 'noDamage', chances: 'chances', never: 'never' };

function koOf(json) {
  if (json === undefined || typeof json === 'string') {
    return { kind: 'notInRby', headline: kNotInRby, text: kNotInRby, firstHits: 0,
      guaranteedHits: 0, chances: [] };
  }
  return {
    kind: kind[json.Kind],
    headline: json.Headline,
    text: json.Text,
    firstHits: json.FirstHits,
    guaranteedHits: json.GuaranteedHits,
    chances: json.Chances.map((step) => ({ hits: step.Hits, numerator: step.Numerator,
      denominator: step.Denominator, chance: step.Chance, text: step.Text })),
  };
}

// A copy the caller may change without changing what the result keeps.
function copyOf(ko) {
  return { ...ko, chances: ko.chances.map((step) => ({ ...step })) };
}

class GenerationResult {
  #result;
  #move;
  #generation;  // 0 RBY, 1 GSC
  #ko = null;
  #koWithCrits = null;
  #koWithCritsAndMisses = null;
  #critChance;
  #hitChance;

  constructor(result, move, generation, output, at) {
    this.#result = result;
    this.#move = move;
    this.#generation = generation;
    this.min = output[at];
    this.avg = output[at + 1];
    this.max = output[at + 2];
    this.crit = { min: output[at + 3], avg: output[at + 4], max: output[at + 5] };
  }

  // The knock-out chances without critical hits (0), with them (1) or with them and misses
  // (2), and the critical-hit and hit chances.
  #chances(kind) {
    const instance = this.#result.engine();
    instance.exports.vt_ko(this.#move, this.#generation, kind);
    this.#critChance = instance.views().output[0];
    this.#hitChance = instance.views().output[1];
    return koOf(JSON.parse(instance.textOut()));
  }

  rolls() {
    const all = this.#result.rolls(this.#move);
    const first = this.#generation * 78;
    return { normal: all.slice(first, first + 39), crit: all.slice(first + 39, first + 78) };
  }

  ko() {
    this.#ko ??= this.#chances(0);
    return copyOf(this.#ko);
  }

  koWithCrits() {
    this.#koWithCrits ??= this.#chances(1);
    return copyOf(this.#koWithCrits);
  }

  koWithCritsAndMisses() {
    this.#koWithCritsAndMisses ??= this.#chances(2);
    return copyOf(this.#koWithCritsAndMisses);
  }

  critChance() {
    if (this.#critChance === undefined) this.ko();
    return { numerator: this.#critChance, denominator: 256 };
  }

  hitChance() {
    if (this.#hitChance === undefined) this.ko();
    return { numerator: this.#hitChance, denominator: 256 };
  }

  description() {
    const lines = this.#result.description();
    const first = this.#move * 4 + this.#generation * 2;
    return [lines[first], lines[first + 1]];
  }
}

class Result {
  #request;
  #lines = null;
  #caption = null;

  constructor(request, output) {
    this.#request = request;
    const moveCount = output[0];
    this.defenderHp = output[1];
    this.attacker = lists.species[output[2]];
    this.defender = lists.species[output[3]];
    this.moves = [];
    for (let move = 0; move < moveCount; ++move) {
      const at = 6 + move * 12;
      this.moves.push({
        name: lists.moves[output[4 + move]],
        rby: new GenerationResult(this, move, 0, output, at),
        gsc: new GenerationResult(this, move, 1, output, at + 6),
      });
    }
  }

  // The engine, holding this result's run again if another calculation came between.
  engine() {
    if (current !== this) {
      if (run(this.#request) !== 0) throw new Error('vantorel: a completed run did not complete again');
      current = this;
    }
    return engine;
  }

  get caption() {
    if (this.#caption === null) {
      const instance = this.engine();
      instance.exports.vt_caption();
      this.#caption = instance.textOut();
    }
    return this.#caption;
  }

  rolls(move) {
    const instance = this.engine();
    instance.exports.vt_rolls(move);
    return Array.from(instance.views().output);
  }

  description() {
    if (!this.#lines) {
      const instance = this.engine();
      instance.exports.vt_description();
      this.#lines = instance.textOut().split('\n');
    }
    return this.#lines.slice();
  }
}

export function calculate(battle) {
  ready();
  const request = new Request().battle(battle);
  const status = run(request);
  if (status !== 0) {
    current = null;
    request.fail(status);
  }
  const result = new Result(request, engine.views().output);
  current = result;
  return result;
}

// ---- The table against every defender -------------------------------------------------------

function generationRow(json) {
  if (typeof json === 'string') return null;
  return { min: json.Minimum, max: json.Maximum, text: json.Text,
    afterLeftovers: json.AfterLeftovers, ko: koOf(json.KO), koWithCrits: koOf(json.KOWithCriticals) };
}

export function againstEveryDefender(battle, options = {}) {
  const instance = ready();
  const request = new Request();
  const { team, level, ...rest } = options ?? {};
  for (const name in rest) throw unknown(name, { team: 0, level: 0 }, 'options');
  if (team !== undefined && typeof team !== 'string')
    throw new VantorelError(`expected a string, got ${described(team)}`, 'options.team');
  request.value('EnemyLevel', level, 'options.level');
  request.value('Against', team ?? 'all', 'options.team');
  if (battle && typeof battle === 'object' && battle.defender !== undefined)
    throw new VantorelError('not read: the table runs every defender', 'defender');
  request.battle(battle, ['attacker']);
  current = null;
  const status = instance.exports.vt_against(request.second, request.write(instance));
  if (status !== 0) {
    if (instance.views().output[0] === -2)
      throw new VantorelError(instance.textOut(), 'options.team');
    request.fail(status);
  }
  const json = JSON.parse(instance.textOut());
  return {
    caption: json.Caption,
    notes: json.Notes ?? [],
    rows: json.Against.map((row) => ({ defender: row.Defender, move: row.Move, level: row.Level,
      hp: row.HP, rby: generationRow(row.RBY), gsc: generationRow(row.GSC) })),
  };
}

// ---- The tables the other way: every attacker, and team against team -----------------------

// Runs a table call; its answer as JSON. A team that does not read is the field `teamField`'s
// (or, for two teams, the one its message names).
function runTable(instance, request, call, teamField) {
  current = null;
  const status = instance.exports[call](request.second, request.write(instance));
  if (status !== 0) {
    if (instance.views().output[0] === -2) {
      const message = instance.textOut();
      throw new VantorelError(message, typeof teamField === 'function' ? teamField(message) : teamField);
    }
    request.fail(status);
  }
  return JSON.parse(instance.textOut());
}

function options(given, known) {
  const { ...all } = given ?? {};
  for (const name in all) if (!Object.hasOwn(known, name)) throw unknown(name, known, 'options');
  return all;
}

export function againstEveryAttacker(battle, given = {}) {
  const instance = ready();
  const { team, level, bestOnly } = options(given, { team: 0, level: 0, bestOnly: 0 });
  if (team !== undefined && typeof team !== 'string')
    throw new VantorelError(`expected a string, got ${described(team)}`, 'options.team');
  const request = new Request();
  request.value('Level', level, 'options.level');
  if (team === undefined) request.value('Attackers', 'all', 'options.team');
  else request.value('AttackersTeam', team, 'options.team');
  request.value('BestOnly', bestOnly, 'options.bestOnly');
  if (battle && typeof battle === 'object' && battle.attacker !== undefined)
    throw new VantorelError('not read: the table runs every attacker', 'attacker');
  if (battle && typeof battle === 'object' && battle.moves !== undefined)
    throw new VantorelError('not read: each attacker uses its own moves', 'moves');
  request.battle(battle, ['defender']);
  const json = runTable(instance, request, 'vt_attackers', 'options.team');
  return {
    caption: json.Caption,
    notes: json.Notes ?? [],
    rows: json.Attackers.map((row) => ({ attacker: row.Attacker, move: row.Move, level: row.Level,
      hp: row.HP, rby: generationRow(row.RBY), gsc: generationRow(row.GSC) })),
  };
}

function pick(json) {
  return typeof json === 'string' ? { move: null, text: json, description: '' }
    : { move: json.Move, text: json.Text, description: json.Description };
}

export function teamAgainstTeam(first, second, battle = {}) {
  const instance = ready();
  const request = new Request();
  for (const [name, team] of [['first', first], ['second', second]]) {
    if (typeof team !== 'string')
      throw new VantorelError(`expected a string, got ${described(team)}`, name);
    request.put(keySpecs.get('Matchup').index, kText, request.texts.length, name);
    request.texts.push(team);
  }
  request.battle(battle, []);
  let json;
  try {
    json = runTable(instance, request, 'vt_matchup',
      (message) => (message.startsWith('second') ? 'second' : 'first'));
  } catch (error) {
    // The pair is checked once its second text is in: an empty first one is still the first's.
    if (error.field === 'second' && first === '') error.field = 'first';
    throw error;
  }
  const [firstAttacks, secondAttacks] = json.Matchup.map((grid) => ({
    rows: grid.Rows,
    columns: grid.Columns,
    cells: grid.Cells.map((row) => row.map((cell) => ({ rby: pick(cell.RBY), gsc: pick(cell.GSC) }))),
  }));
  return { caption: json.Caption, notes: json.Notes ?? [], firstAttacks, secondAttacks };
}

// ---- Sets ------------------------------------------------------------------------------------

function textIn(text, field) {
  if (typeof text !== 'string')
    throw new VantorelError(`expected a string, got ${described(text)}`, field);
  const [, size] = ready().putTexts([text]);
  return size;
}

export function readSet(text) {
  const status = engine.exports.vt_read_set(textIn(text, 'text'));
  if (status !== 0) throw new VantorelError(engine.textOut(), 'text');
  return JSON.parse(engine.textOut());
}

export function readTeam(text) {
  const status = engine.exports.vt_read_team(textIn(text, 'text'));
  if (status !== 0) throw new VantorelError(engine.textOut(), 'text');
  return JSON.parse(engine.textOut());
}

const setNumbers = [
  ['level', 1, 100], ['dvs.attack', 0, 15], ['dvs.defense', 0, 15], ['dvs.speed', 0, 15],
  ['dvs.special', 0, 15], ['statExperience.hp', 0, 65535], ['statExperience.attack', 0, 65535],
  ['statExperience.defense', 0, 65535], ['statExperience.speed', 0, 65535],
  ['statExperience.special', 0, 65535],
];
const setDefaults = { level: 100, dvs: 15, statExperience: 63504 };

export function writeSet(set) {
  const instance = ready();
  if (set === null || typeof set !== 'object')
    throw new VantorelError(`expected a set object, got ${described(set)}`, null);
  const texts = ['nickname', 'species', 'item'].map((name) => {
    const value = set[name] ?? '';
    if (typeof value !== 'string' || value.includes('\n'))
      throw new VantorelError(`expected a one-line string, got ${described(value)}`, name);
    return value;
  });
  if (!lists.species.includes(texts[1]))
    throw new VantorelError(`${JSON.stringify(texts[1])} is not a species`, 'species');
  const moves = set.moves ?? [];
  if (!Array.isArray(moves) || moves.length > 4 ||
      moves.some((move) => typeof move !== 'string' || move.includes('\n')))
    throw new VantorelError('expected up to four one-line strings', 'moves');
  const numbers = setNumbers.map(([path, low, high]) => {
    const [group, name] = path.split('.');
    const value = name ? set[group]?.[name] ?? setDefaults[group] : set[group] ?? setDefaults[group];
    if (!Number.isInteger(value) || value < low || value > high)
      throw new VantorelError(`expected a whole number from ${low} to ${high}, got ${described(value)}`, path);
    return value;
  });
  const happiness = set.happiness ?? -1;
  if (happiness !== -1 && (!Number.isInteger(happiness) || happiness < 0 || happiness > 255))
    throw new VantorelError(`expected a whole number from 0 to 255, got ${described(happiness)}`,
      'happiness');
  numbers.splice(1, 0, happiness);
  const [, size] = instance.putTexts([[...texts, ...moves].join('\n')]);
  instance.views().numbers.set(numbers);
  instance.exports.vt_write_set(size, moves.length);
  return instance.textOut();
}
