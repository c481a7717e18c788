// SPDX-License-Identifier: MIT
#include "vantorel/report.h"

#include <array>
#include <charconv>
#include <cstring>

namespace vantorel {

// Turns a run's results into display text: damage cells such as "29, 29%", accessible names for
// those cells, and a caption. Both numbers of a cell go through one digit writer, which writes at
// a pointer and returns the new end without a terminator, so the pieces chain in a single buffer.
// That writer relies on its caller for 20 free characters after the start.
char* WriteWholeNumber(char* out, std::int64_t value) {
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    // Twenty characters hold even the lowest 64-bit value with its sign, so this conversion cannot
    // run out of room.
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
        // The pair keeps its inner zero: 305 writes '3', then the pair for 5, "05".
        std::memcpy(out + 1, &kPairs[2 * (v % 100)], 2);
        return out + 3;
    }
    std::memcpy(out, &kPairs[2 * (v / 100)], 2);
    std::memcpy(out + 2, &kPairs[2 * (v % 100)], 2);
    return out + 4;
}

// The product is taken in 64 bits because damage * 100 leaves 32 bits from 21,474,837 on.
std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP) {
    if (enemyHP == 0) return 0;  // a completed run never has it; answer something defined
    // Exact floor division: a quotient in doubles would show 29 of 100 HP as 28%.
    const std::int64_t numerator = std::int64_t{damage} * 100;
    const std::int64_t quotient = numerator / enemyHP;
    const bool inexact = quotient * enemyHP != numerator;
    const bool negative = (numerator < 0) != (enemyHP < 0);
    // Integer division truncates toward zero, so a negative inexact quotient is one above the
    // floor: -1 damage on 3 HP gives -100 / 3 = -33, answered as -34.
    return inexact && negative ? quotient - 1 : quotient;
}

// The returned view points into `cell`, so it holds only while that buffer lives and isn't written
// again.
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

std::string CellText(const DamageResults& results, std::size_t move, Column column,
                     Statistic statistic) {
    return DamageCellText(DamageOf(results, move, column, statistic), results.EnemyHP);
}

// The enum values index the label tables directly, so their orders must agree.
std::string CellAccessibleName(const DamageResults& results, std::size_t move, Column column,
                               Statistic statistic) {
    const std::string& name = move == 0 ? results.Skill : results.Skill2;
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

std::string ResultsCaption(const DamageResults& results) {
    std::string caption;
    // The fixed pieces take 11 characters (3 + 3 + 5), so the appends never outgrow this
    // reservation.
    caption.reserve(results.AttackPokemon.size() + results.Skill.size() + results.Skill2.size() +
                    results.DefendPokemon.size() + 12);
    caption.append(results.AttackPokemon).append("'s ").append(results.Skill).append(" & ");
    caption.append(results.Skill2).append(" vs. ").append(results.DefendPokemon);
    return caption;
}

}  // namespace vantorel
