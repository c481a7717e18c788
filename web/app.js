// SPDX-License-Identifier: MIT
// The page's side of the calculator: it reads its controls into one object keyed by their ids
// (the desktop window's objectNames), hands it to the package's form (page_form.js), and writes
// back what the form answers. Every rule (Max Stat, the spinners, the resets, the run) lives in
// the engine.
import { engine } from './page_form.js';
import { connectSweepCards, connectSweepExport, showSweepRows } from './sweep_view.js';
import { connectBothWays } from './both_ways.js';

const form = document.getElementById('inputs');
const byId = (id) => document.getElementById(id);

function controls() {
  const texts = {};
  for (const element of form.elements) {
    if (!element.id || element.tagName === 'BUTTON' || element.tagName === 'FIELDSET') continue;
    texts[element.id] = element.type === 'checkbox' || element.type === 'radio'
      ? element.checked : element.value;
  }
  return texts;
}

function write(written) {
  for (const [id, value] of Object.entries(written)) {
    const element = byId(id);
    if (typeof value === 'boolean') element.checked = value;
    else if (element.tagName === 'SELECT' && value === '') element.selectedIndex = -1;
    else element.value = value;
    if (element.updown) element.updown.setAttribute('aria-valuenow', element.value);
  }
}

const dialog = byId('message');
function showMessage(text) {
  byId('messageText').textContent = text;
  dialog.showModal();
  byId('messageOK').focus();
}

// A command's answer: its message, or the controls it changed.
function apply(answer) {
  if (answer.message !== undefined) showMessage(answer.messageLines.join('\n'));
  else write(answer.written);
  return answer;
}

// Each column: its rolls in an even grid, then its knock-out chances one statement a line.
function showDetails(details) {
  const make = (tag, className, text) => {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (text !== undefined) element.textContent = text;
    return element;
  };
  const columns = details.columns.map(({ heading: title, rolls, perUse, koGroups }, index) => {
    const block = make('section', 'roll');
    const heading = make('h4', '', title);
    heading.id = `roll${index}`;
    block.setAttribute('aria-labelledby', heading.id);
    const grid = make('ol', 'rollgrid');
    grid.setAttribute('aria-label', 'the 39 rolls, random factor 217 to 255');
    grid.append(...rolls.map((roll) => make('li', '', String(roll))));
    block.append(heading, grid);
    if (perUse) block.append(make('p', 'peruse', perUse));
    for (const { heading: title, statements } of koGroups) {
      // "not in RBY" stands alone, in place of the chances.
      if (statements.length === 0) {
        block.append(make('p', 'kohead', title));
        continue;
      }
      block.append(make('p', 'kohead', `${title}:`));
      const list = make('ul', 'ko');
      list.append(...statements.map((statement) => make('li', '', statement)));
      block.append(list);
    }
    return block;
  });
  byId('rolls').replaceChildren(...columns);
  byId('descriptionLines').replaceChildren(...details.lines.map((line) => make('li', '', line)));
}

// What a screen reader says after a run: the caption and the first move's headlines, not the
// whole section.
function announce(answer) {
  const first = answer.details.columns.filter((column) => column.move === 0 &&
    (column.column === 'RBY' || column.column === 'GSC'));
  const headlines = first.filter((column) => column.headline !== '')
    // "not in RBY" names its generation already.
    .map((column) => (column.headline.endsWith(`in ${column.column}`) ? column.headline
      : `${column.column} ${column.headline}`));
  const skill = first[0]?.skill ?? '';
  byId('announce').textContent = headlines.length === 0 ? answer.caption
    : `${answer.caption}. ${skill}: ${headlines.join(', ')}.`;
}

const narrow = window.matchMedia('(max-width: 699px)');

function showResults(answer) {
  byId('DamageformCaption').textContent = answer.caption;
  answer.cells.forEach((text, index) => {
    const cell = byId(`Label1_${index}`);
    cell.textContent = text;
    cell.title = answer.details.tooltips[index] ?? '';
  });
  showDetails(answer.details);
  byId('copied').textContent = '';
  byId('Damageform').hidden = false;
  announce(answer);
  // On a narrow screen the results begin below the controls: bring them into view.
  if (narrow.matches) {
    byId('Damageform').scrollIntoView({ block: 'start' });
    byId('DamageformCaption').focus({ preventScroll: true });
  }
}

// The window's Copy text of the latest completed run, made by the engine.
function summary() {
  return engine.summary();
}

// The setup: the vantorel-calc request of what differs from a fresh page. After each completed
// run it is kept in the address (#v1= and the setup in base64url, so that a link opens the same
// calculation; the version lets later releases read old links) and in the browser's storage.
const setupVersion = 'v1';
const storageKey = 'vantorel.setup';

