// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include "vantorel/report.h"

namespace vantorel {

// Builds the whole report as text: caption and rules suffix, a tooltip per move and column with
// the moves outermost, then the description.
std::string DetailsText(const RunResult& result) {
    std::string text = ResultsCaption(result);
    text += RulesSuffix(result.Rules());
    text += '\n';
    for (std::size_t move = 0; move < result.MoveCount(); ++move) {
        for (const Column column : kColumns) {
            text += '\n';
            text += CellTooltip(result, move, column);
            text += '\n';
        }
    }
    // Only the heading depends on there being a move.
    if (result.MoveCount() != 0) text += "\nDescription:\n";
    for (const std::string& line : DescriptionLines(result)) text += line + '\n';
    return text;
}

}  // namespace vantorel
