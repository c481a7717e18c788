// SPDX-License-Identifier: MIT
// The sections of the other direction: the page's defender against every attacker, and a team
// against a team. The engine runs, sorts, keeps the best move of each and filters; this module
// only shows its answers, copies them and offers them as CSV.

const byId = (id) => document.getElementById(id);

function make(tag, text) {
  const element = document.createElement(tag);
  if (text !== undefined) element.textContent = text;
  return element;
}

function download(csv, name) {
  const link = make('a');
  link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// A header cell whose button sorts by it; `sort` says how the column is sorted now, if it is.
function sortHeader(text, sort, onClick) {
  const cell = make('th');
  cell.scope = 'col';
  if (sort) cell.setAttribute('aria-sort', sort);
  const button = make('button', text);
  button.type = 'button';
  button.addEventListener('click', onClick);
  cell.append(button);
  return cell;
}

function connectAttackers(engine, controls, copy) {
  const view = { column: 4, descending: false, filled: false, shown: null };
  const render = () => {
    if (!view.filled) return;
    view.shown = engine.attackersShown(view.column, view.descending, byId('attackersBest').checked,
      byId('attackersFilter').value);
    const headers = view.shown.headers.map((header, column) => sortHeader(header,
      column === view.column ? (view.descending ? 'descending' : 'ascending') : undefined, () => {
        view.descending = column === view.column ? !view.descending : false;
        view.column = column;
        render();
        byId('attackersTable').querySelectorAll('thead button')[column].focus();
      }));
    byId('attackersTable').querySelector('thead tr').replaceChildren(...headers);
    byId('attackersTable').querySelector('tbody').replaceChildren(...view.shown.rows.map((cells) => {
      const row = make('tr');
      row.append(...cells.map((text, column) => {
        const cell = make('td', text);
        if (column === view.column) cell.classList.add('sorted');
        return cell;
      }));
      return row;
    }));
  };
  byId('attackersRun').addEventListener('click', () => {
    const team = byId('attackersTeamChoice').checked;
    const answer = engine.attackers(controls(), team ? 'team' : 'roster', byId('attackersTeam').value);
    const failed = answer.messageLines?.join('\n') ?? answer.error;
    view.filled = failed === undefined;
    Object.assign(view, { column: 4, descending: false });
    byId('attackersMessage').textContent = view.filled
      ? [answer.caption, ...answer.notes].join('\n') : failed;
    byId('attackersScroll').hidden = !view.filled;
    byId('attackersExport').hidden = !view.filled;
    if (!view.filled) byId('attackersTable').querySelector('tbody').replaceChildren();
    render();
  });
  byId('attackersFilter').addEventListener('input', render);
  byId('attackersBest').addEventListener('change', render);
  for (const id of ['attackersRoster', 'attackersTeamChoice']) {
    byId(id).addEventListener('change', () => {
      byId('attackersTeamBox').hidden = !byId('attackersTeamChoice').checked;
    });
  }
  byId('attackersCopy').addEventListener('click', () => copy(view.shown.text, 'attackersCopied'));
  byId('attackersCsv').addEventListener('click',
    () => download(view.shown.csv, 'against-every-attacker.csv'));
}

function connectMatchup(engine, controls, copy) {
  const view = { answer: null, order: 0 };  // order: 0 as pasted, 1 by name, -1 by name reversed
  const grid = () => view.answer.grids[Number(byId('matchupDirection').value)];
  const render = () => {
    if (!view.answer) return;
    const shown = grid();
    const filter = byId('matchupFilter').value.trim().toLowerCase();
    let rows = shown.rows.map((name, index) => ({ name, index }))
      .filter(({ name }) => filter === '' || name.toLowerCase().includes(filter));
    if (view.order !== 0) rows = rows.sort((a, b) => view.order * a.name.localeCompare(b.name));
    const corner = sortHeader('Attacker', view.order === 0 ? undefined
      : (view.order > 0 ? 'ascending' : 'descending'), () => {
      view.order = view.order === 0 ? 1 : (view.order === 1 ? -1 : 0);
      render();
      byId('matchupTable').querySelector('thead button').focus();
    });
    const head = shown.columns.map((name) => {
      const cell = make('th', name);
      cell.scope = 'col';
      return cell;
    });
    byId('matchupTable').querySelector('thead tr').replaceChildren(corner, ...head);
    byId('matchupTable').querySelector('tbody').replaceChildren(...rows.map(({ name, index }) => {
      const row = make('tr');
      const label = make('th', name);
      label.scope = 'row';
      row.append(label, ...shown.cells[index].map((cell, column) => {
        const td = make('td');
        const button = make('button');
        button.type = 'button';
        button.className = 'pairing';
        button.append(make('span', `RBY: ${cell.rby}`), make('span', `GSC: ${cell.gsc}`));
        button.addEventListener('click', () => {
          byId('matchupLine').textContent = [cell.rbyLine, cell.gscLine]
            .filter((line) => line !== '').join('\n') || `${name} against ${shown.columns[column]}: no move`;
        });
        td.append(button);
        return td;
      }));
      return row;
    }));
  };
  byId('matchupRun').addEventListener('click', () => {
    const answer = engine.matchup(controls(), byId('matchupFirst').value, byId('matchupSecond').value);
    const failed = answer.messageLines?.join('\n') ?? answer.error;
    view.answer = failed === undefined ? answer : null;
    byId('matchupMessage').textContent = view.answer
      ? [answer.caption, 'Choose a cell for its description line.', ...answer.notes].join('\n')
      : failed;
    byId('matchupLine').textContent = '';
    byId('matchupScroll').hidden = !view.answer;
    byId('matchupExport').hidden = !view.answer;
    render();
  });
  byId('matchupDirection').addEventListener('change', () => {
    byId('matchupLine').textContent = '';
    render();
  });
  byId('matchupFilter').addEventListener('input', render);
  byId('matchupCopy').addEventListener('click', () => copy(grid().text, 'matchupCopied'));
  byId('matchupCsv').addEventListener('click', () => download(grid().csv, 'team-against-team.csv'));
}

// `controls()` answers the page's controls as the engine takes them; `copy(text, status)` puts a
// text on the clipboard and says so in the element `status`.
export function connectBothWays(engine, controls, copy) {
  connectAttackers(engine, controls, copy);
  connectMatchup(engine, controls, copy);
}
