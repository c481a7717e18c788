// SPDX-License-Identifier: MIT
// The window against every defender: opened from the menu, filled from the main window's
// form, sorted by its headers, filtered, copied.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "mainform_fixture.h"
#include "test_suites.h"
#include "vantorel/report.h"
#include "vantorel/set.h"
#include "vantorel/sweep_report.h"

namespace vantorel::ui::test {

// Opens the window from its menu action and reads the table back through the view's model, so
// sorting and filtering show up in the rows. The expected rows and captions come from the engine:
// TaurosForm builds on a bare Form the attacker that the tests enter through the main window, and
// Sweep, RosterCaption or SweepCsv is run on it. The boxes have to be filled before Open, because
// the window reads them on opening, and later changes wait for SweepRefresh. With 251 defenders,
// one move gives 251 rows and two moves give 502.
class SweepTest : public MainformFixture {
    Q_OBJECT

private slots:
    void menuOpensTheRankedRoster();
    void headersSortFilterKeepsMatchingRows();
    void copyPutsTheRowsAsShown();
    void refusesTheAttackerWithTheRunsMessage();
    void refreshReadsTheFormAgain();
    void teamTakesThePastedSets();
    void escapeClearsTheFilterBeforeItCloses();
    void windowsFitTheScreen();
    void messageAndCopyAreNamedForWhatTheyHold();
    void saveAsCsvAddsTheSuffix();

private:
    QDialog* Open();
    QDialog* OpenTauros();
    QTableView* Table() const;
    QString Cell(int row, int column) const;
    void ClickHeader(int section);
};

namespace {

// Has to match the steps taken in the window: species, Command7, attcomb, Combo4. The species
// comes before MaxStat, which fills the stats for it. A test that chooses one move must empty
// Skill2 before comparing rows.
Form TaurosForm() {
    Form form;
    form.Set(Field::AttackPokemon, "Tauros");
    form.MaxStat(Side::Attacker);
    form.Set(Field::Skill, "Body Slam");
    form.Set(Field::Skill2, "Earthquake");
    return form;
}

}  // namespace

// Gives null when the action or the window is missing, or when the window isn't exposed in time.
// The wait matters to later steps that click on positions or measure the frame, which need a
// window on screen. The action must return while the window is open, since the lookup comes after
// it.
QDialog* SweepTest::Open() {
    QAction* action = form_->findChild<QAction*>(QStringLiteral("AgainstEveryDefender"));
    if (action == nullptr) return nullptr;
    action->trigger();
    auto* window = form_->findChild<QDialog*>(QStringLiteral("SweepForm"));
    if (window != nullptr) {
        if (!QTest::qWaitForWindowExposed(window)) return nullptr;
    }
    return window;
}

// Looked up afresh on each call, and null once the window is gone. Cell and ClickHeader use it
// unchecked, so they need the window open.
QTableView* SweepTest::Table() const {
    auto* window = form_->findChild<QDialog*>(QStringLiteral("SweepForm"));
    return window == nullptr ? nullptr : window->findChild<QTableView*>(QStringLiteral("SweepTable"));
}

// Rows count as shown, after sorting and filtering.
QString SweepTest::Cell(int row, int column) const {
    return Table()->model()->index(row, column).data().toString();
}

// The click goes to the header's viewport, in whose coordinates sectionViewportPosition answers,
// scrolling included. It lands in the middle of the section: near an edge it could grab the resize
// handle instead of sorting. A section at 120 that is 80 wide is clicked at x = 160.
void SweepTest::ClickHeader(int section) {
    QHeaderView* header = Table()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void SweepTest::menuOpensTheRankedRoster() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Click(QStringLiteral("Command7"));  // the attacker's "Max Stat"
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    Choose(QStringLiteral("Combo4"), QStringLiteral("Earthquake"));

    // The entry sits in "Sets", after "File", with Ctrl+3.
    const QList<QAction*> menus = form_->menuBar()->actions();
    QVERIFY(menus.size() >= 2);
    QCOMPARE(menus[0]->text(), QString("&File"));
    QAction* entry = form_->findChild<QAction*>(QStringLiteral("AgainstEveryDefender"));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    QVERIFY(form_->findChild<QMenu*>(QStringLiteral("Sets"))->actions().contains(entry));

    QDialog* window = Open();
    QVERIFY(window != nullptr);
    QTableView* table = Table();
    QVERIFY(table != nullptr);
    // The same attacker on a bare Form gives the ranking to expect, in the engine's own order.
    const Form form = TaurosForm();
    const SweepOutcome expected = Sweep(form, RosterDefenders(form));
    QCOMPARE(table->model()->rowCount(), static_cast<int>(expected.Rows.size()));
    QCOMPARE(table->model()->columnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(table->model()->headerData(c, Qt::Horizontal).toString(),
                 QString::fromUtf8(kSweepHeaders[static_cast<std::size_t>(c)].data(),
                                   static_cast<int>(kSweepHeaders[static_cast<std::size_t>(c)].size())));
    }
    // The engine's ranking, row for row.
    for (int row = 0; row < table->model()->rowCount(); row += 50) {
        // A sample: with 502 rows, the step of 50 compares rows 0 to 500, eleven rows of six
        // cells.
        for (int c = 0; c < 6; ++c)
            QCOMPARE(Cell(row, c), QString::fromStdString(SweepCellText(expected.Rows[row], c)));
    }
    // The defender's level box was left empty, and the roster is then taken at level 100.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("SweepMessage"))->text(),
             QString::fromStdString(RosterCaption(form, 100)));
    window->close();
}

