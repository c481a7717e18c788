// SPDX-License-Identifier: MIT
// "Max Stat" on both sides: the boxes it fills and the messages it shows.

#include <QTest>

#include "mainform_fixture.h"
#include "message_box_watch.h"
#include "test_suites.h"

namespace vantorel::ui::test {

// Presses "Max Stat" for either side and checks both outcomes: the side's five boxes filled and
// all others unchanged, or one message and nothing changed. The button name in a data row decides
// which side's boxes are used. Every click runs inside AnswerMessageBox, because a modal box would
// otherwise hold up the test until somebody closed it.
class MaxStatTest : public MainformFixture {
    Q_OBJECT

private slots:
    void fillsTheSidesBoxes_data();
    void fillsTheSidesBoxes();
    void refusesWithAMessage_data();
    void refusesWithAMessage();
};

namespace {

// The level box comes first and the four stats follow in the order of the expected values; the
// tests rely on these positions, with index 0 as the level.
const QStringList kAttackerBoxes = {"Text1", "Text2", "Text3", "Text5", "Text12"};
const QStringList kDefenderBoxes = {"Text28", "Text30", "Text25", "Text24", "Text21"};

// Every box that "Max Stat" may not touch, on either side.
const QStringList kOtherBoxes = {"Text23", "Text27", "Text22", "List5", "List6", "List7", "List8"};

}  // namespace

void MaxStatTest::fillsTheSidesBoxes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("filled");  // the level box, then the four stats
    // The empty level is replaced in the box itself, so the first expected text is "100" although
    // nothing was typed.
    QTest::newRow("attacker, empty level becomes 100")
        << "Command7"
        << "attpokecombo"
        << "Mewtwo"
        << "" << QStringList{"100", "415", "318", "406", "406"};
    QTest::newRow("attacker at level 1") << "Command7"
                                         << "attpokecombo"
                                         << "Mewtwo"
                                         << "1" << QStringList{"1", "14", "8", "9", "9"};
    QTest::newRow("attacker of generation 2, Special from base 0")
        << "Command7"
        << "attpokecombo"
        << "Chikorita"
        << "100" << QStringList{"100", "293", "196", "196", "98"};
    QTest::newRow("defender at level 100")
        << "Command8"
        << "Combo7"
        << "Chansey"
        << "100" << QStringList{"100", "703", "108", "308", "308"};
    QTest::newRow("defender at level 5") << "Command8"
                                         << "Combo7"
                                         << "Chansey"
                                         << "5" << QStringList{"5", "44", "10", "20", "20"};
}

void MaxStatTest::fillsTheSidesBoxes() {
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(QString, species);
    QFETCH(QString, level);
    QFETCH(QStringList, filled);
    const bool attacker = button == "Command7";
    const QStringList& own = attacker ? kAttackerBoxes : kDefenderBoxes;
    // The other side's boxes and the shared ones together make up all that this button must leave
    // alone.
    const QStringList others = (attacker ? kDefenderBoxes : kAttackerBoxes) + kOtherBoxes;

    Choose(list, species);
    Type(own[0], level);
    // The typed boxes get a text so that clearing them would show. The List boxes are not typed
    // into and are compared with the value they already hold.
    for (const char* box : {"Text23", "Text27", "Text22"}) Type(box, "3");
    for (const QString& box : (attacker ? kDefenderBoxes : kAttackerBoxes)) Type(box, "3");
    QMap<QString, QString> before;
    for (const QString& box : others) before[box] = Text(box);

    const SeenMessage seen = AnswerMessageBox([&] { Click(button); });

    // A message here means the input was refused. Its text becomes the failure output, which tells
    // more than the wrong box contents would.
    QVERIFY2(!seen.Shown, qPrintable(seen.Text));
    for (int i = 0; i < own.size(); ++i) QCOMPARE(Text(own[i]), filled[i]);
    for (const QString& box : others) QCOMPARE(Text(box), before[box]);
}

void MaxStatTest::refusesWithAMessage_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");
    // The counterpart of the empty level above: without a species the request is refused, and the
    // level must stay empty instead of turning into 100.
    QTest::newRow("attacker without species, empty level stays empty")
        << "Command7"
        << ""
        << ""
        << "Please Select an Attacking Pokemon.";
    QTest::newRow("defender without species") << "Command8"
                                              << ""
                                              << "50"
                                              << "Please Select a Defending Pokemon.";
    QTest::newRow("attacker level not a number") << "Command7"
                                                 << "Mewtwo"
                                                 << "abc"
                                                 << "Please only use numbers for your Level.";
    QTest::newRow("defender level not a number")
        << "Command8"
        << "Chansey"
        << "abc"
        << "Please only use numbers for your Enemy's Level.";
}

void MaxStatTest::refusesWithAMessage() {
    QFETCH(QString, button);
    QFETCH(QString, species);
    QFETCH(QString, level);
    QFETCH(QString, message);
    const bool attacker = button == "Command7";
    const QStringList& own = attacker ? kAttackerBoxes : kDefenderBoxes;

    // An empty species leaves the list untouched, with nothing chosen, which is the very case the
    // row wants.
    if (!species.isEmpty()) Choose(attacker ? "attpokecombo" : "Combo7", species);
    Type(own[0], level);
    // The stats get the distinct texts "1" to "4", so that a partial fill or a swap of two boxes
    // would be noticed.
    for (int i = 1; i < own.size(); ++i) Type(own[i], QString::number(i));

    const SeenMessage seen = AnswerMessageBox([&] { Click(button); });

    QVERIFY(seen.Shown);
    QCOMPARE(seen.Text, message);
    QCOMPARE(seen.Title, QString("Vantorel"));
    QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() reports standard buttons only; the separate count would reveal a custom
    // button beside OK.
    QCOMPARE(seen.ButtonCount, 1);
    QCOMPARE(Text(own[0]), level);
    for (int i = 1; i < own.size(); ++i) QCOMPARE(Text(own[i]), QString::number(i));
}

int RunMaxStatTests(int argc, char* argv[]) {
    MaxStatTest tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace vantorel::ui::test

#include "max_stat_test.moc"