function toBase64Url(text) {
  let binary = '';
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

// The text, or null when it is not base64url of UTF-8.
function fromBase64Url(encoded) {
  if (!/^[A-Za-z0-9_-]*$/.test(encoded)) return null;
  try {
    const binary = atob(encoded.replaceAll('-', '+').replaceAll('_', '/'));
    return new TextDecoder('utf-8', { fatal: true })
      .decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
  } catch {
    return null;
  }
}

function linkOf(setup) {
  return `${location.href.split('#')[0]}#${setupVersion}=${toBase64Url(setup)}`;
}

// The address is written once the results show: changing it costs the browser more than the
// run itself.
let pendingLink = null;
function keep(setup) {
  try {
    localStorage.setItem(storageKey, setup);
  } catch {
    // Storage refused (private windows, full): the link still holds the setup.
  }
  if (pendingLink === null) {
    setTimeout(() => {
      history.replaceState(null, '', pendingLink);
      pendingLink = null;
    }, 0);
  }
  pendingLink = linkOf(setup);
}

// Puts a setup's text into the controls; null when it did, otherwise why not (the page is then
// as it was).
function openSetup(text) {
  const answer = engine.openSetup(text);
  if (answer.message !== undefined) return answer.message;
  write(answer.written);
  return null;
}

// At start: the link's setup, else the kept one; either is run. A link that doesn't read says so
// and leaves the fresh page; a kept setup that doesn't read is forgotten.
function restoreSetup() {
  const fragment = location.hash.slice(1);
  if (fragment !== '') {
    const prefix = `${setupVersion}=`;
    const text = fragment.startsWith(prefix) ? fromBase64Url(fragment.slice(prefix.length)) : null;
    const problem = text === null ? 'it is not a setup of this page' : openSetup(text);
    if (problem !== null) {
      showMessage(`The link's setup could not be opened: ${problem}`);
      return;
    }
    calculate();
    return;
  }
  let kept = null;
  try {
    kept = localStorage.getItem(storageKey);
  } catch {
    return;
  }
  if (kept === null) return;
  if (openSetup(kept) !== null) {
    localStorage.removeItem(storageKey);
    return;
  }
  calculate();
}

// The clipboard API needs a secure context (HTTPS or this machine); elsewhere, a selection.
async function copyText(text, status, done) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const area = document.createElement('textarea');
    area.value = text;
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
  byId(status).textContent = done;
}

function copySummary() {
  return copyText(summary(), 'copied', 'Copied');
}

function shareLink() {
  const link = linkOf(engine.setupOf(controls()));
  history.replaceState(null, '', link);
  return copyText(link, 'setupStatus', 'Link copied');
}

// Forgets the kept setup and opens the page afresh.
function forgetSetup() {
  try {
    localStorage.removeItem(storageKey);
  } catch {
    // Nothing was kept.
  }
  location.replace(location.href.split('#')[0]);
}

function calculate() {
  const answer = engine.calculate(controls());
  if (answer.message !== undefined) {
    showMessage(answer.messageLines.join('\n'));
  } else {
    showResults(answer);
    keep(engine.setupOf(controls()));
  }
  return answer;
}

// The table against every defender, filled on request, sorted by the engine's order of the
// chosen column and filtered by defender or move.
const sweep = { rows: [], headers: [], column: 0, descending: false };

function renderSweep() {
  const make = (tag, text) => {
    const element = document.createElement(tag);
    if (text !== undefined) element.textContent = text;
    return element;
  };
  const headers = sweep.headers.map((header, column) => {
    const cell = make('th');
    cell.scope = 'col';
    if (column === sweep.column) cell.setAttribute('aria-sort', sweep.descending ? 'descending' : 'ascending');
    const button = make('button', header);
    button.type = 'button';
    button.addEventListener('click', () => {
      sweep.descending = column === sweep.column ? !sweep.descending : false;
      sweep.column = column;
      renderSweep();
      byId('sweepTable').querySelectorAll('thead button')[column].focus();
    });
    cell.append(button);
    return cell;
  });
  byId('sweepTable').querySelector('thead tr').replaceChildren(...headers);
  const kept = new Set(sweep.rows.length === 0 ? [] : engine.sweepFilter(byId('sweepFilter').value));
  const shown = sweep.rows.filter(({ place }) => kept.has(place));
  const sign = sweep.descending ? -1 : 1;
  shown.sort((a, b) => sign * (a.ranks[sweep.column] - b.ranks[sweep.column]));
  sweep.shown = shown;
  showSweepRows(byId('sweepTable').tBodies[0], shown.map(({ cells }) => cells), sweep.headers,
    sweep.column);
  byId('sweepScroll').hidden = sweep.headers.length === 0;
  byId('sweepExport').hidden = sweep.headers.length === 0;
}

