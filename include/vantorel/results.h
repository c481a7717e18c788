// SPDX-License-Identifier: MIT
#pragma once
// The numbers of a completed calculation: DamageResults, the record the results window shows
// (kept across runs as the window keeps it), and per move and column what every roll of the
// random factor derives from.

#include <array>
#include <cstddef>
#include <cstdint>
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
inline constexpr std::array<Column, kColumnCount> kColumns = {Column::RBY, Column::RBYCritical,
                                                              Column::GSC, Column::GSCCritical};

enum class Generation : std::uint8_t { RBY, GSC };

constexpr Generation GenerationOf(Column column) {
    return column == Column::RBY || column == Column::RBYCritical ? Generation::RBY
                                                                  : Generation::GSC;
}
constexpr bool IsCritical(Column column) {
    return column == Column::RBYCritical || column == Column::GSCCritical;
}

// Its three rows: the lowest, middle and highest random factor.
enum class Statistic : std::uint8_t { Minimum, Average, Maximum };
inline constexpr std::size_t kStatisticCount = 3;

// The random factor runs from 217 to 255; a roll is stored at (factor - kLowestFactor).
inline constexpr int kLowestFactor = 217;
inline constexpr int kHighestFactor = 255;
inline constexpr int kAverageFactor = 236;
inline constexpr std::size_t kRollCount = kHighestFactor - kLowestFactor + 1;

// The random factor of each row.
inline constexpr std::array<int, kStatisticCount> kStatisticFactors = {
    kLowestFactor, kAverageFactor, kHighestFactor};

// One column's damage for the random factors 217 ... 255, each as likely as the next.
using Rolls = std::array<std::int32_t, kRollCount>;

// One column of one move. Every roll derives from one number, the damage before the random
// factor: roll(factor) = floor(BeforeRandom x factor / 255), so any of the 39 is one step. The
// run works out the three the table shows; the others on demand. A completed run guarantees
// that every roll fits 32 bits.
struct ColumnDamage {
    std::int64_t BeforeRandom = 0;
    std::array<std::int32_t, kStatisticCount> Shown{};  // at 217, 236 and 255
    // The cartridge's rules: the random factor leaves a damage of 1 as it is.
    bool RandomKeepsOne = false;

    std::int32_t Of(Statistic statistic) const {
        return Shown[static_cast<std::size_t>(statistic)];
    }
    std::int32_t Minimum() const { return Of(Statistic::Minimum); }
    std::int32_t Average() const { return Of(Statistic::Average); }
    std::int32_t Maximum() const { return Of(Statistic::Maximum); }

    // The roll of one factor from kLowestFactor to kHighestFactor.
    std::int32_t Roll(int factor) const;
    // All 39, factor 217 first.
    Rolls AllRolls() const;
};

// One move's four columns.
// Its name is the run's (RunResult::MoveName).
struct MoveResult {
    std::array<ColumnDamage, kColumnCount> Columns;

    const ColumnDamage& Of(Column column) const {
        return Columns[static_cast<std::size_t>(column)];
    }
};

}  // namespace vantorel
