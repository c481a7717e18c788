// SPDX-License-Identifier: MIT
#include "ui/list_accessible.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace vantorel::ui {

namespace {

// Replaces what Qt's widget interface says about a list that cannot be typed in: its name, its
// value, its open and closed state and the ways to open it. What isn't answered here goes on to
// QAccessibleWidget.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                // A list without a set name falls back to its current entry, so that it is still
                // announced by something.
                const QString name = widget()->accessibleName();
                return name.isEmpty() ? List()->currentText() : name;
            }
            case QAccessible::Value:
                return List()->currentText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            List()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // The view is the popup's list, so its visibility tells whether the popup is open.
        state.expanded = List()->view() != nullptr && List()->view()->isVisible();
        return state;
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* CreateListAccessible(const QString& className, QObject* object) {
    // Qt asks the factories for an object's own class name and then for those of its base classes,
    // so subclasses of QComboBox arrive here too. Null leaves the object to the other factories.
    if (className != QLatin1String("QComboBox")) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    // An editable list's name comes from its line edit, as Qt has it.
    if (list == nullptr || list->isEditable()) return nullptr;
    return new ListAccessible(list);
}

}  // namespace

void InstallListAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateListAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace vantorel::ui
