// SPDX-License-Identifier: MIT
#include "message_box_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace vantorel::ui::test {

// Watches from a timer, because a modal box blocks `action` while its nested event loop still
// delivers timeouts, and copies the box's contents before closing it.
SeenMessage AnswerMessageBox(const std::function<void()>& action) {
    SeenMessage seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen.Shown) return;
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Buttons = box->standardButtons();
        seen.ButtonCount = static_cast<int>(box->buttons().size());
        // A box without an OK button is rejected instead, so that `action` can return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

}  // namespace vantorel::ui::test
