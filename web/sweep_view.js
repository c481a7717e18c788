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

const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const escaped = (text) => text.replace(/[&<>"]/g, (c) => escapes[c]);

// The rows as one HTML text, for one write: each row's cells labelled by their headers, the
// sorted column's marked, and in the defender's cell the button that opens the card (shown
// only on a narrow screen). Element by element, 500 rows took longer than their layout.
function sweepRowsHtml(rows, headers, sorted) {
  const labels = headers.map((header) => ` data-label="${escaped(header)}"`);
  if (sorted < labels.length) labels[sorted] += ' class="sorted"';
  const html = [];
  for (const cells of rows) {
    const texts = cells.map(escaped);
    let row = `<tr><td${labels[0]}>${texts[0]}<button type="button" class="more" ` +
      `aria-expanded="false" aria-label="${texts[0]}, ${texts[1]}: every column"></button></td>`;
    for (let column = 1; column < texts.length; ++column)
      row += `<td${labels[column]}>${texts[column]}</td>`;
    html.push(`${row}</tr>`);
  }
  return html.join('');
}

// The rows in `body`: those it has are rewritten in place, only where their texts changed
// (a text changed is laid out again, a row replaced is styled and laid out again, and most of
// a table filled anew has the same defenders, moves or headers); the rest appended as one HTML
// text or removed at once. Every card closed, as on a fresh table.
export function showSweepRows(body, rows, headers, sorted) {
  const kept = body.rows;
  if (kept.length > 0 && kept[0].cells.length !== headers.length) body.textContent = '';
  const reused = Math.min(kept.length, rows.length);
  for (let i = 0; i < reused; ++i) rewriteRow(kept[i], rows[i], headers, sorted);
  if (rows.length > reused) {
    body.insertAdjacentHTML('beforeend', sweepRowsHtml(rows.slice(reused), headers, sorted));
  } else if (kept.length > reused) {
    const range = document.createRange();
    range.setStartBefore(kept[reused]);
    range.setEndAfter(body.lastChild);
    range.deleteContents();
  }
}

function setText(cell, text) {
  const node = cell.firstChild;
  if (node?.nodeType === Node.TEXT_NODE) {
    if (text === '') node.remove();
    else if (node.data !== text) node.data = text;
  } else if (text !== '') {
    cell.prepend(text);
  }
}

function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// With or without the class, and without an empty class attribute: as the HTML text has it.
function setClass(element, name, present) {
  element.classList.toggle(name, present);
  if (element.classList.length === 0) element.removeAttribute('class');
}

function rewriteRow(row, cells, headers, sorted) {
  setClass(row, 'open', false);
  for (let column = 0; column < cells.length; ++column) {
    const cell = row.cells[column];
    setText(cell, cells[column]);
    setAttribute(cell, 'data-label', headers[column]);
    setClass(cell, 'sorted', column === sorted);
  }
  const more = row.cells[0].lastChild;
  setAttribute(more, 'aria-expanded', 'false');
  setAttribute(more, 'aria-label', `${cells[0]}, ${cells[1]}: every column`);
}

// The cards' buttons, one listener for the whole body: a tap opens the card or closes it.
export function connectSweepCards(body) {
  body.addEventListener('click', (event) => {
    const more = event.target.closest('button.more');
    if (!more || !body.contains(more)) return;
    const open = more.closest('tr').classList.toggle('open');
    more.setAttribute('aria-expanded', String(open));
  });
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
