// SPDX-License-Identifier: MIT
// The "Turns" menu and its dialog: what acts on the defender between uses, applied to the form;
// a bad value or "Cancel" changes nothing.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "mainform_fixture.h"
#include "test_suites.h"

namespace vantorel::ui::test {

// Drives the form's Turns menu and dialog as a user would, with key presses and mouse clicks, and
// reads the results back from the widgets. Qt Test runs the private slots as test functions, while
// Open, In and Press sit outside them as helpers. A typical slot opens the dialog, sets widgets by
// object name, presses a button, waits until the dialog is gone and opens it again. What the
// second dialog shows is the evidence of what the form kept.
class TurnsDialogTest : public MainformFixture {
    Q_OBJECT

private slots:
    void menuFollowsSetupWithItsEntry();
    void applyWritesTheChoicesAndTheDialogShowsThemAgain();
    void aBadValueKeepsTheDialogOpenAndChangesNothing();
    void cancelChangesNothing();

private:
    QDialog* Open();
    // Null when no descendant has both this object name and this type, so a combo box's name asked
    // for as a QCheckBox finds nothing.
    template <typename Widget>
    Widget* In(QDialog* dialog, const char* name) const {
        return dialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    void Press(QDialog* dialog, const char* button);
};

QDialog* TurnsDialogTest::Open() {
    // Qt delivers a shortcut only within the active window, so without this Ctrl+T could go
    // unanswered.
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_T, Qt::ControlModifier);
    auto* dialog = form_->findChild<QDialog*>(QStringLiteral("TurnsDialog"));
    // Only warns and returns null; the caller's own QVERIFY has to stop the test before the
    // pointer is used.
    if (dialog == nullptr) qWarning("no TurnsDialog opened");
    return dialog;
}

void TurnsDialogTest::Press(QDialog* dialog, const char* button) {
    auto* target = In<QPushButton>(dialog, button);
    // A failure here returns from Press alone: the test is marked failed, but the calling slot
    // runs on.
    QVERIFY2(target != nullptr, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

void TurnsDialogTest::menuFollowsSetupWithItsEntry() {
    const QList<QAction*> menus = form_->menuBar()->actions();
    // Stays -1 if no menu matches, which the check after the loop turns into a failure before
    // setup + 1 is used as an index.
    qsizetype setup = -1;
    for (qsizetype i = 0; i < menus.size(); ++i)
        if (menus[i]->text() == QString("Se&tup")) setup = i;
    QVERIFY(setup >= 0 && setup + 1 < menus.size());
    QCOMPARE(menus[setup + 1]->text(), QString("T&urns"));
    const QList<QAction*> entries = menus[setup + 1]->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0]->text(), QString::fromUtf8("&Between Uses\u2026"));
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
}

void TurnsDialogTest::applyWritesTheChoicesAndTheDialogShowsThemAgain() {
    QDialog* dialog = Open();
    QVERIFY(dialog != nullptr);
    // These lookups come first because the steps below dereference the results without testing
    // them.
    for (const char* name : {"TurnsItem", "TurnsStatus"}) QVERIFY(In<QComboBox>(dialog, name));
    for (const char* name : {"TurnsLeechSeed", "TurnsSandstorm", "TurnsSpikes", "TurnsDefenderFirst"})
        QVERIFY(In<QCheckBox>(dialog, name));
    QVERIFY(In<QLabel>(dialog, "TurnsMessage"));
    QCOMPARE(In<QComboBox>(dialog, "TurnsItem")->currentText(), QString("None"));
    QVERIFY(In<QComboBox>(dialog, "TurnsItem")->findText("Bright Powder") >= 0);
    QCOMPARE(In<QComboBox>(dialog, "TurnsStatus")->count(), 4);
    In<QComboBox>(dialog, "TurnsItem")->setCurrentText("Leftovers");
    In<QComboBox>(dialog, "TurnsStatus")->setCurrentText("Toxic");
    In<QCheckBox>(dialog, "TurnsSandstorm")->setChecked(true);
    In<QCheckBox>(dialog, "TurnsDefenderFirst")->setChecked(true);
    In<QLineEdit>(dialog, "TurnsHP")->setText("300");
    Press(dialog, "TurnsApply");
    // Polls while events run, since a closed dialog may be deleted only later. Opening again too
    // early could find the old one; once this passes, the old pointer must not be used.
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("TurnsDialog")) == nullptr);

    dialog = Open();
    QVERIFY(dialog != nullptr);
    QCOMPARE(In<QComboBox>(dialog, "TurnsItem")->currentText(), QString("Leftovers"));
    QCOMPARE(In<QComboBox>(dialog, "TurnsStatus")->currentText(), QString("Toxic"));
    QVERIFY(In<QCheckBox>(dialog, "TurnsSandstorm")->isChecked());
    // Left unticked above, so this catches an apply that ticks more than was chosen.
    QVERIFY(!In<QCheckBox>(dialog, "TurnsSpikes")->isChecked());
    QVERIFY(In<QCheckBox>(dialog, "TurnsDefenderFirst")->isChecked());
    QCOMPARE(In<QLineEdit>(dialog, "TurnsHP")->text(), QString("300"));
    Press(dialog, "TurnsCancel");
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("TurnsDialog")) == nullptr);
}

