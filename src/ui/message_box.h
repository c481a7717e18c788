// SPDX-License-Identifier: MIT
#pragma once
// The one way the windows report a user error.

#include <string_view>

class QWidget;

namespace vantorel::ui {

// Shows `text` in a modal message box with the program's title and an OK button only, and
// returns once it is closed. Line breaks of the text ("\r\n" or "\n") are kept.
void ShowMessage(QWidget* parent, std::string_view text);

}  // namespace vantorel::ui
