// SPDX-License-Identifier: MIT
// The results window's details: a tooltip on each number, and "Copy".

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "mainform_fixture.h"
#include "message_box_watch.h"
#include "test_suites.h"
#include "vantorel/report.h"
#include "vantorel/run_result.h"

namespace vantorel::ui::test {

// Enters one fixed battle through the main window's controls, presses its calculate button and
// checks what the windows then offer: tooltips, copied text, details window, icon and menu entry.
// Expected texts come from two sources. A second Form given the same inputs shows that the windows
// pass the engine's text on unchanged, and written-out literals pin that text itself. Results() is
// nullptr while no results window is open, so each test calls Enter and Calculate before using it.
// The clipboard and the active window belong to the whole process, so tests set them up again
// before relying on them.
class DetailsTest : public MainformFixture {
    Q_OBJECT

private slots:
    void everyNumberShowsItsColumnsRolls();
    void copyPutsCaptionTableAndLinesOnTheClipboard();
    void copyLeavesOutTheRowsOfAMissingSecondMove();
    void detailsWindowShowsTheRunsTextsToReadAndCopy();
    void resultsWindowHasTheProgramsIcon();
    void mainWindowOpensTheDetailsOnceARunCompleted();

private:
    void Calculate();
    QString Tooltip(int label) const;
};

namespace {

// The box lists are matched to controls by position, as set out at Battle: level 100 first, then
// 415, 318 and the two 406. The same values are written out again for the Forms below, so a change
// here has to be made there too.
const Battle kMewtwoAgainstChansey = {"Mewtwo",
                                      "Chansey",
                                      "Psychic",
                                      "Ice Beam",
                                      {"100", "415", "318", "406", "406"},
                                      {"703", "108", "308", "308"}};

// The engine's run of that battle.
Form MewtwoAgainstChansey() {
    Form form;
    // Only the first entry spells out std::pair. The list's element type is deduced from it, and
    // the plain braces after it convert to that type.
    for (const auto& [field, value] :
         {std::pair{Field::AttackPokemon, "Mewtwo"}, {Field::DefendPokemon, "Chansey"},
          {Field::Skill, "Psychic"}, {Field::Skill2, "Ice Beam"}, {Field::Level, "100"},
          {Field::HP, "415"}, {Field::Attack, "318"}, {Field::SpecialAttack, "406"},
          {Field::SpecialRBY, "406"}, {Field::EnemyHP, "703"}, {Field::Defense, "108"},
          {Field::SpecialDefense, "308"}, {Field::EnemySpecialRBY, "308"}})
        form.Set(field, value);
    // A value from Calculate() means the run was refused. QVERIFY cannot be used here, as it
    // leaves by a plain return and this function returns a Form.
    if (form.Calculate().has_value()) qWarning("the run was refused");
    return form;
}

}  // namespace

void DetailsTest::Calculate() {
    // The click happens inside the callback, so a message box raised by the calculation is
    // recorded in seen. For this battle any such box is a failure, and its text becomes the
    // failure message.
    const SeenMessage seen = AnswerMessageBox([&] { Click("Command5"); });
    QVERIFY2(!seen.Shown, qPrintable(seen.Text));
    QVERIFY(Results() != nullptr);
}

QString DetailsTest::Tooltip(int label) const {
    // Label 11 is looked up as "Label1_11". Neither the window nor the label is checked for null,
    // so a results window must be open and the number must exist.
    return Results()->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(label))->toolTip();
}

