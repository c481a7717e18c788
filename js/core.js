// SPDX-License-Identifier: MIT
// What every part of the package shares: the engine once loaded, and its error.
import { instantiate } from './instance.js';

// A battle the engine refuses, or a value it cannot take. `field` names the input as the battle
// spells it ("attacker.stats.hp", "moves[1]", "weather"), or is null when no one input is at
// fault.
export class VantorelError extends Error {
  constructor(message, field = null) {
    super(message);
    this.name = 'VantorelError';
    this.field = field;
  }
}

// The engine's instance once load() completed (a live binding for the importers).
export let engine = null;
let loading = null;

export function load() {
  if (!loading) loading = instantiate().then((instance) => { engine = instance; });
  return loading;
}

export function ready() {
  if (!engine) throw new Error('vantorel: call `await load()` before anything else');
  return engine.views();
}

export function described(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'an array';
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : 'a number';
  if (typeof value === 'boolean') return String(value);
  return typeof value === 'string' ? 'a string' : 'an object';
}

export function unknown(name, known, where) {
  const names = Object.keys(known).map((n) => JSON.stringify(n)).join(', ');
  return new VantorelError(`unknown property ${JSON.stringify(name)}; known: ${names}`,
    where ? `${where}.${name}` : name);
}
