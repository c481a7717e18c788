// SPDX-License-Identifier: MIT
// The desktop program's two waits that a user notices, on the offscreen platform: from start-up
// to the shown, loaded main window, and from a click on "Calculate Damage" to the filled
// results window. Run by hand: bench/ui_bench [QtTest options, e.g. -iterations 200].

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include "vantorel/ui/mainform.h"

namespace {

using vantorel::ui::Mainform;

// The offscreen platform warns about every raise() and size hint; QtTest would print each.
QtMessageHandler nextHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    nextHandler(type, context, message);
}
void QuietenOffscreenWarnings() {
    nextHandler = qInstallMessageHandler(QuietHandler);
}

// What main does before the user can act.
void StartUp(Mainform& form) {
    form.Load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) qFatal("the main window was not shown");
}

QDialog* Results(const Mainform& form) {
    auto* window = form.findChild<QDialog*>(QStringLiteral("Damageform"));
    return window != nullptr && window->isVisible() ? window : nullptr;
}

// Two moves with conditions, both sides filled by "Max Stat".
void EnterBattle(Mainform& form) {
    const auto choose = [&](const char* list, const char* entry) {
        auto* combo = form.findChild<QComboBox*>(QString::fromLatin1(list));
        combo->setCurrentIndex(combo->findText(QString::fromLatin1(entry)));
    };
    choose("attpokecombo", "Typhlosion");
    choose("Combo7", "Magneton");
    choose("attcomb", "Fire Blast");
    choose("Combo4", "Rollout");
    choose("Combo2", "Charcoal");
    choose("Combo3", "Sunny Day");
    for (const char* button : {"Command7", "Command8", "Check1", "Check5", "Check7"}) {
        QTest::mouseClick(form.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
}

void ClickCalculate(Mainform& form) {
    QTest::mouseClick(form.findChild<QAbstractButton*>(QStringLiteral("Command5")), Qt::LeftButton);
}

void CloseResults(Mainform& form) {
    if (QDialog* window = Results(form)) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class UiBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietenOffscreenWarnings(); }

    // Every start-up after the first in the process: the toolkit is warm.
    void StartupToShownMainform() {
        QBENCHMARK {
            Mainform form;
            StartUp(form);
        }
    }

    // The results window already open: the click fills it again.
    void ClickToRefilledResults() {
        Mainform form;
        StartUp(form);
        EnterBattle(form);
        ClickCalculate(form);
        QVERIFY(Results(form) != nullptr);
        QBENCHMARK {
            ClickCalculate(form);
        }
        QVERIFY(!Results(form)->findChild<QLabel*>(QStringLiteral("Label1_11"))->text().isEmpty());
    }

    // The results window closed: the click creates, fills and shows it. Only the click and the
    // showing are timed, not the closing in between.
    void ClickToOpenedResults() {
        Mainform form;
        StartUp(form);
        EnterBattle(form);
        constexpr int kClicks = 200;
        qint64 nanoseconds = 0;
        for (int i = 0; i < kClicks; ++i) {
            QElapsedTimer clock;
            clock.start();
            ClickCalculate(form);
            QDialog* window = Results(form);
            QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
            nanoseconds += clock.nsecsElapsed();
            CloseResults(form);
        }
        const double milliseconds = static_cast<double>(nanoseconds) / kClicks / 1e6;
        qInfo("click to opened results: %.3f ms", milliseconds);
        QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
    }

    // Ctrl+3 to the table against every defender shown: both moves on the whole roster, the
    // window created, filled and exposed.
    void ShortcutToOpenedSweep() {
        Mainform form;
        StartUp(form);
        EnterBattle(form);
        constexpr int kOpenings = 20;
        qint64 nanoseconds = 0;
        for (int i = 0; i < kOpenings; ++i) {
            QElapsedTimer clock;
            clock.start();
            form.findChild<QAction*>(QStringLiteral("AgainstEveryDefender"))->trigger();
            auto* window = form.findChild<QDialog*>(QStringLiteral("SweepForm"));
            QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
            nanoseconds += clock.nsecsElapsed();
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double milliseconds = static_cast<double>(nanoseconds) / kOpenings / 1e6;
        qInfo("shortcut to opened table against every defender: %.3f ms", milliseconds);
        QTest::setBenchmarkResult(milliseconds, QTest::WalltimeMilliseconds);
    }
};

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QuietenOffscreenWarnings();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        // The first start-up of the process, as the program's main does it.
        Mainform form;
        StartUp(form);
        qInfo("main to shown, loaded Mainform (first in the process): %.1f ms",
              static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
    }
    UiBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "ui_bench.moc"
