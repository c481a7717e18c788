// SPDX-License-Identifier: MIT
// The main window's layout, initial state, tab order, spinners, resets and menu.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "mainform_fixture.h"
#include "test_suites.h"
#include "vantorel/ui/mainform_layout.h"
#include "vantorel/ui/notice.h"
#include "ui/updown.h"

namespace vantorel::ui::test {

// Compares the freshly loaded main window with the layout tables and with values written out by
// hand, then works its spinners, reset buttons and Exit entry and checks what changed and what
// stayed. Names come from MainformLayout(), MainformSpinners() and MainformTabOrder(), so a
// control added there is covered by the loops, while the literal counts and rectangles have to be
// updated with it. Qt Test pairs a slot ending in _data with the slot of the same name and runs
// that slot once for each row. Checks of exact pixels are skipped unless the screen has 96 DPI.
class MainformTest : public MainformFixture {
    Q_OBJECT

private slots:
    void windowAndMenu();
    void everyControlAtItsTwips();
    void spinnersLieOverTheirBoxes();
    void stateAfterLoading();
    void boxesKeepTextsOfAnyLength();
    void tabOrder();
    void spinnerStopsAtItsBounds_data();
    void spinnerStopsAtItsBounds();
    void frameReset_data();
    void frameReset();
    void conditionsReset();
    void exitClosesTheWindow();
    void manualPageNamesEveryMenuAndShortcut();
};

namespace {

// At 96 DPI a pixel is 15 twips and every size of the layout is a whole number of pixels.
bool At96Dpi(const QWidget& widget) {
    return widget.logicalDpiX() == 96 && widget.logicalDpiY() == 96;
}

}  // namespace

void MainformTest::windowAndMenu() {
    QCOMPARE(form_->objectName(), QString("Mainform"));
    QCOMPARE(form_->windowTitle(), QString("Vantorel"));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());

    if (!At96Dpi(*form_)) QSKIP("pixel sizes are checked at 96 DPI");
    // 9060 twips are 604 pixels and 6495 are 433. This is the area without the menu bar.
    QCOMPARE(form_->centralWidget()->size(), QSize(9060 / 15, 6495 / 15));
    // The client area starts directly below the menu bar, so the layout's vertical positions count
    // from there.
    QCOMPARE(form_->centralWidget()->y(), form_->menuBar()->height());

    const QList<QAction*> menus = form_->menuBar()->actions();
    // "File" comes first, as it always has; the program's own menus follow it.
    QVERIFY(!menus.isEmpty());
    QCOMPARE(menus[0]->text(), QString("&File"));
    const QList<QAction*> entries = menus[0]->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->objectName(), QString("Dash"));
    QVERIFY(entries[0]->isSeparator());
    // With text Qt would draw a section heading beside the line; a plain line at the top of a
    // menu takes room only when the menu keeps leading separators.
    QVERIFY(entries[0]->text().isEmpty());
    QMenu* file = menus[0]->menu();
    QVERIFY(!file->separatorsCollapsible());
    // The menu is really opened, because its entries' geometry is checked as laid out on screen.
    file->popup(form_->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QVERIFY(file->actionGeometry(entries[0]).height() > 0);
    // QRect's bottom() is the last row inside the rectangle, so an entry placed directly below
    // starts one pixel after it.
    QVERIFY(file->actionGeometry(entries[1]).top() >= file->actionGeometry(entries[0]).bottom());
    file->close();
    QCOMPARE(entries[1]->objectName(), QString("Exit"));
    QCOMPARE(entries[1]->text(), QString("E&xit"));
}

