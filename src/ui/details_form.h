// SPDX-License-Identifier: MIT
#pragma once
// DetailsForm: the results' rolls, knock-out chances and description lines as text to read,
// select and copy, for the keyboard and screen readers as for the mouse.

#include <QDialog>
#include <QPointer>
#include <string>

class QPlainTextEdit;

namespace vantorel::ui {

class DetailsForm : public QDialog {
    Q_OBJECT

public:
    // A window of its own above `owner`, without modality; it deletes itself when closed.
    explicit DetailsForm(QWidget* owner);

    // The text to show (the report module's), replacing what was shown.
    void Show(const std::string& text);
    QString Text() const;

private:
    QPlainTextEdit* text_;
};

// Brings `window` to the front, first opening it above `owner` with `text` when there is none.
void OpenDetailsWindow(QPointer<DetailsForm>& window, QWidget& owner, const std::string& text);

}  // namespace vantorel::ui