function fillSweep() {
  const team = byId('sweepTeamChoice').checked;
  const answer = engine.sweep(controls(), team ? 'team' : 'roster', byId('sweepTeam').value);
  const failed = answer.messageLines?.join('\n') ?? answer.error;
  if (failed !== undefined) {
    Object.assign(sweep, { rows: [], headers: [] });
    byId('sweepMessage').textContent = failed;
  } else {
    const rows = answer.rows.map((row, place) => ({ ...row, place }));
    Object.assign(sweep, { rows, headers: answer.headers, column: answer.sortColumn, descending: false });
    byId('sweepMessage').textContent = [answer.caption, ...answer.notes].join('\n');
  }
  renderSweep();
  return answer;
}

function fillLists() {
  const lists = engine.lists();
  for (const [id, entries] of Object.entries(lists)) {
    const select = byId(id);
    select.replaceChildren(...entries.map((entry) => new Option(entry, entry)));
  }
  for (const id of ['attpokecombo', 'Combo7', 'attcomb', 'Combo4']) byId(id).selectedIndex = -1;
  for (const id of ['Combo2', 'Combo3']) byId(id).selectedIndex = 0;
}

// Each spinner: a pair of arrows for the pointer, Up and Down keys when it has the focus.
function buildSpinners() {
  for (const { spinner, box, lower, upper } of engine.spinners()) {
    const element = byId(spinner);
    const target = byId(box);
    target.updown = element;
    const step = (up) => apply(engine.step(spinner, up, controls()));
    element.setAttribute('role', 'spinbutton');
    element.setAttribute('aria-labelledby', target.labels[0].id);
    element.setAttribute('aria-valuemin', lower);
    element.setAttribute('aria-valuemax', upper);
    element.setAttribute('aria-valuenow', target.value);
    for (const [up, arrow] of [[true, '\u25B2'], [false, '\u25BC']]) {
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.textContent = arrow;
      button.setAttribute('aria-hidden', 'true');
      button.addEventListener('click', () => step(up));
      element.append(button);
    }
    element.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
      event.preventDefault();
      step(event.key === 'ArrowUp');
    });
    element.tabIndex = 0;
  }
}

function connect() {
  for (const id of ['Command7', 'Command1', 'Command8', 'Command2', 'Command6'])
    byId(id).addEventListener('click', () => apply(engine.command(id, controls())));
  byId('Command5').addEventListener('click', calculate);
  byId('copySummary').addEventListener('click', copySummary);
  byId('sweepRun').addEventListener('click', fillSweep);
  byId('sweepFilter').addEventListener('input', renderSweep);
  connectSweepCards(byId('sweepTable').tBodies[0]);
  connectSweepExport(() => engine.sweepExport(sweep.shown.map(({ place }) => place)),
    (text) => copyText(text, 'sweepCopied', 'Copied'));
  for (const id of ['sweepRoster', 'sweepTeamChoice']) {
    byId(id).addEventListener('change', () => {
      byId('sweepTeamBox').hidden = !byId('sweepTeamChoice').checked;
    });
  }
  connectBothWays(engine, controls, (text, status) => copyText(text, status, 'Copied'));
  byId('shareLink').addEventListener('click', shareLink);
  byId('forgetSetup').addEventListener('click', forgetSetup);
  // Enter in a typed box does what "Calculate Damage" does; the lists keep their own keys.
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.target.tagName !== 'INPUT' || event.target.type !== 'text')
      return;
    event.preventDefault();
    calculate();
  });
}

// Each side's set: its text when the box opens, applied to the side by its button; an error
// changes nothing.
function connectSets() {
  for (const side of ['attacker', 'defender']) {
    const box = byId(`${side}SetBox`);
    const text = byId(`${side}Set`);
    const message = byId(`${side}SetMessage`);
    box.addEventListener('toggle', () => {
      if (!box.open) return;
      const shown = engine.setText(side, controls());
      text.value = shown.text;
      message.textContent = shown.notes.join('\n');
    });
    byId(`${side}SetApply`).addEventListener('click', () => {
      const answer = engine.applySet(side, text.value, controls());
      if (answer.error !== undefined) {
        message.textContent = answer.error;
        return;
      }
      write(answer.written);
      message.textContent = ['Applied.', ...answer.notes].join('\n');
    });
  }
}

fillLists();
buildSpinners();
connect();
connectSets();
byId('Label38').textContent = engine.notice();
byId('Mainform').setAttribute('aria-busy', 'false');
byId('attpokecombo').focus();
restoreSetup();
// A link pasted into a tab that shows the page differs only in its fragment, and the browser
// then loads nothing: open it as a fresh page would. The page's own address writes go through
// replaceState, which fires no hashchange.
window.addEventListener('hashchange', () => location.reload());
// Installable and offline: the service worker keeps every file of the page.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});

// For tools and tests: the engine and the page's own steps.
window.vantorel = { engine, controls, calculate, summary, fillSweep, linkOf, ready: performance.now() };
document.documentElement.dataset.ready = 'true';