void MainformTest::everyControlAtItsTwips() {
    if (!At96Dpi(*form_)) QSKIP("pixel sizes are checked at 96 DPI");
    QWidget* client = form_->centralWidget();
    int controls = 0;
    // The table is the source of the expected values here, so this loop finds a window that
    // departs from the table but not a mistake in the table.
    for (const ControlTable& table : MainformLayout()) {
        const QString parentName = QString::fromUtf8(table.Parent.data(), table.Parent.size());
        for (const ControlRow& row : table.Controls) {
            const QString name = QString::fromUtf8(row.Name.data(), row.Name.size());
            // Looked up as a plain QWidget, so one loop serves all kinds of control.
            auto* control = Find<QWidget>(name);
            QVERIFY2(control != nullptr, qPrintable(name));
            // An empty parent name stands for the client area itself.
            const QWidget* expectedParent =
                parentName.isEmpty() ? client : Find<QWidget>(parentName);
            // Geometry is relative to the parent, so the rectangle below means something only once
            // the parent is the right one.
            QVERIFY2(control->parentWidget() == expectedParent, qPrintable(name));
            const QRect twips(row.Box.Left, row.Box.Top, row.Box.Width, row.Box.Height);
            // Integer division is exact here because the layout's sizes are whole pixels at 96
            // DPI: 120 twips are 8 pixels.
            QCOMPARE(control->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15,
                                                twips.height() / 15));
            QVERIFY2(control->isVisible(), qPrintable(name));
            ++controls;
        }
    }
    // The loop cannot notice a row that is missing from the table; the total can. It changes
    // whenever a control is added or removed.
    QCOMPARE(controls, 76);

    // A few rows by hand, so that a slip in the layout table itself shows too.
    struct Row {
        const char* Name;
        // An objectName; "client" is that of the central widget.
        const char* Parent;
        // In pixels at 96 DPI and relative to the parent, unlike the table's twips.
        QRect Pixels;
    };
    const Row rows[] = {
        {"attpoke", "client", QRect(8, 8, 281, 161)},
        {"attpokecombo", "attpoke", QRect(8, 16, 137, 21)},
        {"UpDown4", "Frame1", QRect(232, 104, 16, 17)},
        {"Label22", "Frame1", QRect(200, 72, 81, 25)},
        {"Check8", "client", QRect(160, 280, 129, 13)},
        {"Option5_0", "Frame6", QRect(8, 16, 113, 25)},
        {"Option5_1", "Frame6", QRect(8, 48, 105, 13)},
        {"Command5", "client", QRect(456, 360, 121, 33)},
        {"Label38", "client", QRect(16, 368, 409, 49)},
    };
    for (const Row& row : rows) {
        const QWidget* control = Find<QWidget>(row.Name);
        QVERIFY2(control != nullptr, row.Name);
        QCOMPARE(control->parentWidget()->objectName(), QString(row.Parent));
        QCOMPARE(control->geometry(), row.Pixels);
    }
    QCOMPARE(Find<QGroupBox>("attpoke")->title(), QString("Attacking Pokemon"));
    QCOMPARE(Find<QGroupBox>("Frame1")->title(), QString("Defending Pokemon"));
    // This frame is there without a caption.
    QCOMPARE(Find<QGroupBox>("Frame6")->title(), QString());
}

void MainformTest::spinnersLieOverTheirBoxes() {
    for (const SpinnerBinding& spinner : MainformSpinners()) {
        auto* arrows = Find<UpDown>(QString::fromUtf8(spinner.Spinner.data()));
        auto* box = Find<QLineEdit>(QString::fromUtf8(spinner.Box.data()));
        QVERIFY(arrows != nullptr && box != nullptr);
        // Arrows and box can be compared directly only as children of the same parent, since both
        // rectangles are in parent coordinates.
        QVERIFY(box->geometry().contains(arrows->geometry()));
        // One pixel of the box stays visible to the right of the arrows. UpDown4 starts at 232 and
        // is 16 wide, so its right() is 247 and that of its box has to be 248.
        QCOMPARE(box->geometry().right() - arrows->geometry().right(), 1);
        // The topmost child under the arrows is the spinner, not its box.
        QCOMPARE(arrows->parentWidget()->childAt(arrows->geometry().center()),
                 static_cast<QWidget*>(arrows));
    }
}

