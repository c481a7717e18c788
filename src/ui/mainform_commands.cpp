// SPDX-License-Identifier: MIT
#include "vantorel/ui/mainform_commands.h"

#include <array>

namespace vantorel::ui {

namespace {

// clang-format off
constexpr std::array kCommands = {
    CommandBinding{"Command7", Command::MaxStatAttacker, "Attacking Pokemon, Max Stat"},
    CommandBinding{"Command1", Command::ResetAttacker,   "Attacking Pokemon, Reset"},
    CommandBinding{"Command8", Command::MaxStatDefender, "Defending Pokemon, Max Stat"},
    CommandBinding{"Command2", Command::ResetDefender,   "Defending Pokemon, Reset"},
    CommandBinding{"Command5", Command::Calculate,       "Calculate Damage"},
    CommandBinding{"Command6", Command::ResetConditions, "Battle conditions, Reset"},
};
// clang-format on

}  // namespace

// The span refers to a constant table with static storage, so a caller may keep it as long as the
// program runs. The rows come in table order: each frame's Max Stat before its Reset, then
// Command5 and Command6.
std::span<const CommandBinding> MainformCommands() {
    return kCommands;
}

}  // namespace vantorel::ui
