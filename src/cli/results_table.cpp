// SPDX-License-Identifier: MIT
#include "cli/results_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vantorel::cli {
namespace {

void AppendSide(std::string& text, std::string_view side, const MaxStatFill& fill,
                const std::array<std::string_view, 4>& statNames) {
    text += "Max Stat (";
    text += side;
    text += "): Level ";
    text += fill.LevelText;
    for (std::size_t i = 0; i < statNames.size(); ++i) {
        text += ", ";
        text += statNames[i];
        text += ' ';
        text += fill.StatTexts[i];
    }
    text += '\n';
}

}  // namespace

std::string FormatMaxStats(const CalcOutcome& outcome) {
    std::string text;
    if (outcome.AttackerFilled) {
        AppendSide(text, "attacker", outcome.AttackerFill,
                   {"HP", "Attack", "Special Attack", "Special - RBY"});
    }
    if (outcome.DefenderFilled) {
        AppendSide(text, "defender", outcome.DefenderFill,
                   {"HP", "Defense", "Special Defense", "Special - RBY"});
    }
    return text;
}

}  // namespace vantorel::cli