void MainformTest::stateAfterLoading() {
    struct List {
        const char* Name;
        int Entries;
        const char* First;
        // nullptr leaves the last entry unchecked.
        const char* Last;
        // The index chosen after loading; -1 means that nothing is chosen and the list shows no
        // text.
        int Chosen;
    };
    const List lists[] = {
        {"attpokecombo", 251, "Bulbasaur", "Celebi", -1},
        {"Combo7", 251, "Bulbasaur", "Celebi", -1},
        {"attcomb", 160, "Absorb", "Zap Cannon", -1},
        {"Combo4", 160, "Absorb", "Zap Cannon", -1},
        {"Combo2", 21, "None", nullptr, 0},
        {"Combo3", 3, "None", nullptr, 0},
    };
    for (const List& list : lists) {
        const auto* combo = Find<QComboBox>(list.Name);
        QVERIFY2(combo != nullptr, list.Name);
        QVERIFY2(!combo->isEditable(), list.Name);
        QCOMPARE(combo->count(), list.Entries);
        QCOMPARE(combo->itemText(0), QString(list.First));
        if (list.Last != nullptr) QCOMPARE(combo->itemText(combo->count() - 1), QString(list.Last));
        QCOMPARE(combo->currentIndex(), list.Chosen);
        // Holds for the two values used: -1 gives an empty text and 0 gives the first entry.
        QCOMPARE(combo->currentText(), list.Chosen < 0 ? QString() : QString(list.First));
    }

    // The boxes meant for typing start enabled and empty, in contrast to the spinner boxes below.
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text12", "Text23", "Text28",
                            "Text30", "Text25", "Text24", "Text21", "Text27", "Text22"}) {
        QVERIFY2(Find<QLineEdit>(box)->isEnabled(), box);
        QCOMPARE(Text(box), QString());
    }
    for (const SpinnerBinding& spinner : MainformSpinners()) {
        const auto* box = Find<QLineEdit>(QString::fromUtf8(spinner.Box.data()));
        // Disabled, so the user changes these values through the spinner and cannot type one
        // outside its bounds.
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->text(), QString::fromUtf8(spinner.Initial.data()));
    }

    QVERIFY(Find<QRadioButton>("Option5_0")->isChecked());
    QVERIFY(!Find<QRadioButton>("Option5_1")->isChecked());
    for (const char* check : {"Check1", "Check4", "Check5", "Check6", "Check7", "Check8"})
        QVERIFY2(!Find<QCheckBox>(check)->isChecked(), check);

    const auto* notice = Find<QLabel>("Label38");
    QCOMPARE(notice->text(), QString::fromUtf8(kNotice));
    QVERIFY(notice->wordWrap());
    // Lays the text out at the label's width with 1000 pixels of height to spare, which gives the
    // height it needs and not the height it was granted.
    const QRect needed = notice->fontMetrics().boundingRect(QRect(0, 0, notice->width(), 1000),
                                                            Qt::TextWordWrap, notice->text());
    QVERIFY(needed.height() <= notice->height());
    // Wrapping happens between words, so one overlong word could still stick out sideways.
    QVERIFY(needed.width() <= notice->width());

    // The first control of the tab order has the focus without a click.
    QCOMPARE(form_->focusWidget(), Find<QWidget>("attpokecombo"));
    // Centred while loading, when the window manager's frame is not yet known.
    const QPoint offCentre = form_->frameGeometry().center() - form_->screen()->geometry().center();
    // The sum of the horizontal and vertical distance: 2 and 2 pixels pass, 3 and 2 do not.
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void MainformTest::boxesKeepTextsOfAnyLength() {
    // Longer than Qt's default limit for a line edit, which would cut it silently.
    const QString longText(40000, QChar('7'));
    for (const char* box : {"Text1", "Text30", "Text22"}) {
        Find<QLineEdit>(box)->setText(longText);
        QCOMPARE(Text(box).size(), longText.size());
    }
}

