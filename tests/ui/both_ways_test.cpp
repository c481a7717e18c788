// SPDX-License-Identifier: MIT
// The windows of the other direction: against every attacker (Ctrl+4) and team against team
// (Ctrl+5), filled from the main window's form, fitting the screen; a grid's cell opens its
// pairing in the main window.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "mainform_fixture.h"
#include "test_suites.h"
#include "vantorel/attacker_table.h"
#include "vantorel/matchup.h"

namespace vantorel::ui::test {

// Opens two windows through the main window's actions and holds what they show against the
// engine's results for the same input. Open triggers an action and finds its dialog,
// ExpectOnScreen checks the fit, and each slot then fills the dialog by objectName and compares
// its table or grid with what AgainstEveryAttacker or TeamAgainstTeam returns. Data passes both
// ways: the attackers' window takes its defender from the main form, and activating a grid cell
// writes a pairing back into it. The Form given to the engine must therefore match the state of
// the main window.
class BothWaysTest : public MainformFixture {
    Q_OBJECT

private slots:
    void attackersWindowShowsTheEnginesTable();
    void matchupGridOpensItsPairing();

private:
    QDialog* Open(const QString& action, const QString& window);
    void ExpectOnScreen(const QWidget& window);
};

namespace {

// Two sets parted by a blank line, the first with two moves and the second with one. Chikorita is
// not in RBY, which gives the grid a pairing without RBY numbers.
constexpr std::string_view kFirst =
    "Tauros\n- Body Slam\n- Earthquake\n\nChikorita\n- Razor Leaf\n";
// Golem carries an item, so the plain header "Golem" checked below shows that the item is left out
// of it.
constexpr std::string_view kSecond = "Gengar\n- Thunderbolt\n\nGolem @ Leftovers\n- Earthquake\n";

// Does on the engine's side what the test does in the window: Snorlax chosen in Combo7, then
// Command8 clicked. Both must reach the same state, or the two tables would differ.
Form SnorlaxForm() {
    Form form;
    form.Set(Field::DefendPokemon, "Snorlax");
    form.MaxStat(Side::Defender);
    return form;
}

}  // namespace

// Returns null when the action is missing, when the dialog does not exist after the trigger, or
// when it is not exposed in time, so a caller's single null check covers the three. The dialog is
// looked up right after trigger(), so the action has to create it and return rather than wait for
// it to close.
QDialog* BothWaysTest::Open(const QString& action, const QString& window) {
    QAction* entry = form_->findChild<QAction*>(action);
    if (entry == nullptr) return nullptr;
    entry->trigger();
    auto* dialog = form_->findChild<QDialog*>(window);
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
    return dialog;
}

void BothWaysTest::ExpectOnScreen(const QWidget& window) {
    // availableGeometry leaves out task bars and docks while frameGeometry takes in the title bar,
    // so the whole window must fit the usable area. A failure prints the frame's width and height.
    const QRect available = form_->screen()->availableGeometry();
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
}

void BothWaysTest::attackersWindowShowsTheEnginesTable() {
    QAction* entry = form_->findChild<QAction*>(QStringLiteral("AgainstEveryAttacker"));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    QCOMPARE(entry->text(), QStringLiteral("Against E&very Attacker\u2026"));
    // The action would answer its shortcut without being in a menu, so its place in the menu is
    // checked by itself.
    QVERIFY(form_->findChild<QMenu*>(QStringLiteral("Sets"))->actions().contains(entry));

    Choose(QStringLiteral("Combo7"), QStringLiteral("Snorlax"));
    Click(QStringLiteral("Command8"));  // the defender's "Max Stat"
    QDialog* window =
        Open(QStringLiteral("AgainstEveryAttacker"), QStringLiteral("AttackerSweepForm"));
    QVERIFY(window != nullptr);
    ExpectOnScreen(*window);
    for (const char* name : {"AttackerSweepFilter", "AttackerSweepSource", "AttackerSweepTeam",
                             "AttackerSweepBest", "AttackerSweepMessage", "AttackerSweepRefresh",
                             "AttackerSweepCopy", "AttackerSweepSaveCsv"})
        QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
    auto* table = window->findChild<QTableView*>(QStringLiteral("AttackerSweepTable"));
    QVERIFY(table != nullptr);
    const AttackerTable expected = AgainstEveryAttacker(SnorlaxForm(), AttackerSource::Roster);
    QCOMPARE(table->model()->rowCount(), static_cast<int>(expected.Rows.size()));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Attacker"));
    // In this table a row's Defender field holds the attacker's name, shown under the header
    // "Attacker".
    QCOMPARE(table->model()->index(0, 0).data().toString(),
             QString::fromStdString(expected.Rows[0].Defender));

    // The best move of each: one row per attacker, as the engine shows them.
    window->findChild<QCheckBox*>(QStringLiteral("AttackerSweepBest"))->setChecked(true);
    const auto best = ShownAttackerRows(expected, SweepKey::GSC, true, "");
    QCOMPARE(table->model()->rowCount(), static_cast<int>(best.size()));
    // The best-move tick stays on while the filter is typed, so the two narrow the table together,
    // as the expected rows below do.
    window->findChild<QLineEdit*>(QStringLiteral("AttackerSweepFilter"))
        ->setText(QStringLiteral("gengar"));
    QCOMPARE(table->model()->rowCount(),
             static_cast<int>(ShownAttackerRows(expected, SweepKey::GSC, true, "gengar").size()));
    window->findChild<QPushButton*>(QStringLiteral("AttackerSweepCopy"))->click();
    // The copied text has the caption and headers before the rows, and its rows are those left by
    // the filter and the tick, not the full table.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(SweepTabText(
                 expected.Caption, ShownAttackerRows(expected, SweepKey::GSC, true, "gengar"),
                 kAttackerHeaders)));

    // A pasted team.
    window->findChild<QComboBox*>(QStringLiteral("AttackerSweepSource"))->setCurrentIndex(1);
    // The text goes in after the source is switched to the pasted team and before Refresh is
    // clicked.
    window->findChild<QPlainTextEdit*>(QStringLiteral("AttackerSweepTeam"))
        ->setPlainText(QString::fromUtf8(kFirst.data(), static_cast<int>(kFirst.size())));
    window->findChild<QPushButton*>(QStringLiteral("AttackerSweepRefresh"))->click();
    // The count is of the pasted sets, Tauros and Chikorita, although "gengar" was typed in the
    // filter and matches neither. Snorlax still comes from the main window.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("AttackerSweepMessage"))->text(),
             QStringLiteral("The team (2 sets) vs. Snorlax"));
    window->close();
}

