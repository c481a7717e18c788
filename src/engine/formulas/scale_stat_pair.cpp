// SPDX-License-Identifier: MIT
#include "engine/formulas/scale_stat_pair.h"

#include "engine/formulas/rounding.h"

namespace vantorel {

namespace {

using scale_steps::AtLeastOne;
using scale_steps::WrapBelow256;

}  // namespace

namespace scale_steps {

[[gnu::noinline]] std::int64_t WideQuarter(std::int64_t value) {
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(value) / 4));
}

}  // namespace scale_steps

// The cartridge's scaling: the same steps with the floor of the quarter (an arithmetic shift,
// also below 0). Kept apart so that the classic one stays as short as it was.
StatPair ScaleStatPair(StatPair pair, GameMode mode, Rules rules) {
    if (rules == Rules::Classic) return ScaleStatPair(pair, mode);
    if (pair.Attacking > 255 || pair.Defending > 255) {
        pair.Attacking >>= 2;
        pair.Defending >>= 2;
        if (mode == GameMode::CartGame) {
            pair.Attacking = WrapBelow256(pair.Attacking);
            pair.Defending = WrapBelow256(pair.Defending);
        }
    }
    return {AtLeastOne(pair.Attacking), AtLeastOne(pair.Defending)};
}

}  // namespace vantorel