void DetailsTest::everyNumberShowsItsColumnsRolls() {
    Enter(kMewtwoAgainstChansey);
    Calculate();

    // The engine's text for the cell's move and column: labels by column, minimum, average,
    // maximum, first move then second.
    Form form;
    const std::pair<Field, const char*> texts[] = {{Field::AttackPokemon, "Mewtwo"},
                                                   {Field::DefendPokemon, "Chansey"},
                                                   {Field::Skill, "Psychic"},
                                                   {Field::Skill2, "Ice Beam"},
                                                   {Field::Level, "100"},
                                                   {Field::HP, "415"},
                                                   {Field::Attack, "318"},
                                                   {Field::SpecialAttack, "406"},
                                                   {Field::SpecialRBY, "406"},
                                                   {Field::EnemyHP, "703"},
                                                   {Field::Defense, "108"},
                                                   {Field::SpecialDefense, "308"},
                                                   {Field::EnemySpecialRBY, "308"}};
    for (const auto& [field, text] : texts) form.Set(field, text);
    // An empty return is success; Result() is read after that check.
    QVERIFY(!form.Calculate().has_value());
    const RunResult& result = form.Result();
    // Indexed by move, column, then minimum, average and maximum. Each column's numbers lie 7
    // above those of the column before: the first move's minimum is 11, 18, 25, 32. So
    // labels[1][3][2] is 36, the second move's maximum in the last column.
    const int labels[2][4][3] = {{{11, 12, 14}, {18, 19, 21}, {25, 26, 28}, {32, 33, 35}},
                                 {{10, 13, 15}, {17, 20, 22}, {24, 27, 29}, {31, 34, 36}}};
    for (std::size_t move = 0; move < 2; ++move) {
        for (std::size_t column = 0; column < 4; ++column) {
            const QString expected =
                QString::fromStdString(CellTooltip(result, move, kColumns[column]));
            // The tooltip describes a move and column as a whole, so the minimum, average and
            // maximum labels share one text.
            for (const int label : labels[move][column]) QCOMPARE(Tooltip(label), expected);
        }
    }
    // Literals catch an error in CellTooltip itself, which the loop above would find on both
    // sides. The factors 217 to 255 inclusive give 255 - 217 + 1 = 39 rolls.
    QVERIFY(Tooltip(11).startsWith(
        "RBY Psychic, the 39 rolls (random factor 217 to 255):\n"
        "130, 130, 131, 132, 132, 133, 133, 134, 135, 135, 136, 136, 137,\n"));
    QVERIFY(
        Tooltip(11).contains("\nWithout critical hits:\n58.9% chance to 5HKO, guaranteed 6HKO\n"));
    QVERIFY(Tooltip(36).contains("\nEvery hit critical:\nguaranteed 4HKO\n"));
    // These numbers are not in the table above and must have no tooltip. 16, 23 and 30 are the
    // gaps between the columns' blocks of six: 10 to 15, 17 to 22, 24 to 29 and 31 to 36.
    for (const int label : {0, 1, 2, 3, 16, 23, 30}) QCOMPARE(Tooltip(label), QString());
}

