// SPDX-License-Identifier: MIT
// "Calculate Damage" from the main window to the results window.

#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "mainform_fixture.h"
#include "message_box_watch.h"
#include "test_suites.h"
#include "vantorel/ui/last_window_watch.h"
#include "vantorel/ui/mainform_layout.h"

namespace vantorel::ui::test {

// Fills in the main window, starts a calculation and checks the results window or the message that
// answers. The usual path is Enter with a Battle, then Calculate, which fails on a message, then
// ResultLabels compared with ExpectedLabels. Refusals go through AnswerMessageBox instead and are
// read from the SeenMessage it returns. Other slots follow the results window's life: refilled
// while open, made anew after closing, and still open when the main window exits. A closed window
// is deleted later, so slots that check its deletion deliver the pending event themselves.
class CalculationTest : public MainformFixture {
    Q_OBJECT

private slots:
    void zeroEffectShowsZeros();
    void twoMovesFillEveryLabel();
    void resultsWindowIsAFixedToolWindow();
    void refusesWithAMessage_data();
    void refusesWithAMessage();
    void secondRunRefillsTheOpenWindow();
    void emptyCounterBoxIsRefused();
    void openWindowKeepsItsPlace();
    void reopenedWindowIsCentredAgain();
    void returnInABoxCalculates();
    void returnInABoxShowsTheMessage();
    void returnInAListDoesNotCalculate();
    void secondMoveCellsStayEmptyWithoutASecondMove();
    void exitLeavesTheResultsWindowOpen();

private:
    // Clicks "Calculate Damage" and fails on any message.
    void Calculate();
    // Moves the open results window through the window system and waits until it got there.
    void MoveResults(QPoint to);
};

namespace {

// The labels that stay as they are.
QStringList WithFixedCaptions(QStringList labels) {
    // Seven fixed captions, which with 6 move names and 24 cells make up the 37 labels. They are
    // written last, over whatever the caller's list holds at these places.
    labels[0] = "RBY Damage";
    labels[16] = "RBY CH Damage";
    labels[23] = "GSC Damage";
    labels[30] = "GSC CH Damage";
    labels[1] = "Minimum";
    labels[4] = "Average";
    labels[7] = "Maximum";
    return labels;
}

// The labels of one run: the move names, then the cells of each move in the order
// gen 1, gen 1 critical, gen 2, gen 2 critical; minimum, average, maximum.
QStringList ExpectedLabels(const QString& skill, const QString& skill2, const QStringList& cells) {
    // Starts with 37 empty strings, so a label that nothing below fills is expected to be blank.
    QStringList labels(37);
    for (int index : {3, 5, 8}) labels[index] = skill;
    for (int index : {2, 6, 9}) labels[index] = skill2;
    // Maps a cell's place in the list to its label number. For i = 0, the RBY minimum, the first
    // move's cell goes to label 11 and the second move's, cell 12 of the list, to label 10.
    const int firstMove[12] = {11, 12, 14, 18, 19, 21, 25, 26, 28, 32, 33, 35};
    const int secondMove[12] = {10, 13, 15, 17, 20, 22, 24, 27, 29, 31, 34, 36};
    for (int i = 0; i < 12; ++i) {
        // value() gives an empty string past the end of the list, so a list of 12 cells leaves the
        // second move's labels blank without a special case.
        labels[firstMove[i]] = cells.value(i);
        labels[secondMove[i]] = cells.value(12 + i);
    }
    return WithFixedCaptions(labels);
}

// The enemy has 300 HP, and the percentages in the cells below are rounded down: 47 damage is
// 15.67 percent and shows as "47, 15%".
const Battle kNidokingAgainstSnorlax = {"Nidoking",
                                        "Snorlax",
                                        "Thunderbolt",
                                        "Earthquake",
                                        {"50", "", "175", "120", "110"},
                                        {"300", "110", "140", "100"},
                                        "Soft Sand"};

// Every number differs, so a cell in the wrong place shows.
const QStringList kNidokingCells = {
    "39, 13%",  "43, 14%",  "47, 15%",  "78, 26%",  "85, 28%",  "92, 30%",  "31, 10%",  "34, 11%",
    "37, 12%",  "61, 20%",  "66, 22%",  "72, 24%",  "91, 30%",  "99, 33%",  "108, 36%", "181, 60%",
    "197, 65%", "213, 71%", "100, 33%", "109, 36%", "118, 39%", "199, 66%", "216, 72%", "234, 78%",
};

// An Electric move does nothing to Onix, which is part Ground, so each damage figure is 0. No
// second move is chosen.
const Battle kPikachuAgainstOnix = {
    "Pikachu", "Onix", "Thunderbolt", "", {"50", "", "80", "75", "75"}, {"110", "180", "70", "50"}};

}  // namespace

void CalculationTest::Calculate() {
    // The click runs inside AnswerMessageBox, so an unexpected message is answered and its text
    // becomes the failure text instead of holding up the test.
    const SeenMessage seen = AnswerMessageBox([&] { Click("Command5"); });
    QVERIFY2(!seen.Shown, qPrintable(seen.Text));
    QVERIFY(Results() != nullptr);
}

void CalculationTest::zeroEffectShowsZeros() {
    Enter(kPikachuAgainstOnix);
    Calculate();

    QStringList cells;
    // Twelve cells for the first move only; ExpectedLabels leaves the second move's twelve blank,
    // not "0, 0%".
    for (int i = 0; i < 12; ++i) cells << "0, 0%";
    QCOMPARE(ResultLabels(), ExpectedLabels("Thunderbolt", "", cells));
    // The title keeps its "&" when the second move is empty, hence the two spaces before "vs.".
    QCOMPARE(Results()->windowTitle(), QString("Pikachu's Thunderbolt &  vs. Onix"));
}

void CalculationTest::twoMovesFillEveryLabel() {
    Enter(kNidokingAgainstSnorlax);
    Calculate();

    QCOMPARE(ResultLabels(), ExpectedLabels("Thunderbolt", "Earthquake", kNidokingCells));
    QCOMPARE(Results()->windowTitle(), QString("Nidoking's Thunderbolt & Earthquake vs. Snorlax"));
}

void CalculationTest::resultsWindowIsAFixedToolWindow() {
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    auto* results = qobject_cast<QDialog*>(Results());
    QVERIFY(results != nullptr);

    const Qt::WindowFlags flags = results->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The window deletes itself after closing, which is why the tests that close it hold it in a
    // QPointer.
    QVERIFY(results->testAttribute(Qt::WA_DeleteOnClose));
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    QCOMPARE(results->minimumSize(), results->maximumSize());
    // Owned by the main window: no task-bar entry of its own.
    QCOMPARE(results->parentWidget(), static_cast<QWidget*>(form_.get()));

    // Without modality: the main window still takes its clicks.
    QVERIFY(!results->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A modal results window would swallow this click and leave the counter box as it was.
    ClickArrow("UpDown1", true);
    QCOMPARE(Text("List5"), QString("1"));

    // Centred on the whole screen, not on the area left by task bars. The few pixels of slack
    // allow for halves lost in rounding.
    const QPoint offCentre =
        results->frameGeometry().center() - results->screen()->geometry().center();
    QVERIFY(offCentre.manhattanLength() <= 4);

    for (int i = 0; i < 37; ++i) {
        const auto* label = results->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        QVERIFY(label != nullptr);
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
    }
    // What comes before holds at any resolution. At another DPI the skip leaves out just the pixel
    // sizes below.
    if (results->logicalDpiX() != 96 || results->logicalDpiY() != 96)
        QSKIP("pixel sizes are checked at 96 DPI");
    // The outer size is the layout's while the frame leaves the grid and its margin whole.
    QCOMPARE(results->frameGeometry().size(), QSize(8385 / 15, 3105 / 15));
    // The inside must be at least 553 by 201 pixels. Label1_36 starts at 464 and is 89 wide, so it
    // ends at 553, exactly the least width allowed.
    QVERIFY(results->width() >= 8295 / 15 && results->height() >= 3015 / 15);
    QCOMPARE(results->findChild<QLabel*>("Label1_36")->geometry(), QRect(464, 176, 89, 17));
    QCOMPARE(results->findChild<QLabel*>("Label1_0")->geometry(), QRect(152, 8, 73, 17));
}

void CalculationTest::refusesWithAMessage_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");  // for a list: "" chooses nothing
    QTest::addColumn<QString>("message");
    // Shared by the two rows with an empty box, one on the attacker's side and one on the enemy's:
    // the message lists the candidates and does not say which is missing.
    const QString missing =
        "One of the required variables for damage calculation is missing.\n"
        "Please make sure you have an Attack, Special Attack, and Special - RBY\n"
        "for Attacking and HP, Defense, Special Defense, and Special - RBY for Enemy Pokemon.";
    const QString badHP = "Please input a correct HP value for\nDamage Percentage Calculation.";
    QTest::newRow("level empty") << "Text1"
                                 << "" << missing;
    QTest::newRow("enemy's Special - RBY empty") << "Text21"
                                                 << "" << missing;
    // Damage is shown as a percentage of the enemy's HP, so 0 would be a division by zero. It gets
    // the same message as text that is no number.
    QTest::newRow("enemy HP 0") << "Text30"
                                << "0" << badHP;
    QTest::newRow("enemy HP not a number") << "Text30"
                                           << "abc" << badHP;
    QTest::newRow("no attacker") << "attpokecombo"
                                 << ""
                                 << "Please Select an Attacking Pokemon.";
    QTest::newRow("no defender") << "Combo7"
                                 << ""
                                 << "Please Select a Defending Pokemon.";
    QTest::newRow("no first move") << "attcomb"
                                   << ""
                                   << "Please Select a Skill for Damage Calculation.";
}

void CalculationTest::refusesWithAMessage() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, message);

    // A first run opens the results window, which the refused run must leave as it is.
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    const QStringList shown = ResultLabels();
    const QString caption = Results()->windowTitle();

    // Changes the form after the first run, so a refused run that wrote anything would show Mewtwo
    // in the title or new numbers in the labels. It comes before the control is set, or the "no
    // attacker" row would have its empty choice overwritten.
    Choose("attpokecombo", "Mewtwo");
    // The control's type decides how the row's value is applied: a name that belongs to a
    // QComboBox is cleared by index, and anything else is typed into.
    if (auto* list = form_->findChild<QComboBox*>(control))
        list->setCurrentIndex(-1);  // no user can do this; it stands for a fresh window
    else
        Type(control, value);

    const SeenMessage seen = AnswerMessageBox([&] { Click("Command5"); });

    QVERIFY(seen.Shown);
    QCOMPARE(seen.Text, message);
    QCOMPARE(seen.Title, QString("Vantorel"));
    QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.ButtonCount, 1);
    // Compared with the copies taken after the first run: a refusal must change neither the labels
    // nor the title.
    QCOMPARE(ResultLabels(), shown);
    QCOMPARE(Results()->windowTitle(), caption);
}

