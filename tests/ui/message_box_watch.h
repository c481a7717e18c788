// SPDX-License-Identifier: MIT
#pragma once
// Reads and closes the modal message box that an action opens, as a user would.

#include <QMessageBox>
#include <QString>
#include <functional>

namespace vantorel::ui::test {

struct SeenMessage {
    bool Shown = false;
    QString Title;
    QString Text;
    QMessageBox::StandardButtons Buttons;
    int ButtonCount = 0;
};

// Runs `action`; while it runs, the first modal message box that appears is read and
// answered with its OK button. Answers what was seen (Shown false when no box appeared).
SeenMessage AnswerMessageBox(const std::function<void()>& action);

}  // namespace vantorel::ui::test
