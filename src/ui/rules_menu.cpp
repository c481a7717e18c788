// SPDX-License-Identifier: MIT
#include "ui/rules_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "vantorel/form.h"

namespace vantorel::ui {

// Builds a checkable menu whose choices go straight into the form: the check marks are read from
// it once, here, and each entry's handler writes back through the captured reference. Rules set
// elsewhere later do not move the mark.
QMenu* AddRulesMenu(QMenuBar& bar, Form& form) {
    QMenu* menu = bar.addMenu(QStringLiteral("&Rules"));
    menu->setObjectName(QStringLiteral("Rules"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const struct {
        Rules Value;
        const char* Text;
        const char* Name;
    } entries[] = {
        {Rules::Classic, "C&lassic Rules", "ClassicRules"},
        {Rules::Cartridge, "&Cartridge Rules", "CartridgeRules"},
    };
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(QString::fromUtf8(entry.Text));
        action->setObjectName(QString::fromUtf8(entry.Name));
        action->setCheckable(true);
        action->setChecked(form.Rules() == entry.Value);
        group->addAction(action);
        // Copied into the handler, which runs after `entries` is gone.
        const Rules value = entry.Value;
        QObject::connect(action, &QAction::triggered, menu,
                         [&form, value] { form.SetRules(value); });
    }
    return menu;
}

}  // namespace vantorel::ui
