// SPDX-License-Identifier: MIT
#pragma once
// The menu bar's overflow arrow, which shows only when the menus do not fit the bar, takes its
// icon from the style when the bar is made. Reading that icon's images loads every image plugin
// (Qt asks each of them whether it reads PNG): milliseconds before the first window can be
// drawn, for an arrow the main window never shows at its own size.

class QMenuBar;

namespace vantorel::ui {

// Wraps the application's style, drawing exactly as before, so that menu bars made from now on
// get no overflow icon until GiveOverflowIcon. Called once, before the first window is made.
void DeferOverflowIcons();

// Gives `bar` the icon its overflow arrow was made without, as Qt would have given it, and makes
// later menu bars get theirs at once.
void GiveOverflowIcon(QMenuBar& bar);

}  // namespace vantorel::ui
