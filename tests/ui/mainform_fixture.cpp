// SPDX-License-Identifier: MIT
#include "mainform_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include "ui/updown.h"

namespace vantorel::ui::test {

namespace {
// A modal box that stays this long was opened by a test that nobody answers.
constexpr int kWatchdogTickMs = 50;
// Twenty ticks of 50 ms give a box about one second after it is first seen.
constexpr int kWatchdogTicks = 20;
}  // namespace

// QTest calls this before each test function. The watchdog's timer also fires inside the event
// loop of a modal box, so a box nobody answers cannot block the run for good.
void MainformFixture::init() {
    form_ = std::make_unique<Mainform>();
    form_->Load();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));

    strayDialogs_.clear();
    watchdog_ = new QTimer(this);
    watchdog_->setInterval(kWatchdogTickMs);
    connect(watchdog_, &QTimer::timeout, this, &MainformFixture::CloseStrayDialog);
    watchdog_->start();
}

void MainformFixture::CloseStrayDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    // A new modal window restarts the count. As a QPointer, modalSeen_ turns null when its window
    // dies, so a later one at the same address is not taken for it.
    if (modal != modalSeen_) {
        modalSeen_ = modal;
        modalTicks_ = 0;
        return;
    }
    if (modal == nullptr || ++modalTicks_ < kWatchdogTicks) return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    // A message box is reported by its text, other dialogs by their title; cleanup then fails the
    // test with that.
    strayDialogs_ << (box != nullptr ? box->text() : modal->windowTitle());
    modal->close();
}

void MainformFixture::cleanup() {
    delete watchdog_;
    watchdog_ = nullptr;
    // Results and details windows may stay open, since they go with the main window; other visible
    // windows are reported and closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool ours = window == form_.get() || window->objectName() == "Damageform" ||
                          window->objectName() == "DetailsForm";
        if (window->isVisible() && !ours) {
            strayDialogs_ << window->windowTitle();
            window->close();
        }
    }
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked last, because a failing QVERIFY2 returns and would skip the teardown above.
    QVERIFY2(strayDialogs_.isEmpty(),
             qPrintable("a dialog was left open: " + strayDialogs_.join(" | ")));
}

void MainformFixture::Choose(const QString& list, const QString& entry) {
    auto* combo = Find<QComboBox>(list);
    QVERIFY(combo != nullptr);
    const int index = combo->findText(entry, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(entry));
    // Emits no activated() signal, and nothing changes if the entry is already current.
    combo->setCurrentIndex(index);
}

void MainformFixture::Type(const QString& box, const QString& text) {
    auto* edit = Find<QLineEdit>(box);
    QVERIFY(edit != nullptr);
    // The old text is deleted by key even when the new one is empty, so "" clears the box.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void MainformFixture::Click(const QString& button) {
    auto* target = Find<QAbstractButton>(button);
    QVERIFY(target != nullptr);
    QTest::mouseClick(target, Qt::LeftButton);
}

void MainformFixture::ClickArrow(const QString& spinner, bool up, int times) {
    auto* arrows = Find<UpDown>(spinner);
    QVERIFY(arrows != nullptr);
    // Aims at the middle of the upper or lower half: at height 40, y is 10 for up and 30 for down.
    const QPoint arrow(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4);
    for (int i = 0; i < times; ++i) QTest::mouseClick(arrows, Qt::LeftButton, {}, arrow);
}

QString MainformFixture::Text(const QString& box) const {
    if (const auto* edit = Find<QLineEdit>(box)) return edit->text();
    return QStringLiteral("<missing>");
}

void MainformFixture::Enter(const Battle& battle) {
    Choose("attpokecombo", battle.Attacker);
    Choose("Combo7", battle.Defender);
    Choose("attcomb", battle.Skill);
    // An empty second move does not clear an earlier choice in Combo4.
    if (!battle.Skill2.isEmpty()) Choose("Combo4", battle.Skill2);
    Choose("Combo2", battle.Item);
    const QStringList attacker = {"Text1", "Text2", "Text3", "Text5", "Text12"};
    const QStringList defender = {"Text30", "Text25", "Text24", "Text21"};
    // Boxes are typed after the choices, so their text has the last word. A list that is too short
    // clears the remaining boxes.
    for (int i = 0; i < attacker.size(); ++i) Type(attacker[i], battle.AttackerBoxes.value(i));
    for (int i = 0; i < defender.size(); ++i) Type(defender[i], battle.DefenderBoxes.value(i));
}

QWidget* MainformFixture::Results() const {
    // A closed window lingers until its deferred deletion.
    for (auto* window : form_->findChildren<QDialog*>("Damageform")) {
        if (window->isVisible()) return window;
    }
    return nullptr;
}

QStringList MainformFixture::ResultLabels() const {
    QStringList texts;
    const QWidget* window = Results();
    // Without a window the list still has 37 entries, each "<missing>", so a comparison fails
    // readably.
    for (int i = 0; i < 37; ++i) {
        const auto* label = window != nullptr
                                ? window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i))
                                : nullptr;
        texts << (label != nullptr ? label->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

}  // namespace vantorel::ui::test
