// SPDX-License-Identifier: MIT
// The main window without a toolkit, for front ends that show its form (the web page is one):
// its fields hold texts as a person types them, its commands ("Max Stat", the spinners' steps,
// the resets, "Calculate Damage") change them as the window's do, and its answers are the
// window's texts. Each Form lives in the engine, by a handle.
import { described, ready, unknown, VantorelError } from './core.js';
import { formFields, requestKeys } from './lists.js';

export { formFields };

const kText = 2;
const kFlag = 3;
const kNumberText = 4;
const kWrongType = 5;

const fieldIndex = new Map(formFields.map((field, index) => [field.key, index]));
const keyIndex = new Map(requestKeys.map((name, index) => [name, index]));
// The rules are no field: their entry follows the fields'.
const kRulesEntry = formFields.length;
const choices = { GameMode: ['CartGame', 'Stadium'], Rules: ['Classic', 'Cartridge'] };
const sides = { attacker: 0, defender: 1 };
const resets = { attacker: 0, defender: 1, conditions: 2 };

// Forms no longer reachable give their engine's form back.
const forgotten = typeof FinalizationRegistry === 'function'
  ? new FinalizationRegistry((handle) => ready().exports.vt_form_free(handle)) : null;

function sideIndex(side, names = sides) {
  if (!Object.hasOwn(names, side))
    throw new VantorelError(`expected ${Object.keys(names).map((n) => JSON.stringify(n)).join(' or ')}, got ${
      typeof side === 'string' ? JSON.stringify(side) : described(side)}`, 'side');
  return names[side];
}

function textArgument(text, field) {
  if (typeof text !== 'string')
    throw new VantorelError(`expected a string, got ${described(text)}`, field);
  return text;
}

// Writes entries of [key index, type, text or number] into the engine; answers their count.
function putEntries(instance, items) {
  const texts = [];
  for (const [, type, value] of items) if (type !== kFlag && type !== kWrongType) texts.push(value);
  const places = texts.length > 0 ? instance.putTexts(texts) : [];
  const { entries } = instance.views();
  let text = 0;
  items.forEach(([key, type, value], i) => {
    entries[4 * i] = key;
    entries[4 * i + 1] = type;
    if (type === kFlag || type === kWrongType) {
      entries[4 * i + 2] = value;
      entries[4 * i + 3] = 0;
    } else {
      entries[4 * i + 2] = places[2 * text];
      entries[4 * i + 3] = places[2 * text + 1];
      ++text;
    }
  });
  return items.length;
}

function typeCode(value) {
  if (value === null) return 0;
  return Array.isArray(value) ? 1 : 2;
}

export class Form {
  #handle;
  #tables = { sweep: 0, attackers: 0 };  // how many of each table ran, for their views

