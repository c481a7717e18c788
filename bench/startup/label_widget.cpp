// SPDX-License-Identifier: MIT
// A second yardstick for start-up: a window with one line of text, which is the least that
// brings up the font system (fontconfig's configuration and the list of installed fonts), a cost
// the bare widget never pays.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Attacking Pokemon"));
    window.show();
    return QApplication::exec();
}
