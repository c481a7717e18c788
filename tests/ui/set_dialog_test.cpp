// SPDX-License-Identifier: MIT
// The "Sets" menu and its dialog: a set pasted and applied fills a side; an error or "Cancel"
// changes nothing.

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "mainform_fixture.h"
#include "test_suites.h"

namespace vantorel::ui::test {

// Drives the set dialog as a user would: a shortcut opens it, text goes into its box, a button or
// key answers it, and the main window's boxes are then read back. Open finds the dialog as a child
// of the form by object name, and the other helpers work on the pointer it returns, which is good
// just until the dialog closes. Closing takes effect through the event loop, so the test that
// opens the dialog again waits for the earlier one to go; otherwise Open could find the old one.
class SetDialogTest : public MainformFixture {
    Q_OBJECT

private slots:
    void menuFollowsFileWithItsTwoEntries();
    void applyFillsTheAttackerAndTheDialogShowsTheSetAgain();
    void applyFillsTheDefenderWithDittosMetalPowder();
    void anErrorChangesNothing();
    void cancelChangesNothing();
    void copyPutsTheTextOnTheClipboard();

private:
    // Opens the side's dialog by its shortcut and answers it.
    QDialog* Open(int key);
    QPlainTextEdit* SetText(QDialog* dialog) const;
    QString Message(QDialog* dialog) const;
    void Press(QDialog* dialog, const char* button);
    QStringList Boxes(const QStringList& names) const;
};

namespace {

// Holds input that comes back changed: IVs of 26 return as 27, the gender is dropped, and Swords
// Dance finds no place among the attacking moves.
const QString kMarowak = QStringLiteral(
    "Nickname (Marowak) (M) @ Thick Club\n"
    "Level: 74\n"
    "Happiness: 0\n"
    "EVs: 252 HP / 252 Atk / 252 Def / 252 Spe / 252 SpA\n"
    "IVs: 26 Atk / 26 Def\n"
    "- Earthquake\n"
    "- Hidden Power [Bug]\n"
    "- Frustration\n"
    "- Swords Dance\n");

// Species, level, four stats, two moves, item and happiness, in the order of the expected list
// further down; moving a name here means moving its value there.
const QStringList kAttackerBoxes = {"attpokecombo", "Text1", "Text2", "Text3", "Text5",
                                    "Text12",       "attcomb", "Combo4", "Combo2", "Text27"};
const QStringList kDefenderBoxes = {"Combo7", "Text28", "Text30", "Text25", "Text24", "Text21"};

}  // namespace

// Makes the main window active first, since Qt matches a window's shortcut just while that window
// is active. The dialog is looked up as soon as the key click returns, so it must open without
// blocking the caller. Gives null, with a warning, when none is found; callers check before use.
QDialog* SetDialogTest::Open(int key) {
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    auto* dialog = form_->findChild<QDialog*>(QStringLiteral("SetDialog"));
    if (dialog == nullptr) qWarning("no SetDialog opened");
    return dialog;
}

QPlainTextEdit* SetDialogTest::SetText(QDialog* dialog) const {
    return dialog->findChild<QPlainTextEdit*>(QStringLiteral("SetText"));
}

QString SetDialogTest::Message(QDialog* dialog) const {
    return dialog->findChild<QLabel*>(QStringLiteral("SetMessage"))->text();
}

// A missing button is recorded as a failure, but QVERIFY2 returns from this helper alone and the
// calling test goes on.
void SetDialogTest::Press(QDialog* dialog, const char* button) {
    auto* target = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(target != nullptr, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

// Asks for a combo box first and falls back on Text, so one list can mix both kinds. The texts
// come back in the order of the names.
QStringList SetDialogTest::Boxes(const QStringList& names) const {
    QStringList texts;
    for (const QString& name : names) {
        const auto* list = form_->findChild<QComboBox*>(name);
        texts << (list != nullptr ? list->currentText() : Text(name));
    }
    return texts;
}

void SetDialogTest::menuFollowsFileWithItsTwoEntries() {
    const QList<QAction*> menus = form_->menuBar()->actions();
    QVERIFY(menus.size() >= 2);
    QCOMPARE(menus[0]->menu()->objectName(), QString("File"));
    QCOMPARE(menus[1]->text(), QString("&Sets"));
    const QList<QAction*> entries = menus[1]->menu()->actions();
    QVERIFY(entries.size() >= 2);
    QCOMPARE(entries[0]->text(), QString::fromUtf8("&Attacker's Set\u2026"));
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    QCOMPARE(entries[1]->text(), QString::fromUtf8("De&fender's Set\u2026"));
    QCOMPARE(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
}

void SetDialogTest::applyFillsTheAttackerAndTheDialogShowsTheSetAgain() {
    QDialog* dialog = Open(Qt::Key_1);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("Attacker's Set"));
    QCOMPARE(SetText(dialog)->toPlainText(), QString());  // no species chosen yet
    SetText(dialog)->setPlainText(kMarowak);
    Press(dialog, "SetApply");  // applies and closes
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("SetDialog")) == nullptr);
    // 241 is HP at level 74: (60 + 15) * 2 + 63 = 213, of which 74% is 157, and 74 + 10 more make
    // 241.
    QCOMPARE(Boxes(kAttackerBoxes),
             QStringList({"Marowak", "74", "241", "189", "147", "147", "Earthquake", "HP Bug",
                          "Thick Club", "0"}));

    // Opened again, it shows the remembered set, normalised, with what applying it noted.
    dialog = Open(Qt::Key_1);
    QVERIFY(dialog != nullptr);
    QVERIFY(SetText(dialog)->toPlainText().startsWith("Nickname (Marowak) @ Thick Club\nLevel: 74\n"));
    // 26 and 27 both halve to 13, the generation 2 value, which is written back as 2 * 13 + 1 =
    // 27.
    QVERIFY(SetText(dialog)->toPlainText().contains("IVs: 27 Atk / 27 Def\n"));
    QCOMPARE(Message(dialog), QString("Swords Dance: not a damaging move here"));
    Press(dialog, "SetCancel");
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("SetDialog")) == nullptr);

    // "Max Stat" forgets it: the text is then the boxes' own, with a note.
    Click("Command7");
    dialog = Open(Qt::Key_1);
    QVERIFY(dialog != nullptr);
    // What the boxes have no place for is gone, the nickname and Swords Dance, while HP Bug turns
    // back into Hidden Power [Bug].
    QCOMPARE(SetText(dialog)->toPlainText(),
             QString("Marowak @ Thick Club\nLevel: 74\nHappiness: 0\nIVs: 27 Atk / 27 Def\n"
                     "- Earthquake\n- Hidden Power [Bug]\n"));
    QVERIFY(Message(dialog).contains("not a set's"));
    Press(dialog, "SetCancel");
}