void DetailsTest::copyPutsCaptionTableAndLinesOnTheClipboard() {
    Enter(kMewtwoAgainstChansey);
    Calculate();
    QWidget* results = Results();
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();

    QAction* copy = results->findChild<QAction*>("CopyAction");
    QVERIFY(copy != nullptr);
    QCOMPARE(copy->text(), QString("Copy"));
    QVERIFY(results->actions().contains(copy));
    // With this policy Qt builds the context menu from the widget's actions(), so the two checks
    // together put "Copy" in that menu.
    QCOMPARE(results->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The offscreen platform leaves the activation to the application.
    QApplication::setActiveWindow(results);
    QCOMPARE(QApplication::activeWindow(), results);
    QTest::keyClick(results->findChild<QLabel*>("Label1_11"), Qt::Key_C, Qt::ControlModifier);

    // Percentages are of the defender's 703 HP and are cut, not rounded: 130 / 703 is 18.49%,
    // which gives 18% in the table and 18.4% in the line below it.
    const QString expected =
        "Mewtwo's Psychic & Ice Beam vs. Chansey\n"
        "\t\tRBY Damage\tRBY CH Damage\tGSC Damage\tGSC CH Damage\n"
        "Minimum\tPsychic\t130, 18%\t257, 36%\t130, 18%\t257, 36%\n"
        "\tIce Beam\t91, 12%\t180, 25%\t91, 12%\t180, 25%\n"
        "Average\tPsychic\t141, 20%\t280, 39%\t141, 20%\t280, 39%\n"
        "\tIce Beam\t99, 14%\t196, 27%\t99, 14%\t196, 27%\n"
        "Maximum\tPsychic\t153, 21%\t303, 43%\t153, 21%\t303, 43%\n"
        "\tIce Beam\t107, 15%\t212, 30%\t107, 15%\t212, 30%\n"
        "\n"
        "RBY: Mewtwo Psychic vs. Chansey: 130-153 (18.4 - 21.7%) -- 58.9% chance to 5HKO; 8.4% "
        "chance to 3HKO with critical hits\n"
        "RBY: Mewtwo Psychic vs. Chansey on a critical hit: 257-303 (36.5 - 43.1%) -- "
        "guaranteed 3HKO\n"
        "GSC: Mewtwo Psychic vs. Chansey: 130-153 (18.4 - 21.7%) -- 58.9% chance to 5HKO; 0.6% "
        "chance to 3HKO with critical hits\n"
        "GSC: Mewtwo Psychic vs. Chansey on a critical hit: 257-303 (36.5 - 43.1%) -- "
        "guaranteed 3HKO\n"
        "RBY: Mewtwo Ice Beam vs. Chansey: 91-107 (12.9 - 15.2%) -- 15.9% chance to 7HKO; 1.2% "
        "chance to 4HKO with critical hits\n"
        "RBY: Mewtwo Ice Beam vs. Chansey on a critical hit: 180-212 (25.6 - 30.1%) -- "
        "guaranteed 4HKO\n"
        "GSC: Mewtwo Ice Beam vs. Chansey: 91-107 (12.9 - 15.2%) -- 15.9% chance to 7HKO; "
        "< 0.1% chance to 4HKO with critical hits\n"
        "GSC: Mewtwo Ice Beam vs. Chansey on a critical hit: 180-212 (25.6 - 30.1%) -- "
        "guaranteed 4HKO\n";
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void DetailsTest::copyLeavesOutTheRowsOfAMissingSecondMove() {
    // A copy, because the other tests share the constant.
    Battle oneMove = kMewtwoAgainstChansey;
    oneMove.Skill2.clear();
    Enter(oneMove);
    Calculate();
    // The second move's labels in the first and the last column.
    for (const int label : {10, 13, 15, 31, 34, 36}) QCOMPARE(Tooltip(label), QString());

    Results()->findChild<QAction*>("CopyAction")->trigger();
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    // Splitting at the final line break yields one empty last element. The indexes used below
    // follow: 0 caption, 1 headings, 2 to 4 rows, 5 blank, 6 to 9 lines, 10 the empty end.
    QCOMPARE(copied.size(), 1 + 4 + 1 + 4 + 1);  // caption, rows, blank, four lines, end
    // The empty name stays between its separators, hence the two spaces after "&".
    QCOMPARE(copied[0], QString("Mewtwo's Psychic &  vs. Chansey"));
    QCOMPARE(copied[4], QString("Maximum\tPsychic\t153, 21%\t303, 43%\t153, 21%\t303, 43%"));
    QVERIFY(copied[9].startsWith("GSC: Mewtwo Psychic vs. Chansey on a critical hit: "));
}

void DetailsTest::detailsWindowShowsTheRunsTextsToReadAndCopy() {
    Enter(kMewtwoAgainstChansey);
    Calculate();
    QWidget* results = Results();
    QAction* details = results->findChild<QAction*>("DetailsAction");
    QVERIFY(details != nullptr);
    QCOMPARE(details->text(), QString("Details"));
    QVERIFY(results->actions().contains(details));  // in the context menu
    QApplication::setActiveWindow(results);
    QTest::keyClick(results->findChild<QLabel*>("Label1_11"), Qt::Key_D, Qt::ControlModifier);

    auto* window = results->findChild<QDialog*>("DetailsForm");
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    auto* text = window->findChild<QPlainTextEdit*>("DetailsText");
    QVERIFY(text != nullptr);
    // Taken from a separate Form, so the window is compared with the engine and not with itself.
    const std::string expected = DetailsText(MewtwoAgainstChansey().Result());
    QCOMPARE(text->toPlainText(), QString::fromStdString(expected));
    QVERIFY(text->toPlainText().startsWith(
        "Mewtwo's Psychic & Ice Beam vs. Chansey\n\nRBY Psychic, the 39 rolls (random factor 217 "
        "to 255):\n130, 130, 131,"));
    QVERIFY(text->toPlainText().contains(
        "\nDescription:\nRBY: Mewtwo Psychic vs. Chansey: 130-153 (18.4 - 21.7%) -- 58.9% chance "
        "to 5HKO; 8.4% chance to 3HKO with critical hits\n"));

    // Read-only, yet the keyboard reaches, moves through and selects it, and screen readers
    // read it by name.
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(text->focusPolicy() & Qt::TabFocus);
    QCOMPARE(text->accessibleName(), QString("Details"));
    QApplication::setActiveWindow(window);
    text->setFocus();
    // The cursor is still at the start of the text, so Shift+End selects the first line without
    // its line break.
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectedText(), QString("Mewtwo's Psychic & Ice Beam vs. Chansey"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Mewtwo's Psychic & Ice Beam vs. Chansey"));
    // The button copies the whole text, although just the caption is selected at this point.
    window->findChild<QPushButton*>("DetailsCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(expected));

    // Ctrl+D again brings the same window; a new run refreshes it.
    details->trigger();
    // findChildren also counts hidden windows, so a second one that was created and not shown
    // would be noticed.
    QCOMPARE(results->findChildren<QDialog*>("DetailsForm").size(), 1);
    Choose("Combo4", "Thunderbolt");
    Calculate();
    // text still points to the editor found before the second run: a refresh has to refill that
    // editor, not replace it.
    QVERIFY(text->toPlainText().startsWith("Mewtwo's Psychic & Thunderbolt vs. Chansey\n"));
    QVERIFY(!text->toPlainText().contains("Ice Beam"));
    window->close();
}

void DetailsTest::resultsWindowHasTheProgramsIcon() {
    Enter(kMewtwoAgainstChansey);
    Calculate();
    const QIcon icon = Results()->windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.pixmap(64, 64).isNull());
    // The main window takes its icon right after its first paint, from the event loop.
    QTRY_COMPARE(form_->windowIcon().cacheKey(), icon.cacheKey());
}

void DetailsTest::mainWindowOpensTheDetailsOnceARunCompleted() {
    auto* entry = form_->findChild<QAction*>(QStringLiteral("MainDetails"));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->text(), QString::fromUtf8("&Details\u2026"));
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    bool inMenuBar = false;
    // The entry may sit in any menu. An action placed directly on the bar has no menu, hence the
    // null check.
    for (QAction* menu : form_->menuBar()->actions())
        inMenuBar = inMenuBar ||
                    (menu->menu() != nullptr && menu->menu()->actions().contains(entry));
    QVERIFY(inMenuBar);
    QVERIFY(!entry->isEnabled());  // nothing to detail yet

    Enter(kMewtwoAgainstChansey);
    Calculate();
    QVERIFY(entry->isEnabled());
    const QString expected = QString::fromStdString(DetailsText(MewtwoAgainstChansey().Result()));
    // Closed windows may remain as children of the form, so hidden ones are left out. The size of
    // the list is then the number of details windows on screen.
    const auto shownDetails = [this] {
        QStringList texts;
        for (auto* window : form_->findChildren<QDialog*>("DetailsForm")) {
            if (window->isVisible())
                texts << window->findChild<QPlainTextEdit*>("DetailsText")->toPlainText();
        }
        return texts;
    };

    // From the main window's keyboard, the results window open or closed.
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier);
    // Comparing with a list of one text also proves that exactly one details window is visible.
    QCOMPARE(shownDetails(), QStringList{expected});
    // Closed first, so that the next Ctrl+D has to bring a window up again and cannot pass on the
    // one already open.
    for (auto* window : form_->findChildren<QDialog*>("DetailsForm")) window->close();
    Results()->close();
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(shownDetails(), QStringList{expected});
    entry->trigger();  // the same window again
    QCOMPARE(shownDetails().size(), 1);

    // A new run refreshes it.
    Choose("Combo4", "Thunderbolt");
    Calculate();
    // value(0) gives an empty string when no window is visible, so the check fails instead of
    // reading past the list.
    QVERIFY(shownDetails().value(0).startsWith("Mewtwo's Psychic & Thunderbolt vs. Chansey\n"));
    for (auto* window : form_->findChildren<QDialog*>("DetailsForm")) window->close();
}

// qExec returns the number of failed tests, which main() adds to those of the other suites.
int RunDetailsTests(int argc, char* argv[]) {
    DetailsTest tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace vantorel::ui::test

#include "details_test.moc"
