// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/base_stats.h"
#include "data/species.h"
#include "engine/form/max_stat.h"
#include "vantorel/set.h"

namespace vantorel {
namespace {

// The order matters: AtLevels in the rows below is read with the same index.
constexpr std::array<std::int32_t, 4> kLevels = {1, 50, 99, 100};

// One DV and stat experience with the stat expected at each of the four levels; the base stat is
// given by the table's name.
struct StatRow {
    std::int32_t DV;
    std::int32_t StatExp;
    std::array<std::int32_t, 4> AtLevels;  // levels 1, 50, 99, 100
};

// Worked by hand: ((Base + DV) x 2 + floor(min(255, ceil(sqrt(StatExp))) / 4)) x Level / 100,
// floored, + 5 (+ Level + 10 for HP). Stat experience 9 and 10 straddle the first bonus point
// (ceil(sqrt) 3 and 4), 63001 and 63002 the last (251 and 252), and 65535 is capped at 255.
// clang-format off
constexpr StatRow kAttack110[] = {  // Mewtwo's Attack
    {0,      0, {7, 115, 222, 225}},
    {0,      1, {7, 115, 222, 225}},
    {0,      2, {7, 115, 222, 225}},
    {0,  63504, {7, 146, 285, 288}},
    {0,  65535, {7, 146, 285, 288}},
    {15,     0, {7, 130, 252, 255}},
    {15,     1, {7, 130, 252, 255}},
    {15,     2, {7, 130, 252, 255}},
    {15,     9, {7, 130, 252, 255}},
    {15,    10, {7, 130, 253, 256}},
    {15, 63001, {8, 161, 313, 317}},
    {15, 63002, {8, 161, 314, 318}},
    {15, 63504, {8, 161, 314, 318}},
    {15, 65535, {8, 161, 314, 318}},
};
// The last row at level 100: (250 + 15) x 2 + 63 = 593, plus 100 + 10, is 703. At level 99, 593 x
// 99 / 100 = 587.07 is floored to 587, and 99 + 10 more make 696.
constexpr StatRow kHP250[] = {  // Chansey's HP
    {0,      0, {16, 310, 604, 610}},
    {0,      1, {16, 310, 604, 610}},
    {0,      2, {16, 310, 604, 610}},
    {0,  63504, {16, 341, 666, 673}},
    {0,  65535, {16, 341, 666, 673}},
    {15,     0, {16, 325, 633, 640}},
    {15,     1, {16, 325, 633, 640}},
    {15,     2, {16, 325, 633, 640}},
    {15, 63504, {16, 356, 696, 703}},
    {15, 65535, {16, 356, 696, 703}},
};
// clang-format on

TEST(CartridgeStatFormula, MatchesTheHandWorkedTable) {
    // Level 99 is the sharpest check of the rounding: stat experience 63001 and 63002 agree at
    // level 50 (161) but differ at 99 (313 and 314).
    for (const StatRow& row : kAttack110) {
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            EXPECT_EQ(CartridgeStat(110, row.DV, row.StatExp, kLevels[i]), row.AtLevels[i])
                << "DV " << row.DV << ", stat experience " << row.StatExp << ", level "
                << kLevels[i];
        }
    }
    for (const StatRow& row : kHP250) {
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            EXPECT_EQ(CartridgeHP(250, row.DV, row.StatExp, kLevels[i]), row.AtLevels[i])
                << "DV " << row.DV << ", stat experience " << row.StatExp << ", level "
                << kLevels[i];
        }
    }
}

TEST(CartridgeStatFormula, ClampsArgumentsOutsideTheirRangesAndFloorsNegativeLevels) {
    // A DV is held to 0 to 15 and stat experience to 0 to 65535, so values outside give the stat
    // of the nearest end.
    EXPECT_EQ(CartridgeStat(110, 99, 1'000'000, 100), CartridgeStat(110, 15, 65535, 100));
    EXPECT_EQ(CartridgeStat(110, -4, -7, 100), CartridgeStat(110, 0, 0, 100));
    // (220 x -1) / 100 = -2.2, floored to -3.
    EXPECT_EQ(CartridgeStat(110, 0, 0, -1), -3 + 5);
    // The level is not held to 100. The largest product here, 603 x 32767 = 19,758,501, still fits
    // 32 bits.
    EXPECT_EQ(CartridgeHP(255, 15, 65535, 32767), (270 * 2 + 63) * 32767 / 100 + 32767 + 10);
}

// Both generations' stats of a set: Special Attack, Special Defense and the generation-1
// Special share the one Special DV and stat experience, each from its own base.
TEST(CartridgeStatFormula, GivesASetsStatsForBothGenerations) {
    Set chansey;
    chansey.Species = "Chansey";  // 250 / 5 / 5 / Spe 50 / SpA 35 / SpD 105 / Spc 105
    chansey.Level = 50;
    chansey.DVs = {.Attack = 14, .Defense = 15, .Speed = 15, .Special = 15};  // HP DV 7
    // Only Attack loses its stat experience; the other stats keep the set's default, which the +
    // 63 below shows to be the full bonus.
    chansey.StatExperience.Attack = 0;
    const SetStats stats = StatsOf(chansey);
    // The HP DV is derived, not set: Attack 14 is even and the other three are odd, so it is 0 + 4
    // + 2 + 1 = 7, and 250 + 7 = 257.
    EXPECT_EQ(stats.HP, (257 * 2 + 63) * 50 / 100 + 60);
    EXPECT_EQ(stats.Attack, 19 * 2 * 50 / 100 + 5);
    EXPECT_EQ(stats.Defense, (20 * 2 + 63) * 50 / 100 + 5);
    EXPECT_EQ(stats.Speed, (65 * 2 + 63) * 50 / 100 + 5);
    // (35 + 15) x 2 + 63 = 163, halved to 81, + 5 = 86. Base 105 gives 303, 151 and 156 for the
    // two stats below.
    EXPECT_EQ(stats.SpecialAttack, 86);
    EXPECT_EQ(stats.SpecialDefense, 156);
    EXPECT_EQ(stats.Special, 156);
}

