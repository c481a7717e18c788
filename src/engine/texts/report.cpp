// SPDX-License-Identifier: MIT
#include "vantorel/report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "vantorel/cell_text.h"

namespace vantorel {

// Builds the texts of a result's table, from single cells up to the whole table in aligned
// columns. A cell is written into a buffer the caller owns, and the view returned points into it,
// so it must not outlive or be read after a reuse of that buffer; the string form copies it out.
// The table is first made as rows of texts, a header and then one row per move under each
// statistic. The aligned form needs those rows complete, since it measures them all before
// padding.
std::string_view DamageCellText(std::int32_t damage, std::int16_t enemyHP, CellBuffer& cell) {
    char* end = WriteDamageCell(cell.data(), damage, enemyHP);
    return {cell.data(), static_cast<std::size_t>(end - cell.data())};
}

std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP) {
    // The usual cell fits the string's own storage, without an allocation.
    CellBuffer cell;
    return std::string(DamageCellText(damage, enemyHP, cell));
}

std::string CellText(const RunResult& result, std::size_t move, Column column,
                     Statistic statistic) {
    // A move the result lacks gives an empty cell and is never looked up.
    if (!result.HasMove(move)) return {};
    return DamageCellText(result.Move(move).Of(column).Of(statistic), result.EnemyHP());
}

std::string CellAccessibleName(const RunResult& result, std::size_t move, Column column,
                               Statistic statistic) {
    const std::string_view name = result.MoveName(move);
    // The enumerators serve as indexes into the label arrays here and below, so their order and
    // that of the labels must stay the same.
    std::string text(kRowLabels[static_cast<std::size_t>(statistic)]);
    text += ", ";
    // A move without a name is told by its place, so that the cell's name does not have a gap
    // between two commas.
    if (name.empty())
        text += move == 0 ? "first move" : "second move";
    else
        text += name;
    text += ", ";
    text += kColumnHeaders[static_cast<std::size_t>(column)];
    return text;
}

std::string ResultsCaption(const RunResult& result) {
    const std::string_view skill = result.MoveName(0);
    const std::string_view skill2 = result.MoveName(1);
    std::string caption;
    // The fixed pieces "'s ", " & " and " vs. " take 3 + 3 + 5 = 11 characters, so 12 more than
    // the names holds the whole caption in one reservation.
    caption.reserve(result.AttackPokemon().size() + skill.size() + skill2.size() +
                    result.DefendPokemon().size() + 12);
    caption.append(result.AttackPokemon()).append("'s ").append(skill).append(" & ");
    caption.append(skill2).append(" vs. ").append(result.DefendPokemon());
    return caption;
}

std::vector<TableRow> ResultsTable(const RunResult& result) {
    std::vector<TableRow> rows;
    // One header row and, for each statistic, a row per move. The references from emplace_back are
    // done with before the next row is added, so they would hold even if the vector had to grow.
    rows.reserve(1 + kStatisticCount * result.MoveCount());
    TableRow& headers = rows.emplace_back();
    // Cells 0 and 1 are kept for the statistic's label and the move's name, hence the offset of 2
    // here and in the rows below.
    for (std::size_t column = 0; column < kColumnCount; ++column)
        headers[2 + column] = kColumnHeaders[column];
    for (std::size_t row = 0; row < kStatisticCount; ++row) {
        for (std::size_t move = 0; move < result.MoveCount(); ++move) {
            TableRow& cells = rows.emplace_back();
            // Only the first move's row carries the label; the row below it belongs to the same
            // statistic.
            if (move == 0) cells[0] = kRowLabels[row];
            cells[1] = result.MoveName(move);
            for (std::size_t column = 0; column < kColumnCount; ++column)
                cells[2 + column] = CellText(result, move, static_cast<Column>(column),
                                             static_cast<Statistic>(row));
        }
    }
    return rows;
}

namespace {

// Display width in characters: every byte that does not continue a UTF-8 sequence.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx. "é" is C3 A9: C3 is counted, A9 & C0 gives 80
        // and is not, so the width is 1.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string ResultsTableText(const RunResult& result) {
    const std::vector<TableRow> rows = ResultsTable(result);
    std::array<std::size_t, kTableWidth> widths{};
    for (const TableRow& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], Width(row[column]));
    std::string text = ResultsCaption(result) + std::string(RulesSuffix(result.Rules())) + "\n\n";
    for (const TableRow& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) line += "  ";
            line += row[column];
            // Padding goes by the same width as the measuring; by bytes, a name with an accent
            // would get too few spaces.
            line.append(widths[column] - Width(row[column]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace vantorel
