// SPDX-License-Identifier: MIT
#include "engine/chances/hit_chance.h"

#include <algorithm>

#include "data/move_accuracy.h"

namespace vantorel {

std::int32_t HitChance(std::string_view move, Generation generation, Weather weather,
                       bool brightPowder) {
    const MoveAccuracy accuracy = AccuracyOf(move);
    if (generation == Generation::RBY) {
        // Generation 1 compares a random byte below the accuracy byte: even 255 misses 1 in 256.
        return accuracy.RBY == kAbsent || accuracy.RBY == kAlways ? kHitChanceDenominator
                                                                   : accuracy.RBY;
    }
    std::int32_t byte = accuracy.GSC;
    if (byte == kAbsent || byte == kAlways) return kHitChanceDenominator;
    // Thunder skips the check in rain, before any item is looked at.
    if (move == "Thunder") {
        if (weather == Weather::RainDance) return kHitChanceDenominator;
        if (weather == Weather::SunnyDay) byte = 128;
    }
    if (brightPowder) byte = std::max(byte - 20, 0);
    return byte == 255 ? kHitChanceDenominator : byte;
}

}  // namespace vantorel
