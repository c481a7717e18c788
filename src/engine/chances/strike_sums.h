// SPDX-License-Identifier: MIT
#pragma once
// The knock-out counts of a chain of uses (use_chain.h) where the steps between uses come down
// to thresholds (use_thresholds.h): n uses knock out when the total of their strikes reaches the
// n-th threshold, and that total is a sum of strikes however the strikes fall into uses. So
// the strikes are counted one after the other, S of them for S = 1, 2, ..., each count kept in
// 32-bit digits summed in 64 bits (no carry within a strike, so the sums vectorise), and the
// counts of n uses weigh those of S strikes by the ways n uses strike S times. The counts are
// the chain's, to the digit.

#include "engine/chances/use_chain.h"
#include "engine/chances/use_thresholds.h"
#include "vantorel/ko_chance.h"

namespace vantorel {

// Adds to `ko` the steps from ko.FirstHits up to `last` uses of `chain` (its Strike clamped to
// 0 ... thresholds.Most, not to its HP; its steps between uses are those of the thresholds,
// which hold for it), every outcome knocking out from `allFrom` uses on. FinalStepsCount as the
// chain tells it. False, adding nothing, when the counts would not fit the sums.
bool AddStrikeSteps(const UseChain& chain, const UseThresholds& thresholds, int allFrom, int last,
                    KoChance& ko);

// The products go four at a time where the processor has AVX2 (asked at run time), else one at
// a time, with the same answers. Tests turn the first off to count both ways on one machine.
void AllowVectorSums(bool allowed);

}  // namespace vantorel
