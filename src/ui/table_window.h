// SPDX-License-Identifier: MIT
#pragma once
// What the table windows of many pairings share: their buttons, their table's look, the CSV
// file they save and Escape in a filter box.

#include <QString>

class QLineEdit;
class QKeyEvent;
class QPushButton;
class QTableView;
class QWidget;

namespace vantorel::ui {

// A button that Enter in a text box does not press.
QPushButton* TableButton(const QString& text, const QString& name, QWidget* parent);

// Whole rows selected, nothing edited, one line a row.
void SetUpTable(QTableView& table);

// Asks for a file name (".csv" added when it has no suffix) and writes `csv` there; a failure
// is shown as a message naming the file.
void SaveCsvAs(QWidget& owner, const QString& csv);

// Escape in a filter box with text empties it and is taken; otherwise false.
bool EscapeClearsFilter(QLineEdit& filter, const QKeyEvent& event);

}  // namespace vantorel::ui
