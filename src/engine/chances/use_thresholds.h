// SPDX-License-Identifier: MIT
#pragma once
// When the steps between uses come down to a threshold per number of uses: while no step can
// meet the full HP and the HP lost at its peak in a turn never falls below the peak of the turn
// before by more than a use takes, n uses knock out exactly when the total they take reaches
// the HP less the steps' peak in turn n. The sums of hits (one strike a use) and of strikes
// (several) count over those thresholds instead of a chain of states.

#include <array>
#include <cstdint>
#include <optional>

#include "vantorel/between_uses.h"
#include "vantorel/ko_chance.h"

namespace vantorel {

struct UseThresholds {
    bool KnockedOutBefore = false;  // the steps before the first use knock out
    // Reach[n]: the total n uses must reach; ReachByUse[n]: the same before the steps after
    // use n (n = 1 ... kExactHits).
    std::array<std::int64_t, kExactHits + 1> Reach{};
    std::array<std::int64_t, kExactHits + 1> ReachByUse{};
    std::int64_t Most = 1;  // the highest of them, at least 1
};

UseThresholds ThresholdsOf(const TurnPlan& plan, std::int32_t hp);

// For uses that take at least `least` each, counted up to `last`: the fewest uses from which
// every outcome knocks out (kExactHits + 1: none up to `last`), or nullopt when the thresholds
// do not hold for this plan.
std::optional<int> ThresholdsHold(const TurnPlan& plan, std::int32_t hp, std::int32_t least,
                                  int last);

}  // namespace vantorel
