// SPDX-License-Identifier: MIT
// Writes the npm package's folder from the built engine: the WebAssembly beside the module, the
// lists read from the engine itself (for `lists` and the declarations' name unions), the
// package.json with the project's version, the module, its declarations, README and licence.
//   node make-package.mjs <vantorel.wasm> <package folder> <version> <LICENSE>
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [wasmPath, out, version, licence] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
mkdirSync(out, { recursive: true });

copyFileSync(wasmPath, join(out, 'vantorel.wasm'));
copyFileSync(join(here, 'instance.js'), join(out, 'instance.js'));

const { instantiate } = await import(join(out, 'instance.js'));
const engine = await instantiate(pathToFileURL(join(out, 'vantorel.wasm')));
const list = (which) => {
  engine.exports.vt_list(which);
  return engine.textOut().split('\n');
};
const lists = {
  species: list(0), moves: list(1), items: list(2), weather: list(3), defenderItems: list(5),
  statuses: list(6),
};
engine.exports.vt_form_fields();
const formFields = JSON.parse(engine.textOut());
const keys = list(4);
writeFileSync(join(out, 'lists.js'), `// SPDX-License-Identifier: MIT
// The engine's lists, in their order, and the request's keys, read from the engine when the
// package was made.
export const lists = Object.freeze(${JSON.stringify(
    Object.fromEntries(Object.entries(lists).map(([name, names]) => [name, names])))});
for (const names of Object.values(lists)) Object.freeze(names);
export const requestKeys = ${JSON.stringify(keys)};
// The form's fields, in the engine's order (Form).
export const formFields = Object.freeze(${JSON.stringify(formFields)}.map(Object.freeze));
`);

const union = (names) => names.map((name) => `\n  | ${JSON.stringify(name)}`).join('');
const declarations = readFileSync(join(here, 'index.d.ts.in'), 'utf8')
  .replaceAll('@VERSION@', version)
  .replace('@SPECIES@', union(lists.species))
  .replace('@MOVES@', union(lists.moves))
  .replace('@ITEMS@', union(lists.items))
  .replace('@DEFENDER_ITEMS@', union(lists.defenderItems))
  .replace('@WEATHER@', union(lists.weather))
  .replace('@FIELD_KEYS@', union(formFields.map((field) => field.key)));
writeFileSync(join(out, 'index.d.ts'), declarations);
writeFileSync(join(out, 'index.js'),
  readFileSync(join(here, 'index.js'), 'utf8').replace('@VERSION@', version));
for (const file of ['core.js', 'form.js']) copyFileSync(join(here, file), join(out, file));
writeFileSync(join(out, 'package.json'),
  readFileSync(join(here, 'package.json.in'), 'utf8').replace('@VERSION@', version));
copyFileSync(join(here, 'README.md'), join(out, 'README.md'));
copyFileSync(licence, join(out, 'LICENSE'));
