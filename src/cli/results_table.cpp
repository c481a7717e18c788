// SPDX-License-Identifier: MIT
#include "cli/results_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vantorel::cli {
namespace {

// "Max Stat (attacker): Level 100, HP 415, ...": the stats named by their captions.
void AppendSide(std::string& text, Side side, const MaxStatFill& fill) {
    // FieldsOf gives the caption of the side and its stats in order; the fill holds only the
    // texts, so both are needed to build the line.
    const SideFields& fields = FieldsOf(side);
    text += "Max Stat (";
    text += fields.Name;
    text += "): Level ";
    text += fill.LevelText;
    // Captions and texts are paired by index, so StatTexts must hold at least as many entries as
    // fields.Stats and in the same order. The separator goes in front of each stat because the
    // level is already written: "Level 100" grows to "Level 100, HP 415", then to "Level 100, HP
    // 415, Attack 318".
    for (std::size_t i = 0; i < fields.Stats.size(); ++i) {
        text += ", ";
        text += CaptionOf(fields.Stats[i]);
        text += ' ';
        text += fill.StatTexts[i];
    }
    // Each side ends its own line, so two calls in a row give two lines without a separator
    // between them.
    text += '\n';
}

}  // namespace

// Writes the attacker's line before the defender's and leaves out a side whose Filled flag is not
// set. With neither set the result is an empty string, so a caller can print it unconditionally.
std::string FormatMaxStats(const CalcOutcome& outcome) {
    std::string text;
    if (outcome.AttackerFilled) AppendSide(text, Side::Attacker, outcome.AttackerFill);
    if (outcome.DefenderFilled) AppendSide(text, Side::Defender, outcome.DefenderFill);
    return text;
}

}  // namespace vantorel::cli
