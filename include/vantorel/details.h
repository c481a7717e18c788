// SPDX-License-Identifier: MIT
#pragma once
// The details of a calculation, worked out on demand beside the run: every damage roll of
// each column, the critical-hit chances and the knock-out chances.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/ko_chance.h"
#include "vantorel/refusal.h"
#include "vantorel/results.h"

namespace vantorel {

// The columns in their order.
inline constexpr std::array<Column, kColumnCount> kColumns = {Column::RBY, Column::RBYCritical,
                                                              Column::GSC, Column::GSCCritical};

// The positions of the run's minimum, average and maximum among a column's rolls.
inline constexpr std::array<std::size_t, kStatisticCount> kRunRollIndex = {
    0, kAverageFactor - kLowestFactor, kHighestFactor - kLowestFactor};

enum class Generation : std::uint8_t { RBY, GSC };

constexpr Generation GenerationOf(Column column) {
    return column == Column::RBY || column == Column::RBYCritical ? Generation::RBY
                                                                  : Generation::GSC;
}
constexpr bool IsCritical(Column column) {
    return column == Column::RBYCritical || column == Column::GSCCritical;
}

struct GenerationDetails {
    std::int32_t CriticalChance = 0;  // in 256ths, per hit
    KoChance WithCriticals;           // each hit critical with CriticalChance
};

struct MoveDetails {
    MoveResult Damage;                             // every roll of the four columns
    std::array<KoChance, kColumnCount> Ko;         // every hit drawn from that column
    std::array<GenerationDetails, 2> Generations;  // by Generation

    const KoChance& KoOf(Column column) const { return Ko[static_cast<std::size_t>(column)]; }
    const GenerationDetails& Of(Generation generation) const {
        return Generations[static_cast<std::size_t>(generation)];
    }
};

struct RunDetails {
    std::string AttackPokemon;
    std::string DefendPokemon;
    std::int16_t EnemyHP = 0;
    std::vector<MoveDetails> Moves;  // the first move, then the second when one is chosen
};

struct DetailsOutcome {
    std::optional<vantorel::Refusal> Refusal;  // the run's own refusal
    RunDetails Details;                        // filled when there is no refusal
};

// For the form's texts as "Calculate Damage" reads them, refused as it would refuse them.
DetailsOutcome CalculateDetails(const Form& form);

}  // namespace vantorel