void SweepTest::headersSortFilterKeepsMatchingRows() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Click(QStringLiteral("Command7"));
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    Choose(QStringLiteral("Combo4"), QStringLiteral("Earthquake"));
    QDialog* window = Open();
    QVERIFY(window != nullptr);

    ClickHeader(0);  // by defender, A to Z
    QCOMPARE(Cell(0, 0), QString("Abra"));
    QCOMPARE(Cell(0, 1), QString("Body Slam"));
    QCOMPARE(Cell(1, 0), QString("Abra"));
    QCOMPARE(Cell(1, 1), QString("Earthquake"));
    ClickHeader(0);  // and Z to A
    QCOMPARE(Cell(0, 0), QString("Zubat"));

    // By the RBY column: the 100 species generation 1 lacks come last either way round.
    ClickHeader(2);
    const int rows = Table()->model()->rowCount();
    // Two moves for each of those 100 species make 200 such rows, 302 to 501.
    QCOMPARE(Cell(rows - 1, 2), QString("not in RBY"));
    QVERIFY(Cell(0, 2) != QString("not in RBY"));

    auto* filter = window->findChild<QLineEdit*>(QStringLiteral("SweepFilter"));
    QVERIFY(filter != nullptr);
    // The filter ignores case; two rows are left, one for each move.
    QTest::keyClicks(filter, QStringLiteral("snorLAX"));
    QCOMPARE(Table()->model()->rowCount(), 2);
    QCOMPARE(Cell(0, 0), QString("Snorlax"));
    QCOMPARE(Cell(1, 0), QString("Snorlax"));
    filter->clear();
    // The move column is searched too: "quake" is in one of the two moves, which leaves one row
    // for each of the 251 defenders.
    QTest::keyClicks(filter, QStringLiteral("quake"));
    QCOMPARE(Table()->model()->rowCount(), 251);
    for (int row = 0; row < 251; ++row) QCOMPARE(Cell(row, 1), QString("Earthquake"));
    filter->clear();
    QCOMPARE(Table()->model()->rowCount(), 502);
    window->close();
}

void SweepTest::copyPutsTheRowsAsShown() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Click(QStringLiteral("Command7"));
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    Choose(QStringLiteral("Combo4"), QStringLiteral("Earthquake"));
    QDialog* window = Open();
    QVERIFY(window != nullptr);
    // The filter leaves two rows and the sort puts Body Slam before Earthquake; the copy must
    // follow both.
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("SweepFilter")),
                     QStringLiteral("Gengar"));
    ClickHeader(1);  // by move
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SweepCopy")),
                      Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 5);  // caption, headers, two rows, and the last line's end
    QCOMPARE(lines[0], QString::fromStdString(RosterCaption(TaurosForm(), 100)));
    QCOMPARE(lines[1], QString("Defender\tMove\tRBY\tRBY with crits\tGSC\tGSC with crits"));
    for (int row = 0; row < 2; ++row) {
        QStringList cells;
        for (int c = 0; c < 6; ++c) cells << Cell(row, c);
        QCOMPARE(lines[2 + row], cells.join('\t'));
    }
    // A Normal move does nothing to a Ghost, so this row's text is known without running the
    // engine.
    QVERIFY(lines[2].startsWith("Gengar\tBody Slam\t0-0 (0.0 - 0.0%) -- does no damage\t"));
    QCOMPARE(lines[4], QString());
    window->close();
}

