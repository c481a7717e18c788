// SPDX-License-Identifier: MIT
// The npm package's speed in Node: load() in fresh processes, calculate() of one move and of
// two (each gives both generations, without and with a critical hit), and the details of a
// run (its knock-out chances, worked out when first asked for). Medians of batches.
//   node bench/npm_bench.mjs [package folder]   (default: build/npm/js/package)
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = resolve(process.argv[2] ?? 'build/npm/js/package');
const entry = pathToFileURL(`${folder}/index.js`).href;

if (process.argv[3] === '--load') {
  const start = performance.now();
  const { load } = await import(entry);
  const imported = performance.now();
  await load();
  console.log(JSON.stringify({ import: imported - start, load: performance.now() - imported }));
  process.exit(0);
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

const loads = Array.from({ length: 11 }, () => JSON.parse(execFileSync(process.execPath,
  [process.argv[1], folder, '--load'], { encoding: 'utf8' })));
console.log(`import: ${median(loads.map((l) => l.import)).toFixed(1)} ms, ` +
  `load(): ${median(loads.map((l) => l.load)).toFixed(1)} ms (medians of 11 fresh processes)`);

const { load, calculate } = await import(entry);
await load();

// Median time per call over batches of `batch` calls, after a warm-up: CPU time, which a busy
// machine disturbs less than the wall time, also kept (`wall`).
const wall = new Map();
function perCall(f, batch, batches = 31) {
  for (let i = 0; i < batch; ++i) f();
  const times = [];
  const walls = [];
  for (let b = 0; b < batches; ++b) {
    const start = process.hrtime.bigint();
    const cpu = process.cpuUsage();
    for (let i = 0; i < batch; ++i) f();
    const used = process.cpuUsage(cpu);
    walls.push(Number(process.hrtime.bigint() - start) / batch / 1000);
    times.push((used.user + used.system) / batch);
  }
  wall.set(f, median(walls));
  return median(times);
}

const mewtwo = { species: 'Mewtwo' };
const chansey = { species: 'Chansey' };
const typed = {
  attacker: { species: 'Mewtwo', level: 100, stats: { hp: 415, attack: 318, specialAttack: 406, special: 406 } },
  defender: { species: 'Chansey', level: 100, stats: { hp: 703, defense: 108, specialDefense: 308, special: 308 } },
};
const cases = [
  ['calculate(), one move, "Max Stat" on both sides', { attacker: mewtwo, defender: chansey, moves: ['Psychic'] }],
  ['calculate(), two moves, "Max Stat" on both sides', { attacker: mewtwo, defender: chansey, moves: ['Psychic', 'Ice Beam'] }],
  ['calculate(), two moves, stats given', { ...typed, moves: ['Psychic', 'Ice Beam'] }],
];
for (const [name, battle] of cases) {
  const run = () => calculate(battle);
  const cpu = perCall(run, 10000);
  console.log(`${name}: ${cpu.toFixed(2)} µs CPU (${wall.get(run).toFixed(2)} µs wall)`);
}

const two = cases[1][1];
const calcTwo = perCall(() => calculate(two), 10000);
const withKo = perCall(() => calculate(two).moves[0].gsc.ko(), 500);
const withAll = perCall(() => {
  const result = calculate(two);
  for (const move of result.moves) for (const g of [move.rby, move.gsc]) { g.ko(); g.koWithCrits(); g.rolls(); }
  result.description();
}, 200);
console.log(`details, Mewtwo vs Chansey, Psychic + Ice Beam: the first ko() ${(withKo - calcTwo).toFixed(1)} µs; ` +
  `every ko(), koWithCrits(), rolls() and description() ${(withAll - calcTwo).toFixed(1)} µs (beyond calculate())`);
