// SPDX-License-Identifier: MIT
#pragma once
// What a completed calculation answers: DamageResults, the record the results window shows
// (kept across runs as the window keeps it), and the same numbers per move and column.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

struct DamageResults {
    std::int32_t RBYMinDamage = 0, RBYAvgDamage = 0, RBYMaxDamage = 0;
    std::int32_t RBYCHMinDamage = 0, RBYCHAvgDamage = 0, RBYCHMaxDamage = 0;
    std::int32_t GSCMinDamage = 0, GSCAvgDamage = 0, GSCMaxDamage = 0;
    std::int32_t GSCCHMinDamage = 0, GSCCHAvgDamage = 0, GSCCHMaxDamage = 0;
    std::int32_t RBYMinDamage2 = 0, RBYAvgDamage2 = 0, RBYMaxDamage2 = 0;
    std::int32_t RBYCHMinDamage2 = 0, RBYCHAvgDamage2 = 0, RBYCHMaxDamage2 = 0;
    std::int32_t GSCMinDamage2 = 0, GSCAvgDamage2 = 0, GSCMaxDamage2 = 0;
    std::int32_t GSCCHMinDamage2 = 0, GSCCHAvgDamage2 = 0, GSCCHMaxDamage2 = 0;
    std::int16_t EnemyHP = 0;
    std::string AttackPokemon;
    std::string DefendPokemon;
    std::string Skill;
    std::string Skill2;

    friend bool operator==(const DamageResults&, const DamageResults&) = default;
};

// The record's 24 damage fields by name (the JSON keys): first move, then second; within a
// move generation 1, generation 1 critical, generation 2, generation 2 critical; minimum,
// average, maximum within each.
struct DamageField {
    std::string_view Name;
    std::int32_t DamageResults::*Member;
};
extern const std::array<DamageField, 24> kDamageFields;

// The results window's four columns.
enum class Column : std::uint8_t { RBY, RBYCritical, GSC, GSCCritical };
inline constexpr std::size_t kColumnCount = 4;

// Its three rows: the lowest, middle and highest random factor.
enum class Statistic : std::uint8_t { Minimum, Average, Maximum };
inline constexpr std::size_t kStatisticCount = 3;

// The random factor runs from 217 to 255; a roll is stored at (factor - kLowestFactor).
inline constexpr int kLowestFactor = 217;
inline constexpr int kHighestFactor = 255;
inline constexpr int kAverageFactor = 236;
inline constexpr std::size_t kRollCount = kHighestFactor - kLowestFactor + 1;

// One column's damage. The plain run knows only the rolls of factors 217, 236 and 255 (the
// others read 0); a run that computes every roll says so in AllRolls.
struct ColumnDamage {
    std::array<std::int32_t, kRollCount> Rolls{};
    bool AllRolls = false;

    std::int32_t Roll(int factor) const {
        return Rolls[static_cast<std::size_t>(factor - kLowestFactor)];
    }
    std::int32_t Minimum() const { return Roll(kLowestFactor); }
    std::int32_t Average() const { return Roll(kAverageFactor); }
    std::int32_t Maximum() const { return Roll(kHighestFactor); }
    std::int32_t Of(Statistic statistic) const;

    void SetRoll(int factor, std::int32_t damage) {
        Rolls[static_cast<std::size_t>(factor - kLowestFactor)] = damage;
    }
};

struct MoveResult {
    std::string Name;
    std::array<ColumnDamage, kColumnCount> Columns;

    const ColumnDamage& Of(Column column) const {
        return Columns[static_cast<std::size_t>(column)];
    }
};

struct BattleResults {
    std::string AttackPokemon;
    std::string DefendPokemon;
    std::int16_t EnemyHP = 0;
    std::array<std::optional<MoveResult>, 2> Moves;  // the second only when one was chosen
};

// One number of the record: move 0 or 1, column, row.
std::int32_t DamageOf(const DamageResults& results, std::size_t move, Column column,
                      Statistic statistic);

// The record per move and column (the second move only when the record has one).
BattleResults StructuredResults(const DamageResults& results);

}  // namespace vantorel