void SweepTest::refusesTheAttackerWithTheRunsMessage() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    QDialog* window = Open();  // the attacker's stats are empty
    QVERIFY(window != nullptr);
    // A refused run leaves the table empty and puts the reason where the caption would be.
    QCOMPARE(Table()->model()->rowCount(), 0);
    // The message may break its lines with a carriage return and a newline, while the label has
    // plain newlines, so the expected text is brought to the label's form.
    QString expected = QString::fromStdString(
        RefusalMessage(Refusal{RefusalReason::RequiredMissing, std::nullopt}));
    expected.replace("\r\n", "\n");
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("SweepMessage"))->text(), expected);
    window->close();
}

void SweepTest::refreshReadsTheFormAgain() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Click(QStringLiteral("Command7"));
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    QDialog* window = Open();
    QVERIFY(window != nullptr);
    QCOMPARE(Table()->model()->rowCount(), 251);
    Choose(QStringLiteral("Combo4"), QStringLiteral("Earthquake"));
    Type(QStringLiteral("Text28"), QStringLiteral("50"));  // the defender's level box
    QCOMPARE(Table()->model()->rowCount(), 251);  // nothing changes until asked
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SweepRefresh")),
                      Qt::LeftButton);
    // The refresh has picked up the second move, 251 * 2 = 502, and the caption now gives level 50
    // instead of 100.
    QCOMPARE(Table()->model()->rowCount(), 502);
    Form form = TaurosForm();
    form.Set(Field::EnemyLevel, "50");
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("SweepMessage"))->text(),
             QString::fromStdString(RosterCaption(form, 50)));
    window->close();
}

void SweepTest::teamTakesThePastedSets() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Click(QStringLiteral("Command7"));
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    QDialog* window = Open();
    QVERIFY(window != nullptr);
    auto* source = window->findChild<QComboBox*>(QStringLiteral("SweepSource"));
    auto* team = window->findChild<QPlainTextEdit*>(QStringLiteral("SweepTeam"));
    auto* message = window->findChild<QLabel*>(QStringLiteral("SweepMessage"));
    QVERIFY(source != nullptr && team != nullptr);
    QVERIFY(!team->isVisible());
    // Index 1 is the pasted team, and choosing it brings up the text box for the sets.
    source->setCurrentIndex(1);
    QVERIFY(team->isVisible());
    QCOMPARE(Table()->model()->rowCount(), 0);  // an empty box is no team
    QVERIFY(!message->text().isEmpty());

    team->setPlainText(QStringLiteral("Snorlax @ Leftovers\n- Body Slam\n\nGengar\nLevel: 60\n"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SweepRefresh")),
                      Qt::LeftButton);
    // The blank line parts the two sets, and one move against two defenders is two rows.
    QCOMPARE(Table()->model()->rowCount(), 2);
    QCOMPARE(Cell(0, 0), QString("Snorlax"));
    QCOMPARE(Cell(1, 0), QString("Gengar"));
    Form form;
    form.Set(Field::AttackPokemon, "Tauros");
    form.Set(Field::Skill, "Body Slam");
    // The caption need only begin the message: the check leaves room for more text after it.
    QVERIFY(message->text().startsWith(QString::fromStdString(TeamCaption(form, 2))));

    // A set that does not read: the reader's message, and no rows.
    team->setPlainText(QStringLiteral("Snorlax\nIVs: 32 Atk\n"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SweepRefresh")),
                      Qt::LeftButton);
    QCOMPARE(Table()->model()->rowCount(), 0);
    QCOMPARE(message->text(), QString::fromStdString(ReadTeam("Snorlax\nIVs: 32 Atk\n").Error));
    window->close();
}

// One move, unlike TaurosForm: 251 rows, and a filter that fits a single species leaves one.
QDialog* SweepTest::OpenTauros() {
    Choose(QStringLiteral("attpokecombo"), QStringLiteral("Tauros"));
    Click(QStringLiteral("Command7"));
    Choose(QStringLiteral("attcomb"), QStringLiteral("Body Slam"));
    return Open();
}

void SweepTest::escapeClearsTheFilterBeforeItCloses() {
    QDialog* window = OpenTauros();
    QVERIFY(window != nullptr);
    auto* filter = window->findChild<QLineEdit*>(QStringLiteral("SweepFilter"));
    QApplication::setActiveWindow(window);
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("snor"));
    QCOMPARE(Table()->model()->rowCount(), 1);
    // QDialog closes on Escape by itself, so the filter has to take the first one. With the filter
    // empty, the second goes through and closes the window.
    QTest::keyClick(filter, Qt::Key_Escape);
    QCOMPARE(filter->text(), QString());
    QCOMPARE(Table()->model()->rowCount(), 251);
    QVERIFY(window->isVisible());
    QTest::keyClick(filter, Qt::Key_Escape);
    QTRY_VERIFY(form_->findChild<QDialog*>(QStringLiteral("SweepForm")) == nullptr);
}

