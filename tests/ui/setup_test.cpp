// SPDX-License-Identifier: MIT
// "Setup": the window's state saved to a file and opened again; a file that doesn't read
// changes nothing and says why.

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "mainform_fixture.h"
#include "message_box_watch.h"
#include "test_suites.h"

namespace vantorel::ui::test {

// Saves the window's state as JSON and reads it back, calling the form's SaveSetupFile and
// OpenSetupFile directly instead of going through the menu's entries. The tests set boxes by
// object name, compare the saved bytes or the boxes after opening, and wrap each open in
// AnswerMessageBox, which reports whether a message was shown and its text. The files live in one
// temporary folder shared by the tests, so their names are kept apart, and the test of unreadable
// files removes its own after each row.
class SetupTest : public MainformFixture {
    Q_OBJECT

private slots:
    void menuAfterFileWithOpenAndSaveAs();
    void savedSetupHoldsWhatDiffersAndOpensAgain();
    void setupWithASetFillsTheSideAndSavesTheSet();
    void setupAskingForTheDefendersMaxStatFillsOnlyThatSide();
    void fileThatDoesNotReadChangesNothing_data();
    void fileThatDoesNotReadChangesNothing();

private:
    QString Write(const QString& name, const QByteArray& text);
    QTemporaryDir folder_;
};

// Writes the bytes untranslated, as QIODevice::Text isn't set, and replaces an existing file of
// that name. A failure gives a warning, and the path is returned all the same.
QString SetupTest::Write(const QString& name, const QByteArray& text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qWarning("cannot write");
    return path;
}

void SetupTest::menuAfterFileWithOpenAndSaveAs() {
    const QList<QAction*> menus = form_->menuBar()->actions();
    QCOMPARE(menus.first()->text(), QString("&File"));
    QCOMPARE(menus[menus.size() - 2]->text(), QString("Se&tup"));  // after the others but "Turns"
    const QList<QAction*> entries = menus[menus.size() - 2]->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text(), QString("&Open\u2026"));
    QCOMPARE(entries[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(entries[1]->text(), QString("Save &As\u2026"));
    QCOMPARE(entries[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

void SetupTest::savedSetupHoldsWhatDiffersAndOpensAgain() {
    Choose("attpokecombo", "Mewtwo");
    Choose("Combo7", "Chansey");
    Choose("attcomb", "Psychic");
    Type("Text1", "100");
    // The quotes make escaping necessary: the file holds a backslash before each of them, and
    // opening must undo that.
    Type("Text27", "say \"hi\"");
    Click("Check5");
    Click("Option5_1");
    // Two clicks up from 0 show as 2 in List5 and are saved as AttackStage.
    ClickArrow("UpDown1", true, 2);
    form_->menuBar()->findChild<QAction*>("CartridgeRules")->trigger();
    const QString path = folder_.filePath("mewtwo.json");
    QVERIFY(form_->SaveSetupFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Keys come in the file's own order, not that of entry: the stage is set after the happiness
    // but stands before it. Boxes left alone, such as the second move, have no key, and box texts
    // are strings even when they are numbers.
    QCOMPARE(QString::fromUtf8(saved.readAll()),
             QString("{\n"
                     "  \"AttackPokemon\": \"Mewtwo\",\n"
                     "  \"DefendPokemon\": \"Chansey\",\n"
                     "  \"Skill\": \"Psychic\",\n"
                     "  \"Level\": \"100\",\n"
                     "  \"AttackStage\": \"2\",\n"
                     "  \"Happiness\": \"say \\\"hi\\\"\",\n"
                     "  \"Reflect\": true,\n"
                     "  \"GameMode\": \"Stadium\",\n"
                     "  \"Rules\": \"Cartridge\"\n"
                     "}\n"));

    // All three resets: the window is as fresh, then the file brings everything back.
    for (const char* reset : {"Command1", "Command2", "Command6"}) Click(reset);
    // The rules are switched back by their own action, apart from the reset buttons; otherwise
    // CartridgeRules could still be checked from before and the last check would prove nothing.
    form_->menuBar()->findChild<QAction*>("ClassicRules")->trigger();
    Choose("attpokecombo", "Pikachu");
    const SeenMessage seen = AnswerMessageBox([&] { QVERIFY(form_->OpenSetupFile(path)); });
    QVERIFY2(!seen.Shown, qPrintable(seen.Text));
    QCOMPARE(Find<QComboBox>("attpokecombo")->currentText(), QString("Mewtwo"));
    QCOMPARE(Find<QComboBox>("Combo7")->currentText(), QString("Chansey"));
    QCOMPARE(Find<QComboBox>("attcomb")->currentText(), QString("Psychic"));
    QCOMPARE(Find<QComboBox>("Combo4")->currentIndex(), -1);
    QCOMPARE(Text("Text1"), QString("100"));
    QCOMPARE(Text("List5"), QString("2"));
    QCOMPARE(Text("Text27"), QString("say \"hi\""));
    QVERIFY(Find<QAbstractButton>("Check5")->isChecked());
    QVERIFY(Find<QAbstractButton>("Option5_1")->isChecked());
    QVERIFY(!Find<QAbstractButton>("Option5_0")->isChecked());
    QVERIFY(form_->menuBar()->findChild<QAction*>("CartridgeRules")->isChecked());
}

void SetupTest::setupWithASetFillsTheSideAndSavesTheSet() {
    // The doubled backslashes put JSON's own newline escapes in the file. The text is already in
    // the form the program writes, which lets the last line compare bytes.
    const QByteArray text = "{\n  \"AttackerSet\": \"Tauros @ Pink Bow\\nLevel: 50\\n- Body Slam\\n\",\n"
                            "  \"Reflect\": true\n}\n";
    const QString path = Write("tauros.json", text);
    const SeenMessage seen = AnswerMessageBox([&] { QVERIFY(form_->OpenSetupFile(path)); });
    QVERIFY2(!seen.Shown, qPrintable(seen.Text));
    QCOMPARE(Find<QComboBox>("attpokecombo")->currentText(), QString("Tauros"));
    QCOMPARE(Text("Text1"), QString("50"));
    QCOMPARE(Find<QComboBox>("attcomb")->currentText(), QString("Body Slam"));
    QCOMPARE(Find<QComboBox>("Combo2")->currentText(), QString("Pink Bow"));
    QVERIFY(!Text("Text3").isEmpty());
    QVERIFY(Find<QAbstractButton>("Check5")->isChecked());
    const QString again = folder_.filePath("again.json");
    QVERIFY(form_->SaveSetupFile(again));
    QFile saved(again);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), text);
}

void SetupTest::setupAskingForTheDefendersMaxStatFillsOnlyThatSide() {
    const QString path = Write("onix.json", "{\"AttackPokemon\": \"Pikachu\", \"DefendPokemon\": "
                                            "\"Onix\", \"FillMaxStats\": \"defender\"}\n");
    const SeenMessage seen = AnswerMessageBox([&] { QVERIFY(form_->OpenSetupFile(path)); });
    QVERIFY2(!seen.Shown, qPrintable(seen.Text));
    QCOMPARE(Find<QComboBox>("attpokecombo")->currentText(), QString("Pikachu"));
    QCOMPARE(Find<QComboBox>("Combo7")->currentText(), QString("Onix"));
    const QStringList defender = {"Text28", "Text30", "Text25", "Text24"};
    QStringList shown;
    for (const QString& box : defender) shown << Text(box);
    // The level isn't in the file: the fill supplies 100. Onix's HP is (35 + 15) * 2 + 63 = 163,
    // and 100 + 10 more make 273.
    QCOMPARE(shown, QStringList({"100", "273", "418", "188"}));
    Form onix;
    onix.Set(Field::DefendPokemon, "Onix");
    onix.MaxStat(Side::Defender);
    QCOMPARE(Text("Text21"), QString::fromStdString(onix.Text(Field::EnemySpecialRBY)));
    // The attacker has a species but the fill was not asked for on its side, so its level and
    // stats stay empty.
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text12"})
        QVERIFY2(Text(box).isEmpty(), box);
}

void SetupTest::fileThatDoesNotReadChangesNothing_data() {
    QTest::addColumn<QByteArray>("text");  // empty: no file at all
    QTest::addColumn<QString>("message");
    // Just the start of the message is compared; the reason for the failure follows the colon.
    QTest::newRow("missing") << QByteArray() << "\"bad.json\" could not be opened: ";
    QTest::newRow("malformed")
        << QByteArray("{\n  \"Level\": \"5\",\n  \"Attack\" 3\n}\n")
        << "\"bad.json\": malformed JSON: parse error at line 3, column 12: unexpected character";
    QTest::newRow("unknown key") << QByteArray("{\n  \"Level\": \"5\",\n\n  \"Atack\": 3\n}")
                                 << "\"bad.json\": line 4: unknown key \"Atack\" (closest: ";
    QTest::newRow("not in the list")
        << QByteArray("{\"AttackPokemon\": \"Pikachoo\"}")
        << "\"bad.json\": line 1: AttackPokemon: \"Pikachoo\" is not a species";
}

void SetupTest::fileThatDoesNotReadChangesNothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Choose("attpokecombo", "Mewtwo");
    // Two of the files set Level to 5 before their fault, so 42 still standing shows that nothing
    // was applied on the way.
    Type("Text1", "42");
    const QString path = text.isEmpty() ? folder_.filePath("bad.json") : Write("bad.json", text);
    // Starts true, so the false checked afterwards must come from the call.
    bool opened = true;
    const SeenMessage seen = AnswerMessageBox([&] { opened = form_->OpenSetupFile(path); });
    QVERIFY(!opened);
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Title, QString("Vantorel"));
    QVERIFY2(seen.Text.startsWith(message), qPrintable(seen.Text));
    QCOMPARE(Find<QComboBox>("attpokecombo")->currentText(), QString("Mewtwo"));
    QCOMPARE(Text("Text1"), QString("42"));
    // The rows share one name, and the row for a missing file needs it to be absent.
    QFile::remove(path);
}

int RunSetupTests(int argc, char* argv[]) {
    SetupTest tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace vantorel::ui::test

#include "setup_test.moc"