void TurnsDialogTest::aBadValueKeepsTheDialogOpenAndChangesNothing() {
    QDialog* dialog = Open();
    QVERIFY(dialog != nullptr);
    // A valid choice beside the bad HP: if Apply wrote fields before checking them all, Burn would
    // show up on reopening instead of None.
    In<QComboBox>(dialog, "TurnsStatus")->setCurrentText("Burn");
    // Just below the accepted range of 1 to 32767.
    In<QLineEdit>(dialog, "TurnsHP")->setText("0");
    Press(dialog, "TurnsApply");
    QVERIFY(form_->findChild<QDialog*>(QStringLiteral("TurnsDialog")) != nullptr);
    QCOMPARE(In<QLabel>(dialog, "TurnsMessage")->text(),
             QString("Please enter a number from 1 to 32767 for the defender's HP before the "
                     "first use."));
    Press(dialog, "TurnsCancel");
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("TurnsDialog")) == nullptr);
    // One weather at a time.
    Choose("Combo3", "Rain Dance");
    dialog = Open();
    QVERIFY(dialog != nullptr);
    QCOMPARE(In<QComboBox>(dialog, "TurnsStatus")->currentText(), QString("None"));
    // Clashes with the Rain Dance already chosen on the form, so Apply has to weigh the dialog's
    // choices against the form's weather.
    In<QCheckBox>(dialog, "TurnsSandstorm")->setChecked(true);
    Press(dialog, "TurnsApply");
    QCOMPARE(In<QLabel>(dialog, "TurnsMessage")->text(),
             QString("Please choose either the sandstorm or a weather: the games have one "
                     "weather at a time."));
    Press(dialog, "TurnsCancel");
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("TurnsDialog")) == nullptr);
}

void TurnsDialogTest::cancelChangesNothing() {
    QDialog* dialog = Open();
    QVERIFY(dialog != nullptr);
    In<QCheckBox>(dialog, "TurnsSpikes")->setChecked(true);
    Press(dialog, "TurnsCancel");
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("TurnsDialog")) == nullptr);
    dialog = Open();
    QVERIFY(dialog != nullptr);
    QVERIFY(!In<QCheckBox>(dialog, "TurnsSpikes")->isChecked());
    Press(dialog, "TurnsCancel");
}

int RunTurnsDialogTests(int argc, char* argv[]) {
    TurnsDialogTest test;
    // Zero when no test failed, otherwise nonzero.
    return QTest::qExec(&test, argc, argv);
}

}  // namespace vantorel::ui::test

#include "turns_dialog_test.moc"