// "Max Stat" keeps its own formula (DV 15, stat experience 65025): it agrees with the
// cartridge's at levels 50 and 100 for every species and stat, and not everywhere else.
TEST(CartridgeStatFormula, AgreesWithMaxStatAtLevels50And100Only) {
    // Both lists follow the order of StatTexts in the filled-in outcome, with HP first, so one
    // index serves the column, the text and the choice of formula.
    constexpr std::array<StatColumn, 4> kAttacker = {StatColumn::HP, StatColumn::Attack,
                                                     StatColumn::SpecialAttack, StatColumn::Special};
    constexpr std::array<StatColumn, 4> kDefender = {StatColumn::HP, StatColumn::Defense,
                                                     StatColumn::SpecialDefense, StatColumn::Special};
    for (const std::string_view species : SpeciesRoster()) {
        for (const int level : {50, 100}) {
            for (const Side side : {Side::Attacker, Side::Defender}) {
                const MaxStatOutcome maxStat = MaxStat(side, species, std::to_string(level));
                ASSERT_FALSE(maxStat.Refusal);
                const auto& columns = side == Side::Attacker ? kAttacker : kDefender;
                for (std::size_t i = 0; i < 4; ++i) {
                    const std::int32_t base = BaseStat(species, columns[i]);
                    // HP has its own function because it adds the level and 10 where the other
                    // stats add 5.
                    const std::int32_t cartridge = i == 0 ? CartridgeHP(base, 15, 65535, level)
                                                          : CartridgeStat(base, 15, 65535, level);
                    EXPECT_EQ(maxStat.Fill.StatTexts[i], std::to_string(cartridge))
                        << species << " at level " << level;
                }
            }
        }
    }
    // Level 99: Mewtwo's Attack is 314 on the cartridge and 315 by "Max Stat".
    EXPECT_EQ(CartridgeStat(110, 15, 65535, 99), 314);
    EXPECT_EQ(MaxStat(Side::Attacker, "Mewtwo", "99").Fill.StatTexts[1], "315");
}

TEST(HPDV, IsMadeOfTheLowBitsOfTheOtherFour) {
    struct Case {
        SetDVs DVs;
        int Expected;
    };
    // The lowest bits of Attack, Defense, Speed and Special count 8, 4, 2 and 1. In 1/2/4/8 only
    // Attack is odd, which gives 8; in 2/3/5/7 only Attack is even, which gives 7.
    const Case cases[] = {
        {{15, 15, 15, 15}, 15}, {{0, 0, 0, 0}, 0},    {{13, 13, 15, 15}, 15},
        {{14, 15, 15, 15}, 7},  {{15, 14, 15, 15}, 11}, {{15, 15, 14, 15}, 13},
        {{15, 15, 15, 14}, 14}, {{1, 2, 4, 8}, 8},    {{2, 3, 5, 7}, 7},
    };
    for (const Case& c : cases) {
        // Converted to int because a byte-sized value would be streamed as a character.
        EXPECT_EQ(HPDV(c.DVs), c.Expected)
            << int{c.DVs.Attack} << "/" << int{c.DVs.Defense} << "/" << int{c.DVs.Speed} << "/"
            << int{c.DVs.Special};
    }
}

TEST(HiddenPower, TypeComesFromTheAttackAndDefenseDVs) {
    struct Case {
        std::uint8_t Attack, Defense;
        std::string_view Type;
    };
    // The type's place in the list is 4 x (Attack mod 4) + Defense mod 4: 12/12 gives 0, Fighting,
    // and 15/13 gives 4 x 3 + 1 = 13, Ice.
    const Case cases[] = {
        {12, 12, "Fighting"}, {15, 13, "Ice"}, {13, 13, "Bug"}, {15, 15, "Dark"},
        {0, 1, "Flying"},     {1, 3, "Steel"}, {2, 3, "Electric"},{14, 12, "Fire"}, {7, 6, "Dragon"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HiddenPowerType({c.Attack, c.Defense, 0, 0}), c.Type);
    }
}

TEST(HiddenPower, BestDVsAreTheHighestThatGiveTheType) {
    // Only the two low bits of each DV matter, so the best DVs set the upper two: Ice needs
    // remainders 3 and 1, hence 12 + 3 and 12 + 1.
    EXPECT_EQ(BestDVsForHiddenPower("Ice")->Attack, 15);
    EXPECT_EQ(BestDVsForHiddenPower("Ice")->Defense, 13);
    // Normal is not a type Hidden Power can have, and names must match in case.
    EXPECT_FALSE(BestDVsForHiddenPower("Normal"));
    EXPECT_FALSE(BestDVsForHiddenPower("ice"));
    // Tries all 256 pairs. The best DVs must give the same type back and be no lower than the pair
    // in either DV, so raising one never costs the other.
    for (std::uint8_t a = 0; a <= 15; ++a) {
        for (std::uint8_t d = 0; d <= 15; ++d) {
            const std::string_view type = HiddenPowerType({a, d, 15, 15});
            const auto best = BestDVsForHiddenPower(type);
            ASSERT_TRUE(best) << type;
            EXPECT_EQ(HiddenPowerType({best->Attack, best->Defense, 15, 15}), type);
            EXPECT_GE(best->Attack, a);
            EXPECT_GE(best->Defense, d);
        }
    }
}

}  // namespace
}  // namespace vantorel
