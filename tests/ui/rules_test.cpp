// SPDX-License-Identifier: MIT
// The "Rules" menu: two exclusive entries, the cartridge's numbers when chosen, kept by the
// resets.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "mainform_fixture.h"
#include "test_suites.h"

namespace vantorel::ui::test {

// Drives the main window as a user would, by choosing, typing and clicking, then reads labels,
// tooltips and the clipboard to see which rules a calculation used. RunMewtwo sets up one matchup
// for three of the tests, so a minimum of 128 against 130 tells the cartridge rules from the
// classic ones. The rules are chosen before the run, because a finished run keeps the texts it was
// made with.
class RulesTest : public MainformFixture {
    Q_OBJECT

private slots:
    void menuHasTwoExclusiveEntries();
    void cartridgeRulesGiveTheCartridgesNumbers();
    void resetsKeepTheRules();
    void tooltipsAndCopySayWhichRules();

private:
    QAction* Entry(const QString& name) const { return form_->findChild<QAction*>(name); }
    // Mewtwo against Chansey after both "Max Stat"s, with Psychic, and a run.
    void RunMewtwo(const QString& level = QStringLiteral("100"));
};

// The level is typed before the two "Max Stat" clicks, which work from it, and Command5 comes last
// to run with the finished inputs. Rules picked by the caller beforehand thus apply to the stats
// as well as to the run.
void RulesTest::RunMewtwo(const QString& level) {
    Choose("attpokecombo", "Mewtwo");
    Choose("Combo7", "Chansey");
    Choose("attcomb", "Psychic");
    Type("Text1", level);
    Click("Command7");
    Click("Command8");
    Click("Command5");
}

void RulesTest::menuHasTwoExclusiveEntries() {
    const QList<QAction*> menus = form_->menuBar()->actions();
    QVERIFY(menus.size() >= 2);
    QCOMPARE(menus[0]->text(), QString("&File"));
    QAction* rules = nullptr;
    // The menu is found by its object name, so its place in the bar may change. The null check
    // skips bar actions that open no menu.
    for (QAction* menu : menus)
        if (menu->menu() != nullptr && menu->menu()->objectName() == "Rules") rules = menu;
    QVERIFY(rules != nullptr);
    QCOMPARE(rules->text(), QString("&Rules"));
    const QList<QAction*> entries = rules->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text().remove('&'), QString("Classic Rules"));
    QCOMPARE(entries[1]->text().remove('&'), QString("Cartridge Rules"));
    for (QAction* entry : entries) QVERIFY(entry->isCheckable());
    QVERIFY(entries[0]->isChecked());
    QVERIFY(!entries[1]->isChecked());
    entries[1]->trigger();
    QVERIFY(!entries[0]->isChecked());
    QVERIFY(entries[1]->isChecked());
    entries[1]->trigger();  // choosing the checked entry again keeps it
    QVERIFY(entries[1]->isChecked());
}

void RulesTest::cartridgeRulesGiveTheCartridgesNumbers() {
    Entry("CartridgeRules")->trigger();
    RunMewtwo();
    QStringList labels = ResultLabels();
    QCOMPARE(labels[11], QString("128, 18%"));  // first move, RBY, minimum
    QCOMPARE(labels[18], QString("248, 35%"));  // RBY CH, minimum
    QCOMPARE(labels[21], QString("292, 41%"));  // RBY CH, maximum

    // No stat button is pressed again: a new run is enough to move the minimum from 128 to 130.
    Entry("ClassicRules")->trigger();
    Click("Command5");
    labels = ResultLabels();
    QCOMPARE(labels[11], QString("130, 18%"));
    QCOMPARE(labels[18], QString("257, 36%"));

    // "Max Stat" follows the rules: Mewtwo's Attack at level 99.
    Entry("CartridgeRules")->trigger();
    Type("Text1", "99");
    Click("Command7");
    QCOMPARE(Text("Text3"), QString("314"));
    Entry("ClassicRules")->trigger();
    Click("Command7");
    QCOMPARE(Text("Text3"), QString("315"));
}

void RulesTest::resetsKeepTheRules() {
    Entry("CartridgeRules")->trigger();
    Click("Command1");
    Click("Command2");
    Click("Command6");
    QVERIFY(Entry("CartridgeRules")->isChecked());
    // The check mark alone would not prove that the calculation follows it, so a run must give 128
    // again and not the classic 130.
    RunMewtwo();
    QCOMPARE(ResultLabels()[11], QString("128, 18%"));
}

void RulesTest::tooltipsAndCopySayWhichRules() {
    Entry("CartridgeRules")->trigger();
    RunMewtwo();
    QWidget* results = Results();
    QVERIFY(results != nullptr);
    // The caption stays as it is; the texts that leave the window name the rules.
    QCOMPARE(results->windowTitle(), QString("Mewtwo's Psychic &  vs. Chansey"));
    const QString tooltip = results->findChild<QLabel*>("Label1_11")->toolTip();
    // The factors 217 to 255 inclusive make 255 - 217 + 1 = 39 rolls, and the list starts with the
    // lowest damage, 128.
    QVERIFY2(tooltip.startsWith("RBY Psychic, the 39 rolls (random factor 217 to 255) "
                                "(cartridge rules):\n128, "),
             qPrintable(tooltip));
    QGuiApplication::clipboard()->clear();
    results->findChild<QAction*>("CopyAction")->trigger();
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    // RunMewtwo chooses one move only, so nothing stands between "&" and "vs." and two spaces
    // remain. value() gives an empty string for a missing line, which fails the comparison instead
    // of reading out of range.
    QCOMPARE(copied.value(0), QString("Mewtwo's Psychic &  vs. Chansey (cartridge rules)"));
    QCOMPARE(copied.value(6), QString("RBY: Mewtwo Psychic vs. Chansey: 128-151 (18.2 - 21.4%) -- "
                                      "34.5% chance to 5HKO; 3.3% chance to 3HKO with critical "
                                      "hits (cartridge rules)"));

    // Rules changed after the run leave its texts as they were.
    Entry("ClassicRules")->trigger();
    results->findChild<QAction*>("CopyAction")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        "Mewtwo's Psychic &  vs. Chansey (cartridge rules)\n"));
    // Only a new run takes up the classic rules. The results pointer is used again afterwards, so
    // the same window has to survive the run.
    Click("Command5");
    results->findChild<QAction*>("CopyAction")->trigger();
    QVERIFY(!QGuiApplication::clipboard()->text().contains("cartridge"));
}

int RunRulesTests(int argc, char* argv[]) {
    RulesTest tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace vantorel::ui::test

#include "rules_test.moc"