void SetDialogTest::applyFillsTheDefenderWithDittosMetalPowder() {
    QDialog* dialog = Open(Qt::Key_2);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("Defender's Set"));
    SetText(dialog)->setPlainText("Ditto @ Metal Powder\nLevel: 50\n- Transform\n");
    // Ctrl+Return applies from the text box, where Return starts a new line.
    QApplication::setActiveWindow(dialog);
    QTest::keyClick(SetText(dialog), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("SetDialog")) == nullptr);
    // The set names no IVs or EVs, and the stats come out at their highest: (48 + 15) * 2 + 63 =
    // 189, half of it 94; plus 5 is 99, plus 50 + 10 is 154 HP.
    QCOMPARE(Boxes(kDefenderBoxes), QStringList({"Ditto", "50", "154", "99", "99", "99"}));
    QVERIFY(Find<QAbstractButton>("Check4")->isChecked());
}

void SetDialogTest::anErrorChangesNothing() {
    Choose("attpokecombo", "Pikachu");
    Type("Text3", "90");
    const QStringList before = Boxes(kAttackerBoxes);
    QDialog* dialog = Open(Qt::Key_1);
    QVERIFY(dialog != nullptr);
    QCOMPARE(SetText(dialog)->toPlainText(), QString("Pikachu\n"));
    // The first three lines are good and the fault is in the fourth: a reader that applied lines
    // as it went would leave 50 in Text1.
    SetText(dialog)->setPlainText("Pikachu\nLevel: 50\nHappiness: 0\nIVs: 32 Atk\n");
    Press(dialog, "SetApply");
    QCOMPARE(Message(dialog), QString("line 4: IVs: 32 is above 31"));
    QCOMPARE(Boxes(kAttackerBoxes), before);
    QVERIFY(dialog->isVisible());  // open, to mend the text
    QApplication::setActiveWindow(dialog);
    QTest::keyClick(SetText(dialog), Qt::Key_Enter, Qt::ControlModifier);
    QCOMPARE(Message(dialog), QString("line 4: IVs: 32 is above 31"));
    QVERIFY(dialog->isVisible());
    Press(dialog, "SetCancel");
}

void SetDialogTest::cancelChangesNothing() {
    const QStringList before = Boxes(kAttackerBoxes);
    QDialog* dialog = Open(Qt::Key_1);
    QVERIFY(dialog != nullptr);
    SetText(dialog)->setPlainText(kMarowak);
    Press(dialog, "SetCancel");
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("SetDialog")) == nullptr);
    QCOMPARE(Boxes(kAttackerBoxes), before);
}

void SetDialogTest::copyPutsTheTextOnTheClipboard() {
    QGuiApplication::clipboard()->clear();
    QDialog* dialog = Open(Qt::Key_2);
    QVERIFY(dialog != nullptr);
    SetText(dialog)->setPlainText("Snorlax @ Leftovers\n");
    QCOMPARE(dialog->findChild<QPushButton*>("SetCopy")->text(), QString("Copy Set"));
    Press(dialog, "SetCopy");
    // The box's text goes out as typed, without being applied or normalised first.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Snorlax @ Leftovers\n"));
    Press(dialog, "SetCancel");
}

int RunSetDialogTests(int argc, char* argv[]) {
    SetDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace vantorel::ui::test

#include "set_dialog_test.moc"
