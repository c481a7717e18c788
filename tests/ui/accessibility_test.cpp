// SPDX-License-Identifier: MIT
// What assistive technology hears: a name for every input, button and results cell.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include "mainform_fixture.h"
#include "message_box_watch.h"
#include "test_suites.h"
#include "vantorel/ui/mainform_commands.h"
#include "ui/updown.h"

namespace vantorel::ui::test {

// Reads the main window through Qt's accessibility interfaces and checks what a screen reader
// would be told. AccessibleName and AnnouncedNames collect the names, and the slots check them for
// the form's inputs and buttons, the labels of a results window and the two arrows inside each
// spinner. Two slots also test actions: keys pressed on focused buttons, and an arrow's accessible
// press action. The window is the fixture's form_, and RunAccessibilityTests hands the class to
// QTest, which calls the private slots.
class AccessibilityTest : public MainformFixture {
    Q_OBJECT

private slots:
    void everyInputAndButtonHasItsOwnName();
    void everyInputKeepsItsOwnNameWhateverItHolds();
    void returnAndEnterPressAFocusedButton();
    void everyResultsCellIsNamedByRowMoveAndColumn();
    void spinnerArrowsAreButtonsThatStep();
};

namespace {

// An object without an accessible interface gives an empty name, so one isEmpty() check fails both
// for an unnamed widget and for one that assistive technology cannot reach.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// The name each input and button is announced by, by objectName; the lists' own parts left out.
QMap<QString, QString> AnnouncedNames(QWidget& client) {
    // Keyed by objectName, and insert replaces an earlier entry, so two widgets under one
    // objectName leave a single entry. The count of 40 in the tests therefore fails on a duplicate
    // objectName as well as on a missing widget.
    QMap<QString, QString> names;
    for (QWidget* widget : client.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(widget) != nullptr ||
                           qobject_cast<QComboBox*>(widget) != nullptr;
        // Check boxes and options count as buttons here, which is how the total reaches 40.
        if (!input && qobject_cast<QAbstractButton*>(widget) == nullptr) continue;
        if (widget->parentWidget() != nullptr &&
            qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr)
            continue;  // a list's own line edit or view
        names.insert(widget->objectName(), AccessibleName(widget));
    }
    return names;
}

}  // namespace

// Two lists showing the same entry ("None", "Mewtwo") are still told apart by their captions,
// and the entry is the list's value.
void AccessibilityTest::everyInputKeepsItsOwnNameWhateverItHolds() {
    // Checks the window as it stands, once per state. Names already met are kept in seen, so a
    // failure tells the state, the objectName and the shared name. A failed check returns from the
    // lambda, not from the test: QTest keeps the failure and the next state is still tried.
    const auto check = [this](const char* state) {
        const QMap<QString, QString> names = AnnouncedNames(*Find<QWidget>("client"));
        QCOMPARE(names.size(), 40);
        QStringList seen;
        for (auto it = names.begin(); it != names.end(); ++it) {
            QVERIFY2(!it.value().isEmpty(), qPrintable(QString(state) + ": " + it.key()));
            QVERIFY2(!seen.contains(it.value()),
                     qPrintable(QString(state) + ": " + it.key() + " shares " + it.value()));
            seen.append(it.value());
        }
    };
    check("fresh window");  // held item and weather both "None"
    // Both species lists get one value and both move lists another. A name taken from the current
    // entry would now occur twice and fail in check.
    Choose("attpokecombo", "Mewtwo");
    Choose("Combo7", "Mewtwo");
    Choose("attcomb", "Psychic");
    Choose("Combo4", "Psychic");
    check("same species and moves on both lists");
    QAccessibleInterface* weather = QAccessible::queryAccessibleInterface(Find<QComboBox>("Combo3"));
    QCOMPARE(weather->text(QAccessible::Name), QString("Weather"));
    QCOMPARE(weather->text(QAccessible::Value), QString("None"));
    QCOMPARE(weather->role(), QAccessible::ComboBox);
    QAccessibleInterface* species =
        QAccessible::queryAccessibleInterface(Find<QComboBox>("attpokecombo"));
    QCOMPARE(species->text(QAccessible::Value), QString("Mewtwo"));
    // actionInterface() is null for an object that offers no actions, so it is checked before use.
    // The show-menu action lets assistive technology open the list.
    QVERIFY(species->actionInterface() != nullptr);
    QVERIFY(species->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

// Return and Enter on a focused command button click it, as Space does.
void AccessibilityTest::returnAndEnterPressAFocusedButton() {
    // A widget has keyboard focus only while its window is active, so the wait comes before
    // setFocus.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    for (const CommandBinding& command : MainformCommands()) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* button = Find<QAbstractButton>(QString::fromUtf8(command.Button.data(),
                                                                   qsizetype(command.Button.size())));
            QVERIFY(button != nullptr);
            button->setFocus();
            // A new spy for each key, so the count below belongs to one press: 0 means the key was
            // ignored, 2 that it was handled twice.
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            // "Calculate Damage" and "Max Stat" on a fresh window answer with a message.
            AnswerMessageBox([&] {
                // Key_Enter is the keypad's key, so it carries the modifier a real keypad press
                // would have.
                QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                  : Qt::NoModifier);
            });
            QVERIFY2(clicked.count() == 1, qPrintable(button->objectName()));
        }
    }
}