// Only a spinner writes the box, so only a fault could empty it: the run still refuses it.
void CalculationTest::emptyCounterBoxIsRefused() {
    Enter(kNidokingAgainstSnorlax);
    // Rollout is a move that uses the turn counter, so the run has to read List1.
    Choose("attcomb", "Rollout");
    Find<QLineEdit>("List1")->clear();
    const SeenMessage seen = AnswerMessageBox([&] { Click("Command5"); });
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Text,
             QString("Please enter a number from 1 to 5 for the Rollout/Fury Cutter Turns."));
    // There was no earlier run in this test, so a refusal must leave no results window at all.
    QVERIFY(Results() == nullptr);
}

void CalculationTest::secondRunRefillsTheOpenWindow() {
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    const QPointer<QWidget> first = Results();

    // Both moves are Electric, so all 24 cells turn to zero. The Nidoking run had no zero among
    // its cells, so one left over from it would show.
    Enter({"Pikachu",
           "Onix",
           "Thunderbolt",
           "Thunder",
           {"50", "", "80", "75", "75"},
           {"110", "180", "70", "50"}});
    Calculate();

    QCOMPARE(Results(), first.data());
    QStringList zeros;
    for (int i = 0; i < 24; ++i) zeros << "0, 0%";
    QCOMPARE(ResultLabels(), ExpectedLabels("Thunderbolt", "Thunder", zeros));
    QCOMPARE(Results()->windowTitle(), QString("Pikachu's Thunderbolt & Thunder vs. Onix"));
    // Counts the dialogs below the main window, which would also find a second one hidden behind
    // the first.
    QCOMPARE(form_->findChildren<QDialog*>("Damageform").size(), 1);
}