void BothWaysTest::matchupGridOpensItsPairing() {
    QAction* entry = form_->findChild<QAction*>(QStringLiteral("TeamAgainstTeam"));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));
    QDialog* window = Open(QStringLiteral("TeamAgainstTeam"), QStringLiteral("MatchupForm"));
    QVERIFY(window != nullptr);
    ExpectOnScreen(*window);
    window->findChild<QPlainTextEdit*>(QStringLiteral("MatchupFirst"))
        ->setPlainText(QString::fromUtf8(kFirst.data(), static_cast<int>(kFirst.size())));
    window->findChild<QPlainTextEdit*>(QStringLiteral("MatchupSecond"))
        ->setPlainText(QString::fromUtf8(kSecond.data(), static_cast<int>(kSecond.size())));
    window->findChild<QPushButton*>(QStringLiteral("MatchupRefresh"))->click();
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("MatchupGrid"));
    QVERIFY(grid != nullptr);
    // Rows are the first team and columns the second: row 1 is Chikorita, column 0 Gengar and
    // column 1 Golem.
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Golem"));
    // An untouched Form stands for the main window, which this test has not filled in.
    const Matchup expected = TeamAgainstTeam(Form(), kFirst, kSecond);
    const MatchupCell& cell = expected.Of(MatchupDirection::FirstAttacks).At(1, 0);
    // A cell has one line per generation. The RBY line is spelled out because Chikorita has no
    // numbers there; the GSC line is taken from the engine.
    QCOMPARE(grid->item(1, 0)->text(),
             QStringLiteral("RBY: not in RBY\nGSC: ") +
                 QString::fromStdString(MatchupCellText(cell, Generation::GSC)));
    QVERIFY(grid->item(1, 0)->toolTip().startsWith(
        QStringLiteral("GSC: Chikorita Razor Leaf vs. Gengar")));

    // The other direction.
    window->findChild<QComboBox*>(QStringLiteral("MatchupDirection"))->setCurrentIndex(1);
    // Changing the direction turns the grid at once, with no Refresh between: the second team now
    // attacks and has the rows.
    QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral("Gengar"));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("MatchupMessage")) != nullptr);

    // A cell opens its pairing: Golem's Earthquake on Tauros.
    emit grid->cellActivated(1, 0);
    // In the turned grid row 1 is Golem and column 0 Tauros. Golem's set has a single move, so the
    // second move list, Combo4, has to end up empty.
    for (const auto& [box, text] :
         {std::pair{"attpokecombo", "Golem"}, std::pair{"Combo7", "Tauros"},
          std::pair{"attcomb", "Earthquake"}, std::pair{"Combo4", ""}})
        QCOMPARE(form_->findChild<QComboBox*>(QString::fromLatin1(box))->currentText(),
                 QString::fromLatin1(text));
    // Opening a pairing also calculates it, so the results window is up without a click on
    // "Calculate Damage".
    QVERIFY(Results() != nullptr);
    Results()->close();
    window->close();
}

int RunBothWaysTests(int argc, char* argv[]) {
    BothWaysTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace vantorel::ui::test

#include "both_ways_test.moc"
