// SPDX-License-Identifier: MIT
#pragma once
// MatchupForm: two pasted teams, a grid of each set's best move against each set of the other
// per generation, in either direction; a cell opens its pairing in the main window.

#include <QDialog>
#include <functional>
#include <string>

#include "vantorel/form.h"
#include "vantorel/matchup.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace vantorel::ui {

class MatchupForm : public QDialog {
    Q_OBJECT

public:
    // `currentForm` answers the main window's form (its battle conditions count); `open` puts
    // a pairing into the main window: the attacker's and the defender's set and the move.
    using OpenPairing = std::function<void(const Set&, const Set&, const std::string&)>;
    MatchupForm(QWidget* owner, std::function<Form()> currentForm, OpenPairing open);

    // Runs both grids again from the two teams and the main window's conditions.
    void Refresh();

    // "Copy": the caption, the direction and the grid shown, tab-separated; "Save as CSV…":
    // the grid shown.
    QString CopyText() const;
    QString CsvText() const;

private:
    MatchupDirection Direction() const;
    void ShowGrid();
    void OpenCell(int row, int column);

    std::function<Form()> currentForm_;
    OpenPairing open_;
    Matchup matchup_;
    QPlainTextEdit* first_;
    QPlainTextEdit* second_;
    QComboBox* direction_;
    QTableWidget* grid_;
    QLabel* message_;
};

}  // namespace vantorel::ui
