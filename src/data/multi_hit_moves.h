// SPDX-License-Identifier: MIT
#pragma once
// The moves that strike more than once a use: always twice, or two to five times. "Triple
// Kick" and "Beat Up" strike several times too, but their strikes differ in ways the window's
// counters choose, so they are counted strike by strike.

#include <array>
#include <string_view>

namespace vantorel {

enum class StrikePattern : unsigned char {
    Once,
    Twice,
    TwoToFive,
    CountedPerStrike,
};

inline constexpr std::array<std::string_view, 3> kTwiceStrikingMoves = {
    "Double Kick", "Bonemerang", "Twineedle"};
inline constexpr std::array<std::string_view, 8> kTwoToFiveStrikingMoves = {
    "Barrage",     "Comet Punch", "DoubleSlap",   "Fury Attack",
    "Fury Swipes", "Pin Missile", "Spike Cannon", "Bone Rush"};
inline constexpr std::array<std::string_view, 2> kPerStrikeMoves = {"Triple Kick", "Beat Up"};

constexpr StrikePattern StrikePatternOf(std::string_view skill) {
    for (std::string_view name : kTwiceStrikingMoves)
        if (name == skill) return StrikePattern::Twice;
    for (std::string_view name : kTwoToFiveStrikingMoves)
        if (name == skill) return StrikePattern::TwoToFive;
    for (std::string_view name : kPerStrikeMoves)
        if (name == skill) return StrikePattern::CountedPerStrike;
    return StrikePattern::Once;
}

}  // namespace vantorel
