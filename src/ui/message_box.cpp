// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QMessageBox>

#include "vantorel/ui/app_title.h"
#include "ui/qt_text.h"
#include "vantorel/refusal.h"

namespace vantorel::ui {

// Brings the line breaks to one form and runs a modal box in plain-text format, so that markup
// characters in a message appear as they are.
void ShowMessage(QWidget* parent, std::string_view text) {
    const QString lines = ToQString(JoinedLines(text, "\n"));
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppTitle), lines, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vantorel::ui