void AccessibilityTest::everyInputAndButtonHasItsOwnName() {
    // Spinners are checked apart because AnnouncedNames gathers line edits, lists and buttons, and
    // an UpDown is none of these. The box beside it is a line edit and is among the 40.
    for (UpDown* spinner : Find<QWidget>("client")->findChildren<UpDown*>())
        QVERIFY2(!AccessibleName(spinner).isEmpty(), qPrintable(spinner->objectName()));
    // 13 boxes, 7 spinner boxes, 6 lists, 6 check boxes, 2 options, 6 command buttons.
    QCOMPARE(AnnouncedNames(*Find<QWidget>("client")).size(), 40);
    QCOMPARE(AccessibleName(Find<QLineEdit>("Text28")), QString("Defending Pokemon, Level"));
    QCOMPARE(AccessibleName(Find<QAbstractButton>("Command7")),
             QString("Attacking Pokemon, Max Stat"));
}

void AccessibilityTest::everyResultsCellIsNamedByRowMoveAndColumn() {
    // No second move is chosen, so its cells cannot be named after one and fall back to "second
    // move", as the last comparison shows.
    Enter({"Mewtwo",
           "Chansey",
           "Psychic",
           "",
           {"100", "415", "318", "406", "406"},
           {"703", "108", "308", "308"}});
    Click("Command5");
    QWidget* results = Results();
    QVERIFY(results != nullptr);
    for (int i = 0; i < 37; ++i) {
        auto* label = results->findChild<QLabel*>(QString("Label1_%1").arg(i));
        QVERIFY(label != nullptr);
        QVERIFY2(!AccessibleName(label).isEmpty(), qPrintable(label->objectName()));
    }
    // Label 11 is the first move's RBY minimum and label 36 the second move's GSC critical
    // maximum. They differ in row, move and column, so each part of the name is tested with two
    // values.
    QCOMPARE(AccessibleName(results->findChild<QLabel*>("Label1_11")),
             QString("Minimum, Psychic, RBY Damage"));
    QCOMPARE(AccessibleName(results->findChild<QLabel*>("Label1_36")),
             QString("Maximum, second move, GSC CH Damage"));
}

void AccessibilityTest::spinnerArrowsAreButtonsThatStep() {
    QStringList arrowNames;
    const auto spinners = Find<QWidget>("client")->findChildren<UpDown*>();
    QCOMPARE(spinners.size(), 7);
    for (UpDown* spinner : spinners) {
        QAccessibleInterface* pair = QAccessible::queryAccessibleInterface(spinner);
        QVERIFY(pair != nullptr);
        // Child 0 is the up arrow and child 1 the down arrow; press below relies on this order.
        QCOMPARE(pair->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* arrow = pair->child(i);
            QVERIFY(arrow != nullptr);
            QCOMPARE(arrow->role(), QAccessible::Button);
            // The tree has to agree in both directions, since assistive technology walks from
            // child to parent as well as from parent to child.
            QCOMPARE(arrow->parent(), pair);
            QCOMPARE(pair->indexOfChild(arrow), i);
            const QString name = arrow->text(QAccessible::Name);
            QVERIFY2(name.endsWith(i == 0 ? ", up" : ", down"), qPrintable(name));
            QVERIFY2(!arrowNames.contains(name), qPrintable(name));
            // Names are collected across spinners, so 7 spinners with 2 arrows each must give 14
            // different names.
            arrowNames.append(name);
        }
    }
    QCOMPARE(arrowNames.first(), QString("Attacking Pokemon, Attack Modifier, up"));

    // Pressing an arrow through its accessible action steps the box as a click does.
    const auto press = [this](const char* spinner, int arrow) {
        QAccessibleInterface* pair = QAccessible::queryAccessibleInterface(Find<UpDown>(spinner));
        pair->child(arrow)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    press("UpDown1", 0);
    QCOMPARE(Find<QLineEdit>("List5")->text(), QString("1"));
    press("UpDown6", 1);  // already at its lowest, 4
    QCOMPARE(Find<QLineEdit>("List2")->text(), QString("4"));
}

int RunAccessibilityTests(int argc, char* argv[]) {
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace vantorel::ui::test

#include "accessibility_test.moc"
