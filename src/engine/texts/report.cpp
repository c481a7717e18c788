// SPDX-License-Identifier: MIT
#include "vantorel/report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "vantorel/cell_text.h"

namespace vantorel {

char* WriteWholeNumber(char* out, std::int64_t value) {
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    if (value < 0 || value >= 10000) return std::to_chars(out, out + 20, value).ptr;
    const auto v = static_cast<std::size_t>(value);
    if (v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    if (v < 100) {
        std::memcpy(out, &kPairs[2 * v], 2);
        return out + 2;
    }
    if (v < 1000) {
        *out = static_cast<char>('0' + v / 100);
        std::memcpy(out + 1, &kPairs[2 * (v % 100)], 2);
        return out + 3;
    }
    std::memcpy(out, &kPairs[2 * (v / 100)], 2);
    std::memcpy(out + 2, &kPairs[2 * (v % 100)], 2);
    return out + 4;
}

std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP) {
    if (enemyHP == 0) return 0;  // a completed run never has it; answer something defined
    // Exact floor division: a quotient in doubles would show 29 of 100 HP as 28%.
    const std::int64_t numerator = std::int64_t{damage} * 100;
    const std::int64_t quotient = numerator / enemyHP;
    const bool inexact = quotient * enemyHP != numerator;
    const bool negative = (numerator < 0) != (enemyHP < 0);
    return inexact && negative ? quotient - 1 : quotient;
}

std::string_view DamageCellText(std::int32_t damage, std::int16_t enemyHP, CellBuffer& cell) {
    // At most 11 characters for the damage, then 2, then at most 20 for the percentage and 1:
    // 34 of the 48, and each number is written with 20 free after its start.
    char* end = WriteWholeNumber(cell.data(), damage);
    *end++ = ',';
    *end++ = ' ';
    end = WriteWholeNumber(end, DamagePercent(damage, enemyHP));
    *end++ = '%';
    return {cell.data(), static_cast<std::size_t>(end - cell.data())};
}

std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP) {
    // The usual cell fits the string's own storage, without an allocation.
    CellBuffer cell;
    return std::string(DamageCellText(damage, enemyHP, cell));
}

std::string CellText(const RunResult& result, std::size_t move, Column column,
                     Statistic statistic) {
    if (!result.HasMove(move)) return {};
    return DamageCellText(result.Move(move).Of(column).Of(statistic), result.EnemyHP());
}

std::string CellAccessibleName(const RunResult& result, std::size_t move, Column column,
                               Statistic statistic) {
    const std::string_view name = result.MoveName(move);
    std::string text(kRowLabels[static_cast<std::size_t>(statistic)]);
    text += ", ";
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
    caption.reserve(result.AttackPokemon().size() + skill.size() + skill2.size() +
                    result.DefendPokemon().size() + 12);
    caption.append(result.AttackPokemon()).append("'s ").append(skill).append(" & ");
    caption.append(skill2).append(" vs. ").append(result.DefendPokemon());
    return caption;
}

std::vector<TableRow> ResultsTable(const RunResult& result) {
    std::vector<TableRow> rows;
    rows.reserve(1 + kStatisticCount * result.MoveCount());
    TableRow& headers = rows.emplace_back();
    for (std::size_t column = 0; column < kColumnCount; ++column)
        headers[2 + column] = kColumnHeaders[column];
    for (std::size_t row = 0; row < kStatisticCount; ++row) {
        for (std::size_t move = 0; move < result.MoveCount(); ++move) {
            TableRow& cells = rows.emplace_back();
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
            line.append(widths[column] - Width(row[column]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace vantorel
