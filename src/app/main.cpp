// Start-up: the main window, loaded and shown; the program ends with its last window.

#include <QApplication>

#include "ui/app_title.h"
#include "ui/last_window_watch.h"
#include "ui/mainform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(vantorel::ui::kAppTitle));

    QApplication::setQuitOnLastWindowClosed(false);
    vantorel::ui::LastWindowWatch watch;
    QObject::connect(&watch, &vantorel::ui::LastWindowWatch::LastWindowClosed, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);

    vantorel::ui::Mainform mainform;
    mainform.Load();
    mainform.show();
    return QApplication::exec();
}
