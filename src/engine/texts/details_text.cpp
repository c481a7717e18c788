// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include "vantorel/report.h"

namespace vantorel {

// Joins the result's texts into one long report: the caption with its rules, the steps between
// uses for each generation, a tooltip block for each move and column, and the description lines at
// the end.
std::string DetailsText(const RunResult& result) {
    std::string text = ResultsCaption(result);
    text += RulesSuffix(result.Rules());
    text += '\n';
    // The steps between uses are the defender's: the same for every move of a generation.
    for (const Generation generation : {Generation::RBY, Generation::GSC}) {
        for (const MoveDetails& move : result.Details().Moves) {
            if (!move.Of(generation).InGeneration) continue;
            if (const std::string line = BetweenUsesText(move.Of(generation).Turns, generation);
                !line.empty())
                text += line + '\n';
            // The first move found in the generation speaks for all of them, so the search ends
            // here even if its line was empty; going on would repeat the same steps.
            break;
        }
    }
    for (std::size_t move = 0; move < result.MoveCount(); ++move) {
        for (const Column column : kColumns) {
            text += '\n';
            text += CellTooltip(result, move, column);
            text += '\n';
        }
    }
    if (result.MoveCount() != 0) text += "\nDescription:\n";
    for (const std::string& line : DescriptionLines(result)) text += line + '\n';
    return text;
}

}  // namespace vantorel