void MainformTest::tabOrder() {
    QStringList expected;
    // Only the pointer is passed on, so the names in the table must be zero-terminated.
    for (std::string_view name : MainformTabOrder()) expected << QString::fromUtf8(name.data());

    QStringList chain;
    QWidget* first = Find<QWidget>("attpokecombo");
    QWidget* widget = first;
    // The focus chain is a ring. The test has to come after the step, because the walk starts on
    // the very widget that ends it.
    do {
        // The chain also contains widgets that Tab passes over, such as labels and the disabled
        // spinner boxes; these are left out.
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

void MainformTest::spinnerStopsAtItsBounds_data() {
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // The test expects initial + 1 after its first click, so each initial value has to lie below
    // its upper bound.
    QTest::newRow("Attack stage") << "UpDown1"
                                  << "List5" << 0 << -6 << 6;
    QTest::newRow("Special Attack stage") << "UpDown2"
                                          << "List6" << 0 << -6 << 6;
    QTest::newRow("Defense stage") << "UpDown3"
                                   << "List7" << 0 << -6 << 6;
    QTest::newRow("Special Defense stage") << "UpDown4"
                                           << "List8" << 0 << -6 << 6;
    QTest::newRow("Rollout turn") << "UpDown5"
                                  << "List1" << 1 << 1 << 5;
    QTest::newRow("Magnitude") << "UpDown6"
                               << "List2" << 4 << 4 << 10;
    QTest::newRow("Triple Kick hit") << "UpDown7"
                                     << "List4" << 1 << 1 << 3;
}

void MainformTest::spinnerStopsAtItsBounds() {
    QFETCH(QString, spinner);
    QFETCH(QString, box);
    QFETCH(int, initial);
    QFETCH(int, lower);
    QFETCH(int, upper);

    ClickArrow(spinner, true);
    QCOMPARE(Text(box), QString::number(initial + 1));
    // For Magnitude the first click leads from 4 to 5. Five more would reach 10, and upper -
    // initial makes six, so the last one has to be ignored.
    ClickArrow(spinner, true, upper - initial);  // one click more than the bound allows
    QCOMPARE(Text(box), QString::number(upper));
    // A single click down must show at once: the surplus click above may not be stored and used up
    // first.
    ClickArrow(spinner, false);
    QCOMPARE(Text(box), QString::number(upper - 1));
    // Again one click too many. From 9, Magnitude needs five clicks to reach 4 and gets 10 - 4 =
    // 6.
    ClickArrow(spinner, false, upper - lower);
    QCOMPARE(Text(box), QString::number(lower));

    // The arrow keys step a focused spinner like its arrows.
    QTest::keyClick(Find<UpDown>(spinner), Qt::Key_Up);
    QCOMPARE(Text(box), QString::number(lower + 1));
    QTest::keyClick(Find<UpDown>(spinner), Qt::Key_Down);
    // The first press returns to the lower bound and the second tries to pass it.
    QTest::keyClick(Find<UpDown>(spinner), Qt::Key_Down);
    QCOMPARE(Text(box), QString::number(lower));
}

void MainformTest::frameReset_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    // Each row accounts for all thirteen typed boxes and the four stage boxes, either as emptied
    // or as kept. The rows do not mirror each other: Command2 empties Text28, while Text23
    // survives both buttons.
    QTest::newRow("attacker") << "Command1"
                              << QStringList{"Text1", "Text2", "Text3", "Text5", "Text12"}
                              << QStringList{"Text23", "List5",  "List6",  "Text28",
                                             "Text30", "Text25", "Text24", "Text21",
                                             "Text27", "Text22", "List7",  "List8"};
    QTest::newRow("defender") << "Command2"
                              << QStringList{"Text28", "Text30", "Text25", "Text24", "Text21"}
                              << QStringList{"List7",  "List8",  "Text1",  "Text2",
                                             "Text3",  "Text5",  "Text12", "Text23",
                                             "Text27", "Text22", "List5",  "List6"};
}

void MainformTest::frameReset() {
    QFETCH(QString, button);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);

    Choose("attpokecombo", "Mewtwo");
    Choose("Combo7", "Chansey");
    for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text12", "Text23", "Text28",
                            "Text30", "Text25", "Text24", "Text21", "Text27", "Text22"})
        Type(box, "7");
    // Moves the stages from 0 to 2, so that a button resetting them by mistake is noticed.
    for (const char* spinner : {"UpDown1", "UpDown2", "UpDown3", "UpDown4"})
        ClickArrow(spinner, true, 2);
    // Recorded rather than written out, since the kept boxes differ: typed ones hold "7" and stage
    // boxes "2".
    QMap<QString, QString> before;
    for (const QString& box : kept) before[box] = Text(box);

    Click(button);

    for (const QString& box : emptied) QVERIFY2(Text(box).isEmpty(), qPrintable(box));
    for (const QString& box : kept) QCOMPARE(Text(box), before[box]);
    // A frame's button empties boxes but leaves both species chosen.
    QCOMPARE(Find<QComboBox>("attpokecombo")->currentText(), QString("Mewtwo"));
    QCOMPARE(Find<QComboBox>("Combo7")->currentText(), QString("Chansey"));
}

