// SPDX-License-Identifier: MIT
#pragma once
// Assistive technology sees a spinner as a group of two buttons, "up" and "down", each of
// which can be pressed, instead of one nameless widget.

namespace vantorel::ui {

// Registers the spinner's accessible interface with Qt; safe to call more than once.
void InstallUpDownAccessibility();

}  // namespace vantorel::ui
