// SPDX-License-Identifier: MIT
#pragma once
// The details of a completed calculation: every roll of each column, the critical-hit
// chances and the knock-out chances. A RunResult counts them the first time they are asked
// for (RunResult::Details) and keeps them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantorel/between_uses.h"
#include "vantorel/ko_chance.h"
#include "vantorel/results.h"

namespace vantorel {

// The positions of the run's minimum, average and maximum among a column's rolls.
inline constexpr std::array<std::size_t, kStatisticCount> kRunRollIndex = {
    0, kAverageFactor - kLowestFactor, kHighestFactor - kLowestFactor};

struct GenerationDetails {
    std::int32_t CriticalChance = 0;  // in 256ths, per hit (per use when a use draws one roll)
    KoChance WithCriticals;           // each hit critical with CriticalChance
    // How the chances count a use in this generation: its strikes, one roll a use (generation
    // 1) or one a strike, and the HP regained after each use (Leftovers, generation 2).
    UseRule Use;
    // False for generation 1 when the move has no generation-1 power: nothing is counted and
    // the texts say "not in RBY"; the rolls stay as computed.
    bool InGeneration = true;
    // What acts between uses in this generation (Leftovers among it), and the chance that a use
    // hits, in 256ths (256: it cannot miss).
    TurnPlan Turns;
    std::int32_t HitChance = 256;
    // Each hit critical with CriticalChance and each use hitting with HitChance; NoStatement
    // when the use cannot miss.
    KoChance WithCriticalsAndMisses;
};

// Knock-out chances against the defender's HP as full HP (a new kind of chance goes here,
// beside these, and is counted in run_result.cpp's CountDetails).
struct MoveDetails {
    std::array<vantorel::Rolls, kColumnCount> ColumnRolls;  // every roll of the four columns
    std::array<KoChance, kColumnCount> Ko;                  // every hit drawn from that column
    std::array<GenerationDetails, 2> Generations;           // by Generation
    // The lowest and highest total of one use of each column (the rolls' for a single strike).
    std::array<UseRange, kColumnCount> UseRanges{};
    // "Triple Kick" and "Beat Up": several strikes a use, counted strike by strike.
    bool PerStrike = false;

    const vantorel::Rolls& RollsOf(Column column) const {
        return ColumnRolls[static_cast<std::size_t>(column)];
    }
    const KoChance& KoOf(Column column) const { return Ko[static_cast<std::size_t>(column)]; }
    const UseRange& UseRangeOf(Column column) const {
        return UseRanges[static_cast<std::size_t>(column)];
    }
    const GenerationDetails& Of(Generation generation) const {
        return Generations[static_cast<std::size_t>(generation)];
    }
};

struct RunDetails {
    std::vector<MoveDetails> Moves;  // the first move, then the second when one is chosen
};

}  // namespace vantorel
