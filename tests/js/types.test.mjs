// SPDX-License-Identifier: MIT
// The declarations as TypeScript reads them: an example using them passes
// `tsc --noEmit --strict` in a fresh project with the tarball installed, and a misspelt name
// or a missing side fails it (TypeScript from tests/js's lock file).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { freshProject } from './package.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const tsc = join(here, 'node_modules/typescript/bin/tsc');
let project;

before(() => {
  project = freshProject();
  writeFileSync(join(project, 'tsconfig.json'), JSON.stringify({
    compilerOptions: { target: 'es2022', module: 'nodenext', moduleResolution: 'nodenext',
      strict: true, noEmit: true, skipLibCheck: false, types: [] },
  }));
});

function check() {
  const run = spawnSync(process.execPath, [tsc, '--noEmit', '--strict', '-p', '.'],
    { cwd: project, encoding: 'utf8' });
  return run.status === 0 ? '' : run.stdout + run.stderr;
}

test('the example type-checks under --strict', () => {
  copyFileSync(join(here, 'example.ts'), join(project, 'example.ts'));
  assert.equal(check(), '');
});

test('a misspelt species, move or condition does not', () => {
  const cases = [
    ["calculate({ attacker: { species: 'Pikachoo' }, defender: { species: 'Onix' }, moves: ['Thunderbolt'] });", /Pikachoo/],
    ["calculate({ attacker: { species: 'Pikachu' }, defender: { species: 'Onix' }, moves: ['Thunderbolt'], weather: 42 });", /weather|number/],
    ["calculate({ attacker: { species: 'Pikachu' }, moves: ['Thunderbolt'] });", /defender/],
    ["calculate({ attacker: { species: 'Pikachu', stages: { defense: 1 } }, defender: { species: 'Onix' }, moves: ['Thunderbolt'] });", /defense/],
    ["const m: import('vantorel').Move = 'Thunderbolts';", /Thunderbolts/],
  ];
  for (const [line, error] of cases) {
    writeFileSync(join(project, 'example.ts'), `import { calculate } from 'vantorel';\n${line}\n`);
    assert.match(check(), error, line);
  }
});
