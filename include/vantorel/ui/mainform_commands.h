// SPDX-License-Identifier: MIT
#pragma once
// The main window's command buttons and what each runs on the form.

#include <span>
#include <string_view>

namespace vantorel::ui {

enum class Command {
    MaxStatAttacker,
    ResetAttacker,
    MaxStatDefender,
    ResetDefender,
    Calculate,
    ResetConditions,
};

struct CommandBinding {
    std::string_view Button;  // objectName
    Command Run;
    std::string_view AccessibleName;  // the frame's caption, then the button's
};

std::span<const CommandBinding> MainformCommands();

}  // namespace vantorel::ui