void CalculationTest::MoveResults(QPoint to) {
    QWidget* results = Results();
    QVERIFY(results != nullptr);
    // setFramePosition places the outer frame, not the inside, which matches the frameGeometry
    // compared below. The window system may move it later than the call returns, hence the
    // retrying comparison.
    results->windowHandle()->setFramePosition(to);
    QTRY_COMPARE(results->frameGeometry().topLeft(), to);
}

namespace {

bool IsCentred(const QWidget& window) {
    // The horizontal and vertical offsets are added: 2 pixels right and 2 down pass, 3 and 2 do
    // not.
    const QPoint offCentre = window.frameGeometry().center() - window.screen()->geometry().center();
    return offCentre.manhattanLength() <= 4;
}

}  // namespace

// Centring belongs to opening: a run while the window is open fills it where the user put it,
// and brings it to the front.
void CalculationTest::openWindowKeepsItsPlace() {
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    QWidget* results = Results();
    // Makes sure the window starts in the centre, so that the later position can only come from
    // MoveResults.
    QVERIFY(IsCentred(*results));
    const QPoint aside(300, 250);
    MoveResults(aside);
    // Puts the main window in front first; otherwise the last check would pass without the run
    // raising anything.
    form_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form_.get()));

    Choose("attcomb", "Ice Beam");
    Calculate();

    QCOMPARE(Results(), results);
    QCOMPARE(results->windowTitle(), QString("Nidoking's Ice Beam & Earthquake vs. Snorlax"));
    QCOMPARE(results->frameGeometry().topLeft(), aside);
    // A move back to the centre could still be waiting in the event queue, so the events are
    // delivered and the place is compared a second time.
    QCoreApplication::processEvents();
    QCOMPARE(results->frameGeometry().topLeft(), aside);
    QTRY_COMPARE(QApplication::activeWindow(), results);
}