  constructor() {
    this.#handle = ready().exports.vt_form_new();
    forgotten?.register(this, this.#handle, this);
  }

  // Gives the engine's form back at once; the form takes no further call.
  dispose() {
    if (this.#handle < 0) return;
    ready().exports.vt_form_free(this.#handle);
    forgotten?.unregister(this);
    this.#handle = -1;
  }

  // The engine with the call's answer: kDone's JSON parsed, or the refusal or message thrown.
  #call(name, args, errorField = null) {
    if (this.#handle < 0) throw new Error('vantorel: the form was disposed of');
    const instance = ready();
    const status = instance.exports[name](this.#handle, ...args);
    if (status === 0) return instance;
    const { output } = instance.views();
    if (status === 2) throw new VantorelError(instance.textOut(), formFields[output[0]]?.key ?? null);
    throw new VantorelError(instance.textOut(), output[0] === -2 ? errorField : null);
  }

  #json(name, args, errorField) {
    return JSON.parse(this.#call(name, args, errorField).textOut());
  }

  set(values) {
    if (values === null || typeof values !== 'object' || Array.isArray(values))
      throw new VantorelError(`expected an object of fields, got ${described(values)}`, null);
    const items = [];
    for (const key in values) {
      const value = values[key];
      const index = key === 'Rules' ? kRulesEntry : fieldIndex.get(key);
      if (index === undefined) throw unknown(key, Object.fromEntries([...fieldIndex.keys(), 'Rules'].map((k) => [k, 0])), null);
      const check = index < kRulesEntry && formFields[index].kind === 'check';
      if (check) {
        if (typeof value !== 'boolean')
          throw new VantorelError(`expected true or false, got ${described(value)}`, key);
        items.push([index, kFlag, value ? 1 : 0]);
        continue;
      }
      if (typeof value !== 'string')
        throw new VantorelError(`expected a string, got ${described(value)}`, key);
      if (choices[key] && !choices[key].includes(value))
        throw new VantorelError(`expected ${choices[key].map((c) => JSON.stringify(c)).join(' or ')}, got ${JSON.stringify(value)}`, key);
      items.push([index, kText, value]);
    }
    this.#call('vt_form_set', [putEntries(ready(), items)]);
    return this;
  }

  values() {
    return this.#json('vt_form_values', []);
  }

  get(key) {
    const all = this.values();
    if (!Object.hasOwn(all, key)) throw unknown(key, all, null);
    return all[key];
  }

  maxStat(side) {
    return this.#json('vt_form_max_stat', [sideIndex(side)]);
  }

  step(key, direction) {
    const index = fieldIndex.get(key);
    if (index === undefined || !['stage', 'counter'].includes(formFields[index].kind))
      throw new VantorelError(`expected a spinner's field, got ${typeof key === 'string' ? JSON.stringify(key) : described(key)}`, 'key');
    if (direction !== 'up' && direction !== 'down')
      throw new VantorelError(`expected "up" or "down", got ${described(direction)}`, 'direction');
    return this.#json('vt_form_step', [index, direction === 'up' ? 1 : 0]);
  }

  reset(part) {
    return this.#json('vt_form_reset', [sideIndex(part, resets)]);
  }

  calculate() {
    return this.#json('vt_form_calculate', []);
  }

  summary() {
    return this.#call('vt_form_summary', []).textOut();
  }

  setup() {
    return this.#call('vt_form_setup', []).textOut();
  }

  openSetup(text) {
    let object;
    try {
      object = JSON.parse(textArgument(text, 'text'));
    } catch (error) {
      if (error instanceof VantorelError) throw error;
      throw new VantorelError(`malformed JSON: ${error.message}`, 'text');
    }
    if (object === null || typeof object !== 'object' || Array.isArray(object))
      throw new VantorelError('a setup must be one JSON object', 'text');
    // No request has more keys than an entry a key; past them an unknown key has stopped it.
    const items = Object.keys(object).slice(0, 64).map((name) => {
      const key = keyIndex.get(name);
      const value = object[name];
      if (key === undefined) return [-1, kText, name];
      if (typeof value === 'string') return [key, kText, value];
      if (typeof value === 'boolean') return [key, kFlag, value ? 1 : 0];
      if (typeof value === 'number')
        return Number.isFinite(value) ? [key, kNumberText, String(value)] : [key, kWrongType, 3];
      return [key, kWrongType, typeCode(value)];
    });
    const instance = ready();
    const status = instance.exports.vt_form_open_setup(this.#handle, putEntries(instance, items));
    if (status !== 0) throw new VantorelError(instance.textOut(), 'text');
    return JSON.parse(instance.textOut());
  }

  setText(side) {
    return this.#json('vt_form_set_text', [sideIndex(side)]);
  }

  applySet(side, text) {
    const index = sideIndex(side);
    const [, size] = ready().putTexts([textArgument(text, 'text')]);
    return this.#json('vt_form_apply_set', [index, size], 'text');
  }

  againstEveryDefender({ team } = {}) {
    const size = team === undefined ? -1 : ready().putTexts([textArgument(team, 'team')])[1];
    const table = this.#json('vt_form_sweep', [size], 'team');
    const serial = ++this.#tables.sweep;
    table.shown = (places) => {
      if (serial !== this.#tables.sweep)
        throw new Error('vantorel: a later againstEveryDefender() of the form replaced this table');
      const list = Array.isArray(places) ? places.filter(Number.isSafeInteger).join(',') : '';
      return this.#json('vt_form_sweep_shown', [ready().putTexts([list])[1]]);
    };
    return table;
  }

  againstEveryAttacker({ team } = {}) {
    const size = team === undefined ? -1 : ready().putTexts([textArgument(team, 'team')])[1];
    const table = this.#json('vt_form_attackers', [size], 'team');
    const serial = ++this.#tables.attackers;
    table.shown = ({ column = 4, descending = false, bestOnly = false, filter = '' } = {}) => {
      if (serial !== this.#tables.attackers)
        throw new Error('vantorel: a later againstEveryAttacker() of the form replaced this table');
      if (!Number.isSafeInteger(column) || column < 0 || column > 5)
        throw new VantorelError(`expected a column from 0 to 5, got ${described(column)}`, 'column');
      const [, length] = ready().putTexts([textArgument(filter, 'filter')]);
      return this.#json('vt_form_attackers_shown',
        [column, descending === true ? 1 : 0, bestOnly === true ? 1 : 0, length]);
    };
    return table;
  }

  teamAgainstTeam(first, second) {
    const places = ready().putTexts([textArgument(first, 'first'), textArgument(second, 'second')]);
    let answer;
    try {
      answer = this.#json('vt_form_matchup', [places[1]], 'team');
    } catch (error) {
      if (error.field === 'team') error.field = error.message.startsWith('second') ? 'second' : 'first';
      throw error;
    }
    const [firstAttacks, secondAttacks] = answer.grids;
    return { caption: answer.caption, notes: answer.notes, firstAttacks, secondAttacks };
  }
}
