// SPDX-License-Identifier: MIT
// The page's controls on the package's form: every command takes the page's controls as one
// object keyed by their ids (the desktop window's objectNames: "attpokecombo", "Text1",
// "Check1", "Option5_0"; "RulesCartridge" for the rules beside them; the fields' own keys in
// the "Between uses" box), copies them into the one Form, runs, and answers {message} when the
// form refused, or the controls it wrote ({written}) and what the page shows. A control the
// object lacks reads as empty, or unticked, as does anything but a string (or true).
import { Form, formFields, lists, load } from './vantorel/index.js';
import { commands, grid, notice, spinners } from './window.js';

await load();
// As the window does, the form lives from command to command: sets and results stay.
const form = new Form();

const kStadiumOption = 'Option5_1';
const kCartridgeRules = 'RulesCartridge';
const idOf = (field) => field.control || field.key;
const listOf = { species: lists.species, move: lists.moves, item: lists.items,
  weather: lists.weather, defenderItem: lists.defenderItems, status: lists.statuses };

function copyIn(controls) {
  const given = controls !== null && typeof controls === 'object' ? controls : {};
  const text = (id) => (typeof given[id] === 'string' ? given[id] : '');
  const values = {};
  // The "Between uses" box first: a species changed below then forgets a set with the item it
  // gave, which the box still shows.
  for (const field of formFields) {
    if (field.control) continue;
    const value = given[field.key];
    if (field.kind === 'check' ? typeof value === 'boolean' : typeof value === 'string')
      values[field.key] = value;
  }
  for (const field of formFields) {
    if (!field.control) continue;
    if (field.kind === 'check') values[field.key] = given[field.control] === true;
    else if (field.kind === 'game') values[field.key] = given[field.control] === true ? 'CartGame' : 'Stadium';
    else values[field.key] = text(field.control);
  }
  values.Rules = given[kCartridgeRules] === true ? 'Cartridge' : 'Classic';
  return form.set(values);
}

// The form's values as the page's controls: those of `values`, and the "Between uses" box
// always as the form has it (a set forgotten takes its item along while the controls are
// copied in, which no command reports as written).
function controlsOf(values) {
  const all = form.values();
  const controls = {};
  for (const field of formFields) {
    if (!field.control) {
      controls[field.key] = all[field.key];
    } else if (Object.hasOwn(values, field.key)) {
      const value = values[field.key];
      if (field.kind === 'game') {
        controls[field.control] = value === 'CartGame';
        controls[kStadiumOption] = value !== 'CartGame';
      } else {
        controls[field.control] = value;
      }
    }
  }
  if (Object.hasOwn(values, 'Rules')) {
    controls[kCartridgeRules] = values.Rules === 'Cartridge';
    controls.RulesClassic = values.Rules !== 'Cartridge';
  }
  return controls;
}

const written = (values) => ({ written: controlsOf(values) });

// A refusal as its lines, and as the window's message (lines joined by CR LF, as vantorel-calc
// answers it, which the browser tests compare).
function refused(error) {
  return { message: error.message.replaceAll('\n', '\r\n'), messageLines: error.message.split('\n') };
}

function attempt(run, onError = refused) {
  try {
    return run();
  } catch (error) {
    if (error?.name !== 'VantorelError') throw error;
    return onError(error);
  }
}

function pageLists() {
  const shown = {};
  for (const field of formFields) if (listOf[field.kind]) shown[idOf(field)] = listOf[field.kind];
  return shown;
}

function step(spinnerName, up, controls) {
  copyIn(controls);
  const spinner = spinners.find((entry) => entry.spinner === spinnerName);
  const field = spinner && formFields.find((entry) => entry.control === spinner.box);
  return written(field ? form.step(field.key, up ? 'up' : 'down') : {});
}

// "Max Stat" and the three "Reset" buttons, by the button's objectName.
function command(button, controls) {
  copyIn(controls);
  const [name, part] = (Object.hasOwn(commands, button) ? commands[button] : '').split(' ');
  if (name === 'maxStat') return attempt(() => written(form.maxStat(part)));
  if (name === 'reset') return written(form.reset(part));
  return written({});
}

