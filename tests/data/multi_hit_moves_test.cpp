// SPDX-License-Identifier: MIT
#include "data/multi_hit_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "data/moves.h"

namespace vantorel {
namespace {

struct PatternCase {
    std::string_view Move;
    StrikePattern Pattern;
};

// Written out from the games, not from the lists in the header, so that a move dropped from
// or moved between them shows here.
constexpr PatternCase kStrikingMoves[] = {
    {"Double Kick", StrikePattern::Twice},        {"Bonemerang", StrikePattern::Twice},
    {"Twineedle", StrikePattern::Twice},          {"Barrage", StrikePattern::TwoToFive},
    {"Comet Punch", StrikePattern::TwoToFive},    {"DoubleSlap", StrikePattern::TwoToFive},
    {"Fury Attack", StrikePattern::TwoToFive},    {"Fury Swipes", StrikePattern::TwoToFive},
    {"Pin Missile", StrikePattern::TwoToFive},    {"Spike Cannon", StrikePattern::TwoToFive},
    {"Bone Rush", StrikePattern::TwoToFive},      {"Triple Kick", StrikePattern::CountedPerStrike},
    {"Beat Up", StrikePattern::CountedPerStrike},
};

TEST(StrikePattern, OfEveryMoveThatStrikesMoreThanOnce) {
    for (const PatternCase& c : kStrikingMoves) {
        EXPECT_TRUE(FindMove(c.Move).has_value()) << c.Move;  // a name of the move list
        EXPECT_EQ(StrikePatternOf(c.Move), c.Pattern) << c.Move;
    }
}

TEST(StrikePattern, EveryOtherMoveOfTheListStrikesOnce) {
    for (const MoveEntry& move : MoveCatalogue()) {
        const bool listed = std::any_of(std::begin(kStrikingMoves), std::end(kStrikingMoves),
                                        [&](const PatternCase& c) { return c.Move == move.Name; });
        if (listed) continue;
        EXPECT_EQ(StrikePatternOf(move.Name), StrikePattern::Once) << move.Name;
    }
    // Exact names only, as every table's look-up.
    EXPECT_EQ(StrikePatternOf("bone rush"), StrikePattern::Once);
    EXPECT_EQ(StrikePatternOf(""), StrikePattern::Once);
}

}  // namespace
}  // namespace vantorel