void CalculationTest::reopenedWindowIsCentredAgain() {
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    MoveResults(QPoint(300, 250));
    // The QPointer turns null when the window is deleted, so it can tell a closed window from a
    // deleted one.
    const QPointer<QWidget> first = Results();
    first->close();

    Calculate();  // before the closed window is deleted

    const QWidget* reopened = Results();
    // The closed window still exists here, so its address cannot have been reused and a different
    // pointer means a new window.
    QVERIFY(reopened != nullptr && reopened != first.data());
    QVERIFY(IsCentred(*reopened));
    // Delivers the deletion that closing only queued. Without it the old dialog would still be a
    // child of the main window and the count below would be 2.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(form_->findChildren<QDialog*>("Damageform").size(), 1);
    QCOMPARE(ResultLabels(), ExpectedLabels("Thunderbolt", "Earthquake", kNidokingCells));
}

// Every typed box of the window, with either key, runs the calculation as the button does.
void CalculationTest::returnInABoxCalculates() {
    Enter(kNidokingAgainstSnorlax);
    int boxes = 0;
    for (const ControlTable& table : MainformLayout()) {
        for (const ControlRow& row : table.Controls) {
            if (row.Kind != ControlKind::TextBox) continue;
            const QString name = QString::fromUtf8(row.Name.data(), row.Name.size());
            auto* box = Find<QLineEdit>(name);
            QVERIFY(box != nullptr);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                // Closes the window of the previous key, so the one found after this key was
                // opened by it.
                if (QWidget* open = Results()) open->close();
                const SeenMessage seen = AnswerMessageBox([&] { QTest::keyClick(box, key); });
                QVERIFY2(!seen.Shown, qPrintable(name + ": " + seen.Text));
                QVERIFY2(Results() != nullptr, qPrintable(name));
                // The form is filled once, before the loops, so equal labels for each box and key
                // also show that no key press altered an input.
                QCOMPARE(ResultLabels(),
                         ExpectedLabels("Thunderbolt", "Earthquake", kNidokingCells));
            }
            ++boxes;
        }
    }
    // Guards the loops themselves: had the layout given no text boxes, the checks above would not
    // have run and the test would pass.
    QCOMPARE(boxes, 13);
}