void MainformTest::conditionsReset() {
    Choose("attpokecombo", "Mewtwo");
    Choose("Combo7", "Chansey");
    Choose("attcomb", "Psychic");
    Choose("Combo4", "Ice Beam");
    Choose("Combo2", "Twisted Spoon");
    Choose("Combo3", "Rain Dance");
    // These boxes belong to the two Pokemon and not to the conditions, so they must come through
    // Command6 untouched.
    const QStringList frameBoxes = {"Text1",  "Text2",  "Text3",  "Text5",  "Text12", "Text23",
                                    "Text28", "Text30", "Text25", "Text24", "Text21"};
    for (const QString& box : frameBoxes) Type(box, "9");
    Type("Text27", "200");
    Type("Text22", "2");
    // Two clicks take every spinner off its initial value without passing a bound: Triple Kick
    // goes from 1 to its limit 3, Magnitude from 4 to 6.
    for (const SpinnerBinding& spinner : MainformSpinners())
        ClickArrow(QString::fromUtf8(spinner.Spinner.data()), true, 2);
    Click("Option5_1");
    QVERIFY(Find<QRadioButton>("Option5_1")->isChecked());
    const QStringList checks = {"Check1", "Check4", "Check5", "Check6", "Check7", "Check8"};
    for (const QString& check : checks) Click(check);
    // Without this check, a box that was not ticked by the click would look as if it had been
    // reset. It also shows that ticking one box does not clear another.
    for (const QString& check : checks)
        QVERIFY2(Find<QCheckBox>(check)->isChecked(), qPrintable(check));

    Click("Command6");

    QCOMPARE(Text("Text27"), QString());
    QCOMPARE(Text("Text22"), QString());
    QCOMPARE(Find<QComboBox>("Combo2")->currentIndex(), 0);
    QCOMPARE(Find<QComboBox>("Combo3")->currentIndex(), 0);
    // All seven spinners return to their initial values, including the four stages that the
    // frames' own buttons leave alone.
    for (const SpinnerBinding& spinner : MainformSpinners())
        QCOMPARE(Text(QString::fromUtf8(spinner.Box.data())),
                 QString::fromUtf8(spinner.Initial.data()));
    QVERIFY(Find<QRadioButton>("Option5_0")->isChecked());
    QVERIFY(!Find<QRadioButton>("Option5_1")->isChecked());
    for (const QString& check : checks)
        QVERIFY2(!Find<QCheckBox>(check)->isChecked(), qPrintable(check));

    for (const QString& box : frameBoxes) QCOMPARE(Text(box), QString("9"));
    QCOMPARE(Find<QComboBox>("attpokecombo")->currentText(), QString("Mewtwo"));
    QCOMPARE(Find<QComboBox>("Combo7")->currentText(), QString("Chansey"));
    QCOMPARE(Find<QComboBox>("attcomb")->currentText(), QString("Psychic"));
    QCOMPARE(Find<QComboBox>("Combo4")->currentText(), QString("Ice Beam"));
}

void MainformTest::exitClosesTheWindow() {
    // Alt+F is a shortcut of the window and takes effect only while that window is active.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = form_->menuBar()->actions()[0]->menu();
    QTRY_VERIFY(file->isVisible());
    // The open menu takes the access key of "E&xit", so X is sent to the menu and not to the
    // window.
    QTest::keyClick(file, Qt::Key_X);
    QTRY_VERIFY(!form_->isVisible());
}

// vantorel(1) names each menu with its access key and each entry with its shortcut, as the
// window has them.
void MainformTest::manualPageNamesEveryMenuAndShortcut() {
    // VANTOREL_SOURCE_DIR has to be defined by the build as a string literal, because it is joined
    // with the literal after it.
    QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/packaging/vantorel.h2m"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // As the page writes a name: bold, "..." for the ellipsis, hyphens escaped.
    const auto bold = [](QString text) {
        text.remove(QLatin1Char('&')).replace(QStringLiteral("\u2026"), QStringLiteral("..."));
        return QStringLiteral("\\fB") + text.replace(QLatin1Char('-'), QStringLiteral("\\-")) +
               QStringLiteral("\\fR");
    };
    const QList<QAction*> menus = form_->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    for (const QAction* menu : menus) {
        const QString title = menu->text();
        const qsizetype amp = title.indexOf(QLatin1Char('&'));
        // Every menu needs an access key, and a character has to follow the "&" before it is read
        // below.
        QVERIFY2(amp >= 0 && amp + 1 < title.size(), qPrintable(title));
        // For "&File" the page has to contain \fBFile\fR (Alt+F).
        const QString named =
            bold(title) + QStringLiteral(" (Alt+") + title[amp + 1].toUpper() + ')';
        QVERIFY2(page.contains(named), qPrintable(named));
        for (const QAction* entry : menu->menu()->actions()) {
            // A separator has no name that the page could give.
            if (entry->isSeparator()) continue;
            QString expected = bold(entry->text());
            // An entry without a shortcut is expected by its name alone. The portable form does
            // not depend on language or platform, so Ctrl+D is written that way everywhere.
            if (!entry->shortcut().isEmpty())
                expected += " (" + entry->shortcut().toString(QKeySequence::PortableText) + ')';
            QVERIFY2(page.contains(expected), qPrintable(expected));
        }
    }
}

// The count of failures is returned for main() to add up; the fixture gives each test its own
// window, so one instance can serve the whole run.
int RunMainformTests(int argc, char* argv[]) {
    MainformTest tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace vantorel::ui::test

#include "mainform_test.moc"
