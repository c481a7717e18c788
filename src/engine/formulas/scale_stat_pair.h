// SPDX-License-Identifier: MIT
#pragma once
// ScaleStatPair: the last step of every stat pipeline.

#include <cstdint>

#include "vantorel/game_mode.h"
#include "vantorel/rules.h"

namespace vantorel {

// An attacking and a defending stat on their way to a damage formula. Wide, so that the
// products, halvings and doublings before the caps never wrap.
struct StatPair {
    std::int64_t Attacking;
    std::int64_t Defending;
    friend constexpr bool operator==(StatPair, StatPair) = default;
};

namespace scale_steps {

// value / 4, rounded, beyond 2^53 in magnitude: out of line, as no stat reaches it.
std::int64_t WideQuarter(std::int64_t value);

// value / 4, rounded half to even, in integers: exact for every value.
constexpr std::int64_t IntegerQuarter(std::int64_t value) {
    // With q = floor(value / 4): the remainders 0 and 1 stay at q, 3 goes up, and 2 goes
    // up exactly when q is odd, which adding 1 + (q & 1) before the shift does at once.
    const std::int64_t below = value >> 2;  // arithmetic: the floor of value / 4
    return (value + 1 + (below & 1)) >> 2;
}

// value / 4, rounded, as the double steps give it. Below 2^53 in magnitude the double quotient
// is exact, so the same rounding in integers gives the same answer without leaving the
// integer unit.
inline std::int64_t Quarter(std::int64_t value) {
    constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
    if (value > -kExactInDouble && value < kExactInDouble) [[likely]]
        return IntegerQuarter(value);
    return WideQuarter(value);
}

// Taking 256 as long as the value is above 255 leaves its remainder modulo 256.
// (For such a value, positive, the remainder is its low byte.)
inline std::int64_t WrapBelow256(std::int64_t value) {
    return value > 255 ? value & 255 : value;
}

inline std::int64_t AtLeastOne(std::int64_t value) {
    return value < 1 ? 1 : value;
}

}  // namespace scale_steps

namespace scale_steps {

template <std::int64_t (*Quartered)(std::int64_t)>
StatPair Scaled(StatPair pair, GameMode mode) {
    if (pair.Attacking > 255 || pair.Defending > 255) {
        pair.Attacking = Quartered(pair.Attacking);
        pair.Defending = Quartered(pair.Defending);
        if (mode == GameMode::CartGame) {
            pair.Attacking = WrapBelow256(pair.Attacking);
            pair.Defending = WrapBelow256(pair.Defending);
        }
    }
    return {AtLeastOne(pair.Attacking), AtLeastOne(pair.Defending)};
}

}  // namespace scale_steps

// When either stat is above 255 both are divided by 4 and rounded; under CartGame each is then
// wrapped below 256, as the cartridges keep only the low byte. Finally each is raised to at
// least 1. Inline: every pass scales several pairs, and the call cost as much as the steps.
inline StatPair ScaleStatPair(StatPair pair, GameMode mode) {
    return scale_steps::Scaled<scale_steps::Quarter>(pair, mode);
}
// The same for a pipeline's pair, whose values stay far inside 2^53 in magnitude (16-bit stats
// times a few factors of at most 2^15): the quarter needs no bound test there.
inline StatPair ScalePipelinePair(StatPair pair, GameMode mode) {
    return scale_steps::Scaled<scale_steps::IntegerQuarter>(pair, mode);
}
// The same under either rules: the cartridge's divides by 4 with the floor.
StatPair ScaleStatPair(StatPair pair, GameMode mode, Rules rules);

}  // namespace vantorel
