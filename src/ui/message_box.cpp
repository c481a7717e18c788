// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include <QMessageBox>

#include "ui/app_title.h"
#include "ui/qt_text.h"

namespace vantorel::ui {

// Turns an engine text into a box's text with one kind of line break.
void ShowMessage(QWidget* parent, std::string_view text) {
    QString lines = ToQString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppTitle), lines, QMessageBox::Ok,
                    parent);
    // Qt would otherwise guess the format, and render a text that looks like HTML.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vantorel::ui