// The tests' screen is 800 x 600 (main.cpp).
void SweepTest::windowsFitTheScreen() {
    const QRect available = form_->screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(800, 600));
    QDialog* window = OpenTauros();
    QVERIFY(window != nullptr);
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1, %2, %3 x %4")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    window->close();

    // The details window hangs from the results window, so that one comes first. The attacker is
    // still filled in from OpenTauros; the defender is what is new.
    Choose(QStringLiteral("Combo7"), QStringLiteral("Chansey"));
    Click(QStringLiteral("Command8"));
    Click(QStringLiteral("Command5"));
    QVERIFY(Results() != nullptr);
    Results()->findChild<QAction*>(QStringLiteral("DetailsAction"))->trigger();
    auto* details = Results()->findChild<QDialog*>(QStringLiteral("DetailsForm"));
    QVERIFY(details != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(details));
    QVERIFY(available.contains(details->frameGeometry()));
    details->close();
    Results()->close();
}

void SweepTest::messageAndCopyAreNamedForWhatTheyHold() {
    QDialog* window = OpenTauros();
    QVERIFY(window != nullptr);
    // Its own name, not its whole text.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("SweepMessage"))->accessibleName(),
             QString("Message"));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("SweepCopy"))->text(),
             QString("&Copy Table"));
    window->close();
}

void SweepTest::saveAsCsvAddsTheSuffix() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDialog* window = OpenTauros();
    QVERIFY(window != nullptr);
    // Answers the file dialog as a user would: a name without a suffix, then Save.
    bool answered = false;
    // A std::function, because the answer names itself to be queued again. It captures this test's
    // locals by reference, so it has to be done before the test returns.
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up at the first try; look again in 10 ms.
        if (dialog == nullptr) {
            QTimer::singleShot(10, answer);
            return;
        }
        dialog->setDirectory(folder.path());
        dialog->selectFile(QStringLiteral("tauros"));
        // accept is protected in QFileDialog and public in QDialog; being virtual, the call still
        // runs QFileDialog's own.
        static_cast<QDialog*>(dialog)->accept();  // "Save"
        answered = true;
    };
    // Queued before the click, since the modal dialog holds up mouseClick until it is answered;
    // the timer fires in the dialog's own event loop.
    QTimer::singleShot(0, answer);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SweepSaveCsv")),
                      Qt::LeftButton);
    QVERIFY(answered);
    // The name entered was "tauros", so finding tauros.csv is the check on the suffix. A failure
    // lists what the folder holds instead.
    QFile saved(folder.filePath(QStringLiteral("tauros.csv")));
    QVERIFY2(saved.open(QIODevice::ReadOnly),
             qPrintable(QDir(folder.path()).entryList().join(", ")));
    Form form = TaurosForm();
    // OpenTauros chose one move, so the second of TaurosForm is emptied.
    form.Set(Field::Skill2, "");
    const SweepOutcome expected = Sweep(form, RosterDefenders(form));
    // The table was neither sorted nor filtered, so the file must hold the engine's rows in the
    // engine's order, byte for byte.
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(SweepCsv(RowPointers(expected.Rows))));
    window->close();
}

int RunSweepTests(int argc, char* argv[]) {
    SweepTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace vantorel::ui::test

#include "sweep_test.moc"
