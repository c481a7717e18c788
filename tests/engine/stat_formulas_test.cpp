// SPDX-License-Identifier: MIT
#include "engine/formulas/stat_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace vantorel {
namespace {

struct StatCase {
    const char* Pokemon;
    std::int16_t Level, DV;
    std::int32_t StatExp;
    double HP, Attack, Defense, SpecialAttack, SpecialDefense, Special;
};

TEST(StatFormulasTest, ReadTheirColumnAndConstants) {
    const StatCase cases[] = {
        {"Mewtwo", 100, 15, 65025, 415, 318, 278, 406, 278, 406},
        {"Mewtwo", 1, 15, 65025, 14, 8, 7, 9, 7, 9},
        {"Chansey", 5, 15, 65025, 44, 10, 10, 13, 20, 20},
        // No generation-1 Special for a generation-2 species: base 0.
        {"Chikorita", 100, 15, 65025, 293, 196, 228, 196, 228, 98},
        {"Chikorita", 50, 15, 65025, 151, 100, 116, 100, 116, 51},
        {"Bulbasaur", 0, 15, 65025, 10, 5, 5, 5, 5, 5},
        // Floors towards minus infinity: HP -18.4 gives -19, not -18.
        {"Bulbasaur", -10, 15, 65025, -19, -15, -15, -18, -18, -18},
        {"not in the roster", 100, 15, 65025, 203, 98, 98, 98, 98, 98},
        {"", 50, 15, 65025, 106, 51, 51, 51, 51, 51},
        // StatExp 2 is the least with a real root: Q = 16 / 128.
        {"Mewtwo", 100, 0, 2, 322, 225, 185, 313, 185, 313},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Pokemon << " at " << c.Level);
        EXPECT_EQ(HPCalc(c.Pokemon, c.Level, c.DV, c.StatExp), c.HP);
        EXPECT_EQ(AttCalc(c.Pokemon, c.Level, c.DV, c.StatExp), c.Attack);
        EXPECT_EQ(DefCalc(c.Pokemon, c.Level, c.DV, c.StatExp), c.Defense);
        EXPECT_EQ(SpecAttCalc(c.Pokemon, c.Level, c.DV, c.StatExp), c.SpecialAttack);
        EXPECT_EQ(SpecDefCalc(c.Pokemon, c.Level, c.DV, c.StatExp), c.SpecialDefense);
        EXPECT_EQ(SpecCalc(c.Pokemon, c.Level, c.DV, c.StatExp), c.Special);
    }
}

// Arguments that "Max Stat" never passes: sums that leave 16 bits and products that leave
// 32 bits keep their true value.
TEST(StatFormulasTest, WideArgumentsDoNotWrap) {
    // 250 + 32767 + 50 would wrap to -32469 in 16 bits.
    EXPECT_EQ(HPCalc("Chansey", 100, 32767, 2), 66144);
    EXPECT_EQ(AttCalc("", 100, -32768, 65025), -65468);
    // 256 x 2147483647 would wrap in 32 bits.
    EXPECT_EQ(HPCalc("Mewtwo", 100, 15, 2147483647), 11937);
    EXPECT_EQ(HPCalc("Mewtwo", 32767, 15, 65025), 133043);
    EXPECT_EQ(HPCalc("Mewtwo", -32768, 15, 65025), -133028);
    EXPECT_EQ(SpecCalc("Mewtwo", 32767, 15, 65025), 131728);
}

TEST(StatFormulasTest, StatExpBelowTwoHasNoRealRoot) {
    for (const std::int32_t statExp : {1, 0, -2147483647 - 1}) {
        SCOPED_TRACE(statExp);
        EXPECT_TRUE(std::isnan(HPCalc("Mewtwo", 100, 15, statExp)));
        EXPECT_TRUE(std::isnan(SpecCalc("Mewtwo", 100, 15, statExp)));
    }
}

}  // namespace
}  // namespace vantorel
