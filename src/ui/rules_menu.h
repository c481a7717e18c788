// SPDX-License-Identifier: MIT
#pragma once
// The "Rules" menu: two exclusive entries that choose the arithmetic of the form's runs.

class QMenu;
class QMenuBar;

namespace vantorel {
class Form;
}

namespace vantorel::ui {

// Adds "Rules" with "Classic Rules" and "Cartridge Rules" (objectNames "Rules",
// "ClassicRules", "CartridgeRules"); the entry of the form's rules is checked, and choosing one
// sets them. The form must outlive the menu.
QMenu* AddRulesMenu(QMenuBar& bar, Form& form);

}  // namespace vantorel::ui
