// SPDX-License-Identifier: MIT
#pragma once
// AttackerSweepForm: the main window's defender against every attacker of the roster (with
// each move it can learn) or of a pasted team, ranked; filled from the main window's form
// when it opens and on "Refresh".

#include <QDialog>
#include <functional>

#include "vantorel/attacker_table.h"
#include "vantorel/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace vantorel::ui {

class SweepModel;
class SweepProxy;

class AttackerSweepForm : public QDialog {
    Q_OBJECT

public:
    // `currentForm` answers the main window's form as its controls hold it at that moment.
    AttackerSweepForm(QWidget* owner, std::function<Form()> currentForm);

    // Runs the table again from the main window's form as it is now.
    void Refresh();

    // "Copy": the caption, the headers and the rows as shown, tab-separated; "Save as CSV…":
    // the rows as shown.
    QString CopyText() const;
    QString CsvText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The rows the model holds: every row, or each attacker's best by the sort column.
    void ShowRows();
    void UpdateTeamBox();

    std::function<Form()> currentForm_;
    AttackerTable table_;
    SweepModel* model_;
    SweepProxy* proxy_;
    QTableView* view_;
    QLineEdit* filter_;
    QComboBox* source_;
    QPlainTextEdit* team_;
    QCheckBox* best_;
    QLabel* message_;
};

}  // namespace vantorel::ui
