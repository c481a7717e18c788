// SPDX-License-Identifier: MIT
#pragma once
// The outcome counts of j hits drawn evenly from one column of 39 rolls, for j = 0 up to a
// given number: totals below the HP one by one, those that reach it together. 39^10 < 2^53, so
// every count fits 64 bits.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/run/scratch_buffer.h"
#include "vantorel/ko_chance.h"

namespace vantorel {

class HitSums {
public:
    // `hp` > 0 and `full` <= kExactHits. Each roll is clamped to 0 ... hp. Every total of up to `full` hits is counted;
    // of full + 1 hits only those that reach the HP.
    HitSums(const Rolls& rolls, std::int32_t hp, int full);

    // The most hits with their totals counted; KnockedOut and Outcomes go one further.
    int Full() const { return static_cast<int>(levels_.size()) - 2; }
    // Outcomes of j hits in all, and those whose total reaches the HP.
    std::uint64_t Outcomes(int j) const { return Level(j).Outcomes; }
    std::uint64_t KnockedOut(int j) const { return Level(j).KnockedOut; }
    // The least and most a hit takes.
    std::int32_t Least() const { return least_; }
    std::int32_t Most() const { return most_; }

    // The outcomes of j hits of `critical` followed by m of this column (in any order: the
    // total is the same) that reach the HP: at most 39^(j + m). For j <= critical.Full() and
    // m <= Full(), or either 0 and the other one further.
    std::uint64_t PairsReaching(const HitSums& critical, int j, int m) const;
    // The same for totals that reach `reach`, 1 ... the HP (both columns counted for the same
    // HP), with j <= critical.Full() and m <= Full(), or either 0 and the other one further.
    std::uint64_t PairsReaching(const HitSums& critical, int j, int m, std::int32_t reach) const;
    // The outcomes of j hits whose total reaches `reach`, 1 ... the HP; j <= Full() + 1.
    std::uint64_t KnockedOutAt(int j, std::int32_t reach) const;

private:
    // From the rolls clamped and sorted.
    struct Sorted {
        std::array<std::int32_t, kRollCount> Rolls;
    };
    HitSums(const Sorted& sorted, std::int32_t hp, int full);

    // Totals Low ... High below the HP: Ways[i] outcomes total Low + i, Suffix[i] those from
    // Low + i up to High.
    struct LevelCounts {
        std::int32_t Low = 0;
        std::int32_t High = -1;
        // High - Low + 1 of them (none when empty), from Ways[0], with zeros for the span of
        // the rolls on either side, so that the next level gathers from it without a check.
        std::uint64_t* Ways = nullptr;
        std::uint64_t* Suffix = nullptr;
        std::size_t Width() const { return Low <= High ? static_cast<std::size_t>(High - Low + 1) : 0; }
        std::uint64_t KnockedOut = 0;
        std::uint64_t Outcomes = 1;
    };

    const LevelCounts& Level(int j) const { return levels_[static_cast<std::size_t>(j)]; }
    void AddLevel(bool totals);

    std::int32_t hp_;
    std::int32_t least_;
    std::int32_t most_;
    std::array<std::int32_t, kRollCount> shifts_{};  // each roll above the least, ascending
    std::vector<LevelCounts> levels_;
    ScratchBuffer storage_;  // every level's ways and suffixes
    std::uint64_t* free_;    // the part of storage_ not yet taken
};

}  // namespace vantorel