void CalculationTest::returnInABoxShowsTheMessage() {
    Enter(kNidokingAgainstSnorlax);
    Type("Text30", "0");
    // Return is pressed in the very box that holds the bad value, so the typed 0 has to reach the
    // check without the focus leaving the box.
    const SeenMessage seen =
        AnswerMessageBox([&] { QTest::keyClick(Find<QLineEdit>("Text30"), Qt::Key_Return); });
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Text,
             QString("Please input a correct HP value for\nDamage Percentage Calculation."));
    QCOMPARE(Results(), nullptr);
}

// In a list Return keeps Qt's meaning: it chooses nothing new and calculates nothing.
void CalculationTest::returnInAListDoesNotCalculate() {
    Enter(kNidokingAgainstSnorlax);
    for (const char* name : {"attpokecombo", "Combo7", "attcomb", "Combo4", "Combo2", "Combo3"}) {
        auto* list = Find<QComboBox>(name);
        QVERIFY(list != nullptr);
        const int chosen = list->currentIndex();
        const SeenMessage seen = AnswerMessageBox([&] { QTest::keyClick(list, Qt::Key_Return); });
        QVERIFY2(!seen.Shown, name);
        // The form is complete, so a calculation started by Return would have succeeded and opened
        // a window; finding none shows that none ran.
        QCOMPARE(Results(), nullptr);
        QCOMPARE(list->currentIndex(), chosen);
    }
}

// The second move's numbers of an earlier run would stand beside an empty move name.
void CalculationTest::secondMoveCellsStayEmptyWithoutASecondMove() {
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    Find<QComboBox>("Combo4")->setCurrentIndex(-1);  // as in a window that never had one

    Calculate();

    // The first twelve cells belong to the first move. The numbers 91 to 234 of the earlier run
    // must be gone from the second move's labels.
    QCOMPARE(ResultLabels(), ExpectedLabels("Thunderbolt", "", kNidokingCells.mid(0, 12)));
    QCOMPARE(Results()->windowTitle(), QString("Nidoking's Thunderbolt &  vs. Snorlax"));
}

void CalculationTest::exitLeavesTheResultsWindowOpen() {
    LastWindowWatch watch;
    // The spy is connected before any window closes, so no signal can be missed.
    QSignalSpy lastClosed(&watch, &LastWindowWatch::LastWindowClosed);
    Enter(kNidokingAgainstSnorlax);
    Calculate();
    // The plain pointer is used up to close(); the QPointer is kept for after the deletion, when
    // the plain one must no longer be followed.
    QWidget* open = Results();
    QVERIFY(open != nullptr);
    const QPointer<QWidget> results = open;

    form_->findChild<QAction*>("Exit")->trigger();

    QVERIFY(!form_->isVisible());
    // The results window belongs to the main window, yet it has to stay visible when that one is
    // closed.
    QVERIFY(open->isVisible());
    // One window is still open, so the signal must wait; it comes once the results window closes
    // too.
    QCOMPARE(lastClosed.count(), 0);

    open->close();
    QCOMPARE(lastClosed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(results.isNull());
}

int RunCalculationTests(int argc, char* argv[]) {
    // qExec runs the slots and returns nonzero if one failed, which is passed on as the suite's
    // result.
    CalculationTest tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace vantorel::ui::test

#include "calculation_test.moc"
