// SPDX-License-Identifier: MIT
#include "engine/scale_stat_pair.h"

#include "engine/rounding.h"

namespace vantorel {

namespace {

// value / 4, rounded. Below 2^53 in magnitude the double quotient is exact, so the same
// rounding in integers gives the same answer without leaving the integer unit.
std::int64_t Quarter(std::int64_t value) {
    constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
    if (value > -kExactInDouble && value < kExactInDouble) {
        // With q = floor(value / 4): the remainders 0 and 1 stay at q, 3 goes up, and 2 goes
        // up exactly when q is odd, which adding 1 + (q & 1) before the shift does at once.
        const std::int64_t below = value >> 2;  // arithmetic: the floor of value / 4
        return (value + 1 + (below & 1)) >> 2;
    }
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(value) / 4));
}

// Taking 256 as long as the value is above 255 leaves its remainder modulo 256.
// (For such a value, positive, the remainder is its low byte.)
std::int64_t WrapBelow256(std::int64_t value) {
    return value > 255 ? value & 255 : value;
}

std::int64_t AtLeastOne(std::int64_t value) {
    return value < 1 ? 1 : value;
}

}  // namespace

StatPair ScaleStatPair(StatPair pair, GameMode mode) {
    if (pair.Attacking > 255 || pair.Defending > 255) {
        pair.Attacking = Quarter(pair.Attacking);
        pair.Defending = Quarter(pair.Defending);
        if (mode == GameMode::CartGame) {
            pair.Attacking = WrapBelow256(pair.Attacking);
            pair.Defending = WrapBelow256(pair.Defending);
        }
    }
    return {AtLeastOne(pair.Attacking), AtLeastOne(pair.Defending)};
}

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
