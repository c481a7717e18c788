// SPDX-License-Identifier: MIT
#pragma once
// SweepForm: the attacker's moves against every defender of the roster, or of a pasted team,
// ranked; filled from the main window's form when it opens and on "Refresh".

#include <QDialog>
#include <functional>
#include <string>

#include "vantorel/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace vantorel::ui {

class SweepModel;
class SweepProxy;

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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CopyToClipboard() const;
    void SaveAsCsv();
    void UpdateTeamBox();
    void FitWidthToColumns();

    std::function<Form()> currentForm_;
    std::string caption_;
    SweepModel* model_;
    SweepProxy* proxy_;
    QTableView* table_;
    QLineEdit* filter_;
    QComboBox* source_;
    QPlainTextEdit* team_;
    QLabel* message_;
};

}  // namespace vantorel::ui
