// SPDX-License-Identifier: MIT
#pragma once
// The exact knock-out counts of a move used again and again, one use after the other: a use
// first hits or misses by weight, then strikes a number of times drawn by weight, each strike
// drawing its damage by weight; fixed changes of HP act before the first use and after each
// (taking HP can knock out; HP regained never passes the full HP). The counts are kept per HP
// lost, so the order of the uses and the steps between them counts as it does in battle.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/chances/ko_counts.h"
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
    // Beside Recovery: the HP lost before anything acts (below HP), the HP changes before the
    // first use, and those after use n (After[n - 1], below 0 taking HP; a use beyond the last
    // given takes the last). With After given, Recovery is not used.
    std::int32_t StartLost = 0;
    std::vector<std::int32_t> Before;
    std::vector<std::vector<std::int32_t>> After;
    // Each use hits with weight Hit or misses with weight Miss (below 2^9 each); a miss takes
    // nothing.
    std::uint32_t Hit = 1;
    std::uint32_t Miss = 0;
};

struct UseCounts {
    // For n = 1 ... the uses asked for: the outcomes of n uses that knock out, of all of them.
    std::vector<WideCount> KnockedOut;
    std::vector<WideCount> Outcomes;
    // Of those knocked out within n uses, the ones knocked out by the uses and the steps before
    // use n: the rest fell to the steps after it.
    std::vector<WideCount> KnockedOutByUse;
    // The steps before the first use knock out: every count is of all outcomes.
    bool KnockedOutBefore = false;
};

// The counts for 1 ... `uses` uses (at most 10).
UseCounts CountUses(const UseChain& chain, int uses);

}  // namespace vantorel
