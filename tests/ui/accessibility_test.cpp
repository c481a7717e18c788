// SPDX-License-Identifier: MIT
// What assistive technology hears: a name for every input, button and results cell.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "mainform_fixture.h"
#include "test_suites.h"
#include "ui/updown.h"

namespace vantorel::ui::test {

class AccessibilityTest : public MainformFixture {
    Q_OBJECT

private slots:
    void everyInputAndButtonHasItsOwnName();
    void everyResultsCellIsNamedByRowMoveAndColumn();
    void spinnerArrowsAreButtonsThatStep();
};

namespace {

QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// On X11 Qt reports a list's current entry as its name and leaves the name set on it to
// platforms that ask for it: take the set name there.
QString InputName(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget)) return list->accessibleName();
    return AccessibleName(widget);
}

}  // namespace

void AccessibilityTest::everyInputAndButtonHasItsOwnName() {
    QStringList inputNames;
    int inputs = 0;
    const auto widgets = Find<QWidget>("client")->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const bool input = qobject_cast<QLineEdit*>(widget) != nullptr ||
                           qobject_cast<QComboBox*>(widget) != nullptr;
        const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                            qobject_cast<UpDown*>(widget) != nullptr;
        if (!input && !button) continue;
        if (widget->parentWidget() != nullptr &&
            qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr)
            continue;  // a list's own line edit or view
        const QString name = InputName(widget);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        if (input || qobject_cast<QAbstractButton*>(widget) != nullptr) {
            ++inputs;
            QVERIFY2(!inputNames.contains(name), qPrintable(name));
            inputNames.append(name);
        }
    }
    // 13 boxes, 7 spinner boxes, 6 lists, 6 check boxes, 2 options, 6 command buttons.
    QCOMPARE(inputs, 40);
    QCOMPARE(AccessibleName(Find<QLineEdit>("Text28")), QString("Defending Pokemon, Level"));
    QCOMPARE(AccessibleName(Find<QAbstractButton>("Command7")),
             QString("Attacking Pokemon, Max Stat"));
}

void AccessibilityTest::everyResultsCellIsNamedByRowMoveAndColumn() {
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
        QCOMPARE(pair->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* arrow = pair->child(i);
            QVERIFY(arrow != nullptr);
            QCOMPARE(arrow->role(), QAccessible::Button);
            QCOMPARE(arrow->parent(), pair);
            QCOMPARE(pair->indexOfChild(arrow), i);
            const QString name = arrow->text(QAccessible::Name);
            QVERIFY2(name.endsWith(i == 0 ? ", up" : ", down"), qPrintable(name));
            QVERIFY2(!arrowNames.contains(name), qPrintable(name));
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
