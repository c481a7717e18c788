// SPDX-License-Identifier: MIT
// The package as its users get it: the tarball that `npm pack` made, installed into a fresh
// project in a temporary folder, and imported there by its name, so that its `files` and
// `exports` are what is tested. vantorel-calc of the native build is the reference.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { askCalcAt } from '../reference.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const root = resolve(here, '../..');

export const tarball = process.env.VANTOREL_TARBALL ??
  join(root, 'build/npm/js/vantorel-1.0.0.tgz');
export const calcPath = process.env.VANTOREL_CALC ?? join(root, 'build/default/src/cli/vantorel-calc');

// A fresh project with the tarball installed; removed when the process ends.
export function freshProject() {
  if (!existsSync(tarball)) throw new Error(`no package at ${tarball}: build the npm preset first`);
  const project = mkdtempSync(join(tmpdir(), 'vantorel-package-'));
  process.on('exit', () => rmSync(project, { recursive: true, force: true }));
  writeFileSync(join(project, 'package.json'),
    JSON.stringify({ name: 'uses-vantorel', private: true, type: 'module' }));
  execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', '--loglevel=error',
    tarball], { cwd: project, stdio: 'pipe' });
  return project;
}

// The package as `import ... from 'vantorel'` in a fresh project sees it.
export async function installedPackage() {
  const project = freshProject();
  const entry = join(project, 'entry.mjs');
  writeFileSync(entry, "export * from 'vantorel';\n");
  const vantorel = await import(pathToFileURL(entry).href);
  return { project, vantorel };
}

// vantorel-calc's answers to the request objects, one run for all of them.
export function askCalc(requests) {
  return askCalcAt(calcPath, requests);
}

// The request vantorel-calc reads for a battle: each input by its key, "Max Stat" for a side
// without stats or set, the attacker's level 100 when not given.
const sideKeys = {
  attacker: { species: 'AttackPokemon', level: 'Level', currentHp: 'CurrentHP', item: 'Item',
    set: 'AttackerSet', stats: { hp: 'HP', attack: 'Attack', specialAttack: 'SpecialAttack',
      special: 'SpecialRBY' }, stages: { attack: 'AttackStage', specialAttack: 'SpecialAttackStage' } },
  defender: { species: 'DefendPokemon', level: 'EnemyLevel', item: 'DefenderItem',
    currentHp: 'DefenderHPNow', status: 'DefenderStatus', set: 'DefenderSet', stats: { hp: 'EnemyHP', defense: 'Defense',
      specialDefense: 'SpecialDefense', special: 'EnemySpecialRBY' },
    stages: { defense: 'DefenseStage', specialDefense: 'SpecialDefenseStage' } },
};
const conditionKeys = { burned: 'Burned', reflect: 'Reflect', lightScreen: 'LightScreen',
  badge: 'BadgeEffect', defenseCurl: 'DefCurl', dittoMetalPowder: 'DittoMetalPowder',
  weather: 'Weather', happiness: 'Happiness', rageBuilds: 'RageBuilds', repeat: 'Repeat',
  magnitude: 'Magnitude', turn: 'Turn', gameMode: 'GameMode', rules: 'Rules',
  leechSeed: 'LeechSeed', sandstorm: 'Sandstorm', spikes: 'Spikes', defenderFirst: 'DefenderFirst' };

export function requestOf(battle) {
  const request = {};
  const fill = [];
  for (const [name, keys] of Object.entries(sideKeys)) {
    const side = battle[name];
    if (!side) continue;
    for (const [property, value] of Object.entries(side)) {
      if (property === 'stats' || property === 'stages') {
        for (const [stat, number] of Object.entries(value))
          if (keys[property][stat]) request[keys[property][stat]] = number;
      } else {
        request[keys[property]] = value;
      }
    }
    if (side.set === undefined && side.stats === undefined) fill.push(name);
    if (name === 'attacker' && side.set === undefined && side.level === undefined)
      request.Level = 100;
  }
  if (fill.length) request.FillMaxStats = fill.length === 2 ? 'both' : fill[0];
  if (battle.moves) {
    request.Skill = battle.moves[0];
    if (battle.moves[1] !== undefined) request.Skill2 = battle.moves[1];
  }
  for (const [property, key] of Object.entries(conditionKeys))
    if (battle[property] !== undefined) request[key] = battle[property];
  return request;
}
