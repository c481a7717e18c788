// SPDX-License-Identifier: MIT
#pragma once
// The exact knock-out counts of a move used again and again, one use after the other: a use
// strikes a number of times drawn by weight, each strike drawing its damage by weight; the
// defender may regain HP after every use that leaves it standing, never above its full HP. The
// counts are kept per HP lost, so the order of the uses counts as it does in battle.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ko_counts.h"
#include "vantorel/wide_count.h"

namespace vantorel {

struct WeightedDamage {
    std::int32_t Damage;   // within 0 ... the full HP
    std::uint32_t Weight;  // below 2^20
};

struct UseChain {
    std::vector<WeightedDamage> Strike;  // the outcomes of one strike
    // StrikesWeight[s]: the weight of a use that strikes s times (below 2^8 each).
    std::array<std::uint32_t, 6> StrikesWeight{};
    std::int32_t HP = 0;        // the full HP, 1 ... 32767
    std::int32_t Recovery = 0;  // regained after a use that leaves the defender standing
};

struct UseCounts {
    // For n = 1 ... the uses asked for: the outcomes of n uses that knock out, of all of them.
    std::vector<WideCount> KnockedOut;
    std::vector<WideCount> Outcomes;
};

// The counts for 1 ... `uses` uses (at most 10).
UseCounts CountUses(const UseChain& chain, int uses);

}  // namespace vantorel