// "Calculate Damage": {message}, or the results window's caption, its 37 cells by index, and the
// run's details: each move's four columns (rolls, the knock-out chances as the tooltips tell them
// and a statement each), each number cell's tooltip by index, and the description lines.
function calculate(controls) {
  copyIn(controls);
  return attempt(() => {
    const run = form.calculate();
    const cells = [];
    const tooltips = {};
    for (const label of grid) {
      if (label.caption !== undefined) {
        cells[label.index] = label.caption;
      } else if (label.skill !== undefined) {
        cells[label.index] = run.moves[label.skill]?.name ?? '';
      } else {
        const column = run.moves[label.move]?.columns[label.column];
        cells[label.index] = column?.cells[label.statistic] ?? '';
        if (column) tooltips[label.index] = column.tooltip;
      }
    }
    const columns = run.moves.flatMap((move, index) => move.columns.map((column) => ({
      move: index, column: column.column, skill: move.name, heading: column.heading,
      rolls: column.rolls, text: column.tooltip, headline: column.headline,
      perUse: column.perUse, koGroups: column.koGroups })));
    return { caption: run.caption, cells, details: { columns, tooltips, lines: run.lines } };
  });
}

// The team reader's message as {error}, a refusal as {message}.
const readerOrRefusal = (error) => (error.field === 'team' || error.field === 'first'
  || error.field === 'second' ? { error: error.message } : refused(error));

let sweep = null;
let attackers = null;

export const engine = {
  lists: pageLists,
  spinners: () => spinners,
  notice: () => notice,
  step,
  command,
  calculate,
  // What "Copy" puts on the clipboard for the latest completed run.
  summary: () => form.summary(),
  // The setup of the page's controls, on one line, for the link and the browser's storage.
  setupOf: (controls) => copyIn(controls).setup(),
  // A setup's text into the form: {message} when it doesn't read, with the form as it was;
  // otherwise every control, to be written.
  openSetup: (text) => attempt(() => written(form.openSetup(text)),
    (error) => ({ message: error.message })),
  // A side's set as text ("attacker" or "defender"): {text, notes}.
  setText: (side, controls) => copyIn(controls).setText(side),
  // A set's text applied to a side: {error} with nothing changed, or {written, notes}.
  applySet: (side, text, controls) => attempt(() => {
    const answer = copyIn(controls).applySet(side, text);
    return { ...written(answer.written), notes: answer.notes };
  }, (error) => ({ error: error.message })),
  // The table against every defender, of the roster ("roster") or the team's text: {message},
  // {error}, or the caption, notes, headers and rows (cells, and per column the row's place).
  sweep: (controls, source, team) => attempt(() => {
    sweep = null;
    sweep = copyIn(controls).againstEveryDefender(source === 'team' ? { team } : {});
    return sweep;
  }, readerOrRefusal),
  // The latest table's rows at those places, as shown: {text, csv}.
  sweepExport: (places) => sweep?.shown(places) ?? { text: '', csv: '' },
  // The table against every attacker: {caption, notes}, {message} or {error}; its rows as shown
  // from attackersShown.
  attackers: (controls, source, team) => attempt(() => {
    attackers = null;
    attackers = copyIn(controls).againstEveryAttacker(source === 'team' ? { team } : {});
    return { caption: attackers.caption, notes: attackers.notes };
  }, readerOrRefusal),
  attackersShown: (column, descending, bestOnly, filter) =>
    attackers.shown({ column, descending, bestOnly, filter }),
  // Team against team: {caption, notes, grids: [the first team attacking, the second]}.
  matchup: (controls, first, second) => attempt(() => {
    const answer = copyIn(controls).teamAgainstTeam(first, second);
    return { caption: answer.caption, notes: answer.notes,
      grids: [answer.firstAttacks, answer.secondAttacks] };
  }, readerOrRefusal),
};
