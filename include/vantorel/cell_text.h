// SPDX-License-Identifier: MIT
#pragma once
// The digits of the results' texts without a string each, for callers that write many cells
// (vantorel-calc writes 48 a line); report.h has the string forms.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vantorel {

// The package's module keeps one copy of each, for its size.
#if defined(__EMSCRIPTEN__)
#define VANTOREL_CELL_INLINE [[gnu::noinline]] inline
#else
#define VANTOREL_CELL_INLINE inline
#endif

// Writes `value` in decimal at `out`, which has room for 20 characters, and returns the end.
// Numbers below 10,000 (damage, HP, percentages) take a short path of digit pairs. Inline:
// an answer line of vantorel-calc writes about a hundred.
VANTOREL_CELL_INLINE char* WriteWholeNumber(char* out, std::int64_t value) {
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    if (value < 0 || value >= 10000) [[unlikely]]
        return std::to_chars(out, out + 20, value).ptr;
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

// The share of the defender's HP, in whole percent: floor(damage x 100 / enemyHP), exact.
// Precondition: enemyHP != 0 (a completed run guarantees it).
inline std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP) {
    if (enemyHP == 0) return 0;  // a completed run never has it; answer something defined
    // Exact floor division: a quotient in doubles would show 29 of 100 HP as 28%.
    const std::int64_t numerator = std::int64_t{damage} * 100;
    const std::int64_t quotient = numerator / enemyHP;
    const bool inexact = quotient * enemyHP != numerator;
    const bool negative = (numerator < 0) != (enemyHP < 0);
    return inexact && negative ? quotient - 1 : quotient;
}

// The longest cell: 11 characters for the damage, 2, at most 20 for the percentage and 1.
inline constexpr std::size_t kLongestCell = 34;

// Writes "damage, percent%" at `out`, which has room for kLongestCell characters; the end.
VANTOREL_CELL_INLINE char* WriteDamageCell(char* out, std::int32_t damage, std::int16_t enemyHP) {
    char* end = WriteWholeNumber(out, damage);
    *end++ = ',';
    *end++ = ' ';
    end = WriteWholeNumber(end, DamagePercent(damage, enemyHP));
    *end++ = '%';
    return end;
}

// "damage, percent%" written into `cell`, as DamageCellText of report.h.
using CellBuffer = std::array<char, 48>;
static_assert(kLongestCell <= CellBuffer{}.size());
std::string_view DamageCellText(std::int32_t damage, std::int16_t enemyHP, CellBuffer& cell);

#undef VANTOREL_CELL_INLINE

}  // namespace vantorel
