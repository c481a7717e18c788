// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include "vantorel/report.h"

namespace vantorel {

std::string DetailsText(std::string_view caption, const RunDetails& details) {
    std::string text(caption);
    text += '\n';
    for (std::size_t move = 0; move < details.Moves.size(); ++move) {
        for (const Column column : kColumns) {
            text += '\n';
            text += CellTooltip(details, move, column);
            text += '\n';
        }
    }
    if (!details.Moves.empty()) text += "\nDescription:\n";
    for (const std::string& line : DescriptionLines(details)) text += line + '\n';
    return text;
}

}  // namespace vantorel
