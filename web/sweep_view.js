// SPDX-License-Identifier: MIT
// The table against every defender as the page shows it: each row as a table row that a
// narrow screen shows as a card (defender, move and the sorted column's cell, the rest a tap
// away), and the rows as shown copied or saved as CSV with the window's texts.

const byId = (id) => document.getElementById(id);

function make(tag, text) {
  const element = document.createElement(tag);
  if (text !== undefined) element.textContent = text;
  return element;
}

// One row: its cells labelled by their headers, the sorted column's marked, and in the
// defender's cell the button that opens the card (shown only on a narrow screen).
export function sweepRow(cells, headers, sorted) {
  const row = make('tr');
  row.append(...cells.map((text, column) => {
    const cell = make('td', text);
    cell.dataset.label = headers[column];
    if (column === sorted) cell.classList.add('sorted');
    return cell;
  }));
  const more = make('button');
  more.type = 'button';
  more.className = 'more';
  more.setAttribute('aria-expanded', 'false');
  more.setAttribute('aria-label', `${cells[0]}, ${cells[1]}: every column`);
  more.addEventListener('click', () => {
    const open = row.classList.toggle('open');
    more.setAttribute('aria-expanded', String(open));
  });
  row.firstChild.append(more);
  return row;
}

// "Copy Table" and "Download CSV": `shown()` answers the engine's {text, csv} of the rows as
// the page shows them; `copy(text)` puts a text on the clipboard and says so.
export function connectSweepExport(shown, copy) {
  byId('sweepCopy').addEventListener('click', () => copy(shown().text));
  byId('sweepCsv').addEventListener('click', () => {
    const link = make('a');
    link.href = URL.createObjectURL(new Blob([shown().csv], { type: 'text/csv' }));
    link.download = 'against-every-defender.csv';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });
}
