// SPDX-License-Identifier: MIT
// Start-up: the main window, loaded and shown; the program ends with its last window.

#include <QApplication>
#include <QCoreApplication>

#include "app/command_line.h"
#include "vantorel/ui/after_first_paint.h"
#include "vantorel/ui/app_title.h"
#include "vantorel/ui/last_window_watch.h"
#include "vantorel/ui/mainform.h"
#include "vantorel/ui/overflow_icon.h"
#include "vantorel/ui/program_icon.h"
#include "vantorel/version.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QString::fromUtf8(vantorel::ui::kAppTitle));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(vantorel::kVersion));
    // Help and version need no display: they work on a bare terminal and in the build.
    if (vantorel::app::AsksOnlyForHelpOrVersion(argc, argv)) {
        const QCoreApplication textOnly(argc, argv);
        vantorel::app::ReadCommandLine(textOnly);
    }
    QApplication app(argc, argv);
    vantorel::app::ReadCommandLine(app);
    vantorel::ui::DeferOverflowIcons();

    QApplication::setQuitOnLastWindowClosed(false);
    vantorel::ui::LastWindowWatch watch;
    QObject::connect(&watch, &vantorel::ui::LastWindowWatch::LastWindowClosed, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);

    vantorel::ui::Mainform mainform;
    mainform.Load();
    // Every window's icon, message boxes' included; it need not delay the first picture.
    vantorel::ui::AfterFirstPaint(mainform, [] {
        QApplication::setWindowIcon(vantorel::ui::ProgramIcon());
    });
    mainform.show();
    return QApplication::exec();
}
