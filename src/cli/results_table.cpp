// SPDX-License-Identifier: MIT
#include "cli/results_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "vantorel/report.h"

namespace vantorel::cli {
namespace {

using Row = std::array<std::string, 6>;

// Display width in characters: every byte that does not continue a UTF-8 sequence.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Render(const std::vector<Row>& rows) {
    std::array<std::size_t, 6> widths{};
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], Width(row[column]));
        }
    }
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) line += "  ";
            line += row[column];
            line.append(widths[column] - Width(row[column]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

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

std::string FormatResultsTable(const DamageResults& results) {
    const bool secondMove = !results.Skill2.empty();
    std::vector<Row> rows;
    rows.push_back(Row{"", "", std::string(kColumnHeaders[0]), std::string(kColumnHeaders[1]),
                       std::string(kColumnHeaders[2]), std::string(kColumnHeaders[3])});
    for (std::size_t kind = 0; kind < kRowLabels.size(); ++kind) {
        for (std::size_t move = 0; move < (secondMove ? 2u : 1u); ++move) {
            Row row;
            row[0] = move == 0 ? std::string(kRowLabels[kind]) : std::string();
            row[1] = move == 0 ? results.Skill : results.Skill2;
            for (std::size_t column = 0; column < kColumnHeaders.size(); ++column) {
                row[2 + column] = CellText(results, move, static_cast<Column>(column),
                                           static_cast<Statistic>(kind));
            }
            rows.push_back(std::move(row));
        }
    }
    return ResultsCaption(results) + "\n\n" + Render(rows);
}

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

std::string FormatRolls(const RunDetails& details) {
    std::string text = "Rolls (random factor 217 to 255):\n";
    for (std::size_t move = 0; move < details.Moves.size(); ++move)
        for (const Column column : kColumns) text += RollsLine(details, move, column) + '\n';
    return text;
}

std::string FormatDescriptionLines(const RunDetails& details) {
    std::string text;
    for (const std::string& line : DescriptionLines(details)) text += line + '\n';
    return text;
}

}  // namespace vantorel::cli
