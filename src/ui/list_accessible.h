// SPDX-License-Identifier: MIT
#pragma once
// Lists announced by their names. On Linux, Qt's accessible interface of a list that cannot be
// typed in answers its current entry as its name, whatever name was set on it, so two lists
// showing "None" would both be called "None"; this interface answers the set name as the name
// and the current entry as the value.

namespace vantorel::ui {

// Makes every QComboBox of the program use that interface; calling it again does nothing.
void InstallListAccessibility();

}  // namespace vantorel::ui
