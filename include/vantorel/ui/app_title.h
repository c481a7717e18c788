// SPDX-License-Identifier: MIT
#pragma once

namespace vantorel::ui {

// The program's title: the main window's caption and the title of every message box.
inline constexpr char kAppTitle[] = "Vantorel";

}  // namespace vantorel::ui
