// SPDX-License-Identifier: MIT
#pragma once
// SweepForm: the attacker's moves against every defender of the roster, or of a pasted team,
// ranked; filled from the main window's form when it opens and on "Refresh". The table against
// every attacker (AttackerSweepForm) is the same window the other way.

#include <QDialog>
#include <QString>
#include <functional>
#include <string_view>

#include "vantorel/form.h"
#include "vantorel/sweep_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace vantorel::ui {

class SweepModel;
class SweepProxy;

// What tells the two tables' windows apart: their names and texts, and the engine's call.
struct SweepWindowKind {
    QString Name;         // the prefix of every object name: "Sweep", "AttackerSweep"
    QString Title;
    QString TableName;    // the table's accessible name
    QString FilterHint;   // "Defender or move contains…"
    QString SourceLabel;  // "&Against:"
    QString SourceName;   // the source list's accessible name
    bool BestOnly;        // a "Best move only" box
    // The width beside the columns: the frame's and scroll bar's as measured, or a fixed one.
    int FixedMargin;      // 0: measured
    SweepTable (*Run)(const Form& form, TableSource source, std::string_view team);
};

class SweepForm : public QDialog {
    Q_OBJECT

public:
    // `currentForm` answers the main window's form as its controls hold it at that moment.
    SweepForm(QWidget* owner, std::function<Form()> currentForm);

    // Runs the table again from the main window's form as it is now.
    void Refresh();

    // What "Copy" puts on the clipboard: the caption, the headers and the rows as shown
    // (filtered and sorted), tab-separated.
    QString CopyText() const;
    // What "Save as CSV…" writes: the rows as shown.
    QString CsvText() const;

protected:
    SweepForm(QWidget* owner, std::function<Form()> currentForm, const SweepWindowKind& kind);
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The rows the model holds: every row, or each attacker's best by the sort column.
    void ShowRows();
    void CopyToClipboard() const;
    void UpdateTeamBox();
    void FitWidthToColumns();

    const SweepWindowKind& kind_;
    std::function<Form()> currentForm_;
    SweepTable table_;
    SweepModel* model_;
    SweepProxy* proxy_;
    QTableView* view_;
    QLineEdit* filter_;
    QComboBox* source_;
    QPlainTextEdit* team_;
    QCheckBox* best_ = nullptr;
    QLabel* message_;
};

}  // namespace vantorel::ui
