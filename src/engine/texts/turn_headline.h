// SPDX-License-Identifier: MIT
#pragma once
// The bounds of a knock-out chance with steps between the uses: the fewest uses that can knock
// out and the fewest that always do, from what one use takes at least and at most.

#include <cstdint>
#include <optional>

#include "vantorel/between_uses.h"
#include "vantorel/ko_chance.h"

namespace vantorel {

// The fewest uses of `damage` each that knock out a defender of plan.MaxHP, the steps between
// them included: 0 when the steps before the first use do; nullopt when none do.
std::optional<int> UsesToKnockOut(std::int32_t damage, const TurnPlan& plan);

// Kind, FirstHits and GuaranteedHits (no steps) from a use's least and most damage, each within
// 0 ... plan.MaxHP. The HP lost is monotone in each use's damage, so the most knocks out first
// and the least last.
KoChance TurnHeadline(std::int32_t least, std::int32_t most, const TurnPlan& plan);

}  // namespace vantorel
