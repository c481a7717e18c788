// SPDX-License-Identifier: MIT
#pragma once
// SetDialog: one side's set as team-export text, to read, copy, or replace by a pasted set and
// apply to the side.

#include <QDialog>
#include <functional>
#include <string_view>

#include "vantorel/form.h"

class QLabel;
class QPlainTextEdit;

namespace vantorel::ui {

class SetDialog : public QDialog {
    Q_OBJECT

public:
    // Applies a text to the side and answers what that did; nothing changes on an error.
    using Apply = std::function<SetOutcome(std::string_view text)>;

    // Modal to `owner`; deletes itself when closed. Shows `current` and its notes. "Apply"
    // (or Ctrl+Return) closes it once the text applied; an error keeps it open, saying why.
    SetDialog(QWidget* owner, const QString& title, const SideSetText& current, Apply apply);

    QString Text() const;
    QString Message() const;

private:
    void ApplyText();
    void ShowMessage(const std::string& error, const std::vector<std::string>& notes);

    Apply apply_;
    QPlainTextEdit* text_;
    QLabel* message_;
};

}  // namespace vantorel::ui
