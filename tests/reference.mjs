// SPDX-License-Identifier: MIT
// What the node suites of the page (tests/web) and of the npm package (tests/js) share:
// vantorel-calc --jsonl as the reference, and a small seeded generator for generated inputs.
import { spawnSync } from 'node:child_process';

// The answers of the vantorel-calc at `path` to the request objects, one run for all of them.
export function askCalcAt(path, requests) {
  const input = requests.map((request) => JSON.stringify(request)).join('\n') + '\n';
  const run = spawnSync(path, ['--jsonl'], { input, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  const lines = run.stdout.trimEnd().split('\n');
  if (lines.length !== requests.length)
    throw new Error(`vantorel-calc answered ${lines.length} lines for ${requests.length}: ${run.stderr}`);
  return lines.map((line) => JSON.parse(line));
}

// A small seeded generator, so that a failure comes back on the next run.
export function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (low, high) => low + Math.floor(next() * (high - low + 1));
  const pick = (list) => list[int(0, list.length - 1)];
  const chance = (p) => next() < p;
  return { next, int, pick, chance };
}
