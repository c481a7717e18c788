// SPDX-License-Identifier: MIT
#include "engine/formulas/variable_power.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace vantorel {
namespace {

// Arguments in GetGSCBasePow's order after the move.
struct BattleState {
    // The defaults are full HP and counters at values that give power (Magnitude 4 gives 10,
    // Repeat 1 gives Rollout 30), so a test need set only what it varies. Other tests fill this
    // struct by position, so reordering the fields would silently change their meaning.
    std::int16_t CurrentHP = 100, HP = 100, Happiness = 100, Repeat = 1, DefCurl = 0, Magnitude = 4,
                 Turn = 1;
};

// Goes through the overload that takes a name. The seven numbers share one type, so the compiler
// would not notice two of them swapped here.
float PowerOf(const char* skill, const BattleState& s) {
    return GetGSCBasePow(skill, s.CurrentHP, s.HP, s.Happiness, s.Repeat, s.DefCurl, s.Magnitude,
                         s.Turn);
}

TEST(VariablePowerTest, FixedMovesIgnoreTheBattle) {
    // Zero divisors and wild counters must not matter to a fixed-power move.
    const BattleState broken{-5, 0, 0, 99, 7, -3, 0};
    for (std::size_t i = 0; i < kMoveCount; ++i) {
        // The index is narrowed to eight bits, so the loop reaches each move only while the
        // catalogue holds at most 256.
        const MoveId id{static_cast<std::uint8_t>(i)};
        const MoveEntry& move = Move(id);
        // The other rules read the battle state, so these broken values would change their power.
        if (move.Rule != PowerRule::Fixed) continue;
        SCOPED_TRACE(move.Name);
        const float expected = move.GSCPower;
        EXPECT_EQ(GetGSCBasePow(id, broken.CurrentHP, broken.HP, broken.Happiness, broken.Repeat,
                                broken.DefCurl, broken.Magnitude, broken.Turn),
                  expected);
    }
    // The loop above compares the catalogue with itself and cannot notice a wrong entry; these
    // written-out powers can. They also take the lookup by name instead of by id.
    const std::pair<const char*, float> named[] = {
        {"Tackle", 35},  {"Dig", 60},      {"Explosion", 250},
        {"HP Fire", 70}, {"Struggle", 50}, {"Future Sight", 80},
    };
    for (const auto& [skill, power] : named) EXPECT_EQ(PowerOf(skill, broken), power) << skill;
}

// A name must match exactly: case and stray spaces count. The state is the default one, so the 0
// comes from the name and not from a counter out of range.
TEST(VariablePowerTest, NamesOutsideTheCatalogueHaveNoPower) {
    for (const char* skill : {"", "tackle", "Flail ", " Return", "Nothing"}) {
        EXPECT_EQ(PowerOf(skill, {}), 0) << skill;
    }
}

TEST(VariablePowerTest, FlailAndReversalFollowTheShareOfHPLeft) {
    // Each band includes its upper end: 21 of 500 is exactly 4.2% and gives 200, while 5 of 119 is
    // about 4.202% and already gives 150. The other ends tested are 10.4, 20.8, 35.4 and 68.8%.
    struct {
        std::int16_t CurrentHP, HP;
        float Power;
    } const cases[] = {
        {100, 100, 20},
        {0, 100, 200},
        {21, 500, 200},
        {52, 500, 150},
        {104, 500, 100},
        {177, 500, 80},
        {344, 500, 40},
        {68, 100, 40},
        {69, 100, 20},
        {11, 100, 100},
        // Between two bands the higher band counts.
        {5, 119, 150},
        {18, 173, 100},
        {31, 149, 80},
        {57, 161, 40},
        {75, 109, 20},
        // Below 0 and above 100.
        {-5, 100, 200},
        {50, -100, 200},
        {150, 100, 20},
        {-32768, -1, 20},
        {32767, 1, 20},
        // No HP at all counts as nothing left.
        {0, 0, 200},
        {10, 0, 200},
        {-10, 0, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.CurrentHP << " of " << c.HP);
        const BattleState state{c.CurrentHP, c.HP};
        EXPECT_EQ(PowerOf("Flail", state), c.Power);
        EXPECT_EQ(PowerOf("Reversal", state), c.Power);
    }
}

TEST(VariablePowerTest, HappinessMoves) {
    // Return is happiness x 0.4 and Frustration 102 / happiness, both unrounded: 254 gives 101.6
    // and 2 gives 51. Frustration at 0 gives 0 instead of dividing by zero, and negative happiness
    // gives negative power.
    struct {
        const char* Skill;
        std::int16_t Happiness;
        float Power;
    } const cases[] = {
        {"Return", 255, 102},   {"Return", 254, 101.6f},    {"Return", 0, 0},
        {"Return", 1, 0.4f},    {"Return", -5, -2},         {"Frustration", 1, 102},
        {"Frustration", 2, 51}, {"Frustration", 255, 0.4f}, {"Frustration", -1, -102},
        {"Frustration", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Skill << ' ' << c.Happiness);
        BattleState state;
        state.Happiness = c.Happiness;
        EXPECT_EQ(PowerOf(c.Skill, state), c.Power);
    }
}

// The cartridge's floors: Return reaches 1 at happiness 3, Frustration falls to 0 at 253.
TEST(VariablePowerTest, CartridgeHappinessMoves) {
    // Here both moves scale by 0.4 and drop the fraction, Frustration from 255 - happiness: at 1
    // that is 254 x 0.4 = 101.6, so 101, where the formula tested above gives 102.
    struct {
        PowerRule Rule;
        std::int16_t Happiness;
        float Power;
    } const cases[] = {
        {PowerRule::Return, 255, 102},    {PowerRule::Return, 254, 101},
        {PowerRule::Return, 3, 1},        {PowerRule::Return, 2, 0},
        {PowerRule::Return, 0, 0},        {PowerRule::Frustration, 0, 102},
        {PowerRule::Frustration, 1, 101}, {PowerRule::Frustration, 252, 1},
        {PowerRule::Frustration, 253, 0}, {PowerRule::Frustration, 255, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CartridgeHappinessPower(c.Rule, c.Happiness), c.Power)
            << (c.Rule == PowerRule::Return ? "Return " : "Frustration ") << c.Happiness;
}

TEST(VariablePowerTest, CounterMoves) {
    // Rollout doubles from 30 with each count and once more for DefCurl 1: 30 x 16 x 2 = 960 at
    // count 5. Any DefCurl but 0 or 1 gives it 0. A counter outside its move's range gives 0 as
    // well.
    struct {
        const char* Skill;
        std::int16_t Counter, DefCurl;
        float Power;
    } const cases[] = {
        {"Rollout", 1, 0, 30},         {"Rollout", 2, 0, 60},      {"Rollout", 3, 0, 120},
        {"Rollout", 4, 0, 240},        {"Rollout", 5, 0, 480},     {"Rollout", 1, 1, 60},
        {"Rollout", 3, 1, 240},        {"Rollout", 5, 1, 960},     {"Rollout", 0, 0, 0},
        {"Rollout", 6, 1, 0},          {"Rollout", -1, 0, 0},      {"Rollout", 3, 2, 0},
        {"Rollout", 3, -1, 0},         {"Fury Cutter", 1, 0, 10},  {"Fury Cutter", 2, 0, 20},
        {"Fury Cutter", 3, 0, 40},     {"Fury Cutter", 4, 0, 80},  {"Fury Cutter", 5, 0, 160},
        {"Fury Cutter", 5, 1, 160},    {"Fury Cutter", 5, 2, 160}, {"Fury Cutter", 0, 0, 0},
        {"Fury Cutter", 6, 0, 0},      {"Magnitude", 4, 0, 10},    {"Magnitude", 5, 0, 30},
        {"Magnitude", 6, 0, 50},       {"Magnitude", 7, 0, 70},    {"Magnitude", 8, 0, 90},
        {"Magnitude", 9, 0, 110},      {"Magnitude", 10, 0, 150},  {"Magnitude", 3, 0, 0},
        {"Magnitude", 11, 0, 0},       {"Triple Kick", 1, 0, 10},  {"Triple Kick", 2, 0, 20},
        {"Triple Kick", 3, 1, 30},     {"Triple Kick", 0, 0, 0},   {"Triple Kick", 4, 0, 0},
        {"Triple Kick", -32768, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Skill << ' ' << c.Counter << '/' << c.DefCurl);
        // Each counter only moves its own move: the others stay at their first value.
        BattleState state;
        // Set for every move, so the Fury Cutter and Triple Kick rows with a nonzero DefCurl show
        // that those moves ignore it.
        state.DefCurl = c.DefCurl;
        // As a string_view, the name is compared by its text; comparing the bare pointers with
        // literals would not do that.
        const std::string_view skill = c.Skill;
        if (skill == "Magnitude") {
            state.Magnitude = c.Counter;
        } else if (skill == "Triple Kick") {
            state.Turn = c.Counter;
        } else {
            // Rollout and Fury Cutter share this counter. A move added to the table with a counter
            // of its own needs a branch above, or its value lands here.
            state.Repeat = c.Counter;
        }
        EXPECT_EQ(PowerOf(c.Skill, state), c.Power);
    }
}

}  // namespace
}  // namespace vantorel
