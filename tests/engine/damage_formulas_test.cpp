// SPDX-License-Identifier: MIT
#include "engine/formulas/damage_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

namespace vantorel {
namespace {

// Tests the generation 1 and 2 damage formulas, normal and critical, against worked tables, broken
// arguments and a second implementation. The tables run one row through both variants of a
// formula, so a row pins the shared steps as well as the doubling and cap of a critical hit. The
// last test walks a grid of inputs and compares the GSC functions with a literal replay of the
// floored float steps, skipping inputs whose replay leaves 16 bits.
constexpr Damage kMax = std::numeric_limits<Damage>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Rows are filled by position, with the inputs in the order the formulas take them, so a new field
// must keep that order in every row.
struct RBYCase {
    const char* Name;
    std::int16_t Level, Attack, BaseRBYPow, Defense;
    float BadgEff, STAB, TypeEff;
    std::int16_t Random;
    Damage Normal, Critical;
};

TEST(RBYDamageTest, FollowsTheStepsAndTheCap) {
    // The "minimum" row: level 50 gives a factor of 22, 22 x 100 x 40 / 100 / 50 = 17.6 floors to
    // 17, plus 2 is 19, and 19 x 217 / 255 floors to 16. A critical hit doubles 17 to 34 before
    // the 2 is added, giving 36 and then 30. In "floor after each factor", 19 goes to 21, 31 and
    // 62, while a single floor at the end would give 64.
    const RBYCase cases[] = {
        {"minimum", 50, 100, 40, 100, 1, 1, 1, 217, 16, 30},
        {"average", 50, 100, 40, 100, 1, 1, 1, 236, 17, 33},
        {"maximum", 50, 100, 40, 100, 1, 1, 1, 255, 19, 36},
        {"floor after each factor", 50, 100, 40, 100, 1.125f, 1.5f, 2, 255, 62, 120},
        {"huge base damage capped", 100, 255, 250, 1, 1, 1, 1, 255, 999, 999},
        {"base exactly 997", 100, 997, 50, 42, 1, 1, 1, 255, 999, 999},
        {"base 996", 100, 996, 50, 42, 1, 1, 1, 255, 998, 999},
        {"cap after doubling", 100, 600, 50, 42, 1, 1, 1, 255, 602, 999},
        {"no power, minimum", 50, 100, 0, 100, 1, 1, 1, 217, 1, 1},
        {"no power, average", 50, 100, 0, 100, 1, 1, 1, 236, 1, 1},
        {"no power, maximum", 50, 100, 0, 100, 1, 1, 1, 255, 2, 2},
        {"no effect", 100, 255, 250, 1, 1.125f, 1.5f, 0, 255, 0, 0},
        {"level factor at 1", 1, 50, 1, 1, 1, 1, 1, 255, 4, 6},
        {"level factor at 7", 7, 50, 1, 1, 1, 1, 1, 255, 6, 10},
        {"level factor at 50", 50, 50, 1, 1, 1, 1, 1, 255, 24, 46},
        {"level factor at 100", 100, 50, 1, 1, 1, 1, 1, 255, 44, 86},
        // -18 x 100 x 40 / 100 / 50 = -14.4 floors to -15; negative bases are not raised.
        {"negative level floors down", -50, 100, 40, 100, 1, 1, 1, 255, -13, -28},
        {"negative value times random", -50, 100, 40, 100, 1, 1, 1, 217, -12, -24},
        // Level x 2 wrapped in 16 bits would be -2, giving a level factor of 1.
        {"highest level doubled unwrapped", 32767, 1, 1, 1, 1, 1, 1, 255, 264, 526},
        {"lowest level doubled unwrapped", -32768, 1, 1, 1, 1, 1, 1, 255, -261, -524},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RBYDamage(c.Level, c.Attack, c.BaseRBYPow, c.Defense, c.BadgEff, c.STAB,
                            c.TypeEff, c.Random),
                  c.Normal);
        EXPECT_EQ(RBYCHDamage(c.Level, c.Attack, c.BaseRBYPow, c.Defense, c.BadgEff, c.STAB,
                              c.TypeEff, c.Random),
                  c.Critical);
    }
}

struct GSCCase {
    const char* Name;
    std::int16_t Level, Attack;
    // A float, unlike the RBY power, because fractional powers such as 101.6 must reach the
    // formula unrounded.
    float BaseGSCPow;
    std::int16_t Defense;
    float Weather, BadgEff, STAB, TypeEff;
    std::int16_t RageEff, Random;
    Damage Normal, Critical;
};

TEST(GSCDamageTest, FollowsTheStepsAndTheCap) {
    // "weather then rage" pins the order: 19 x 1.5 floors to 28 and x 3 is 84, whereas rage first
    // would give 57 and then 85. The cap of 997 applies before the 2 and the factors, so later
    // factors can lift the result far above 999.
    const GSCCase cases[] = {
        {"weather then rage", 50, 100, 40, 100, 1.5f, 1, 1, 1, 3, 255, 84, 162},
        {"minimum", 50, 100, 40, 100, 1, 1, 1, 1, 1, 217, 16, 30},
        {"fractional power", 50, 100, 101.6f, 100, 1, 1, 1, 1, 1, 255, 46, 90},
        {"huge base damage capped", 100, 255, 250, 1, 1, 1, 1, 1, 1, 255, 999, 999},
        {"cap after doubling", 100, 600, 50, 42, 1, 1, 1, 1, 1, 255, 602, 999},
        {"no effect", 100, 255, 250, 1, 1.5f, 1.125f, 1.5f, 0, 5, 255, 0, 0},
        {"no power", 50, 100, 0, 100, 1, 1, 1, 1, 1, 255, 2, 2},
        // The 16-bit base damage would wrap 41958 to -23578.
        {"base above 16 bits", 100, 999, 50, 1, 1, 1, 1, 1, 1, 255, 999, 999},
        // 999 x 32767 no longer fits the 16-bit result.
        {"result above 16 bits", 100, 999, 250, 1, 1, 1, 1, 1, 32767, 255, 32734233, 32734233},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GSCDamage(c.Level, c.Attack, c.BaseGSCPow, c.Defense, c.Weather, c.BadgEff,
                            c.STAB, c.TypeEff, c.RageEff, c.Random),
                  c.Normal);
        EXPECT_EQ(GSCCHDamage(c.Level, c.Attack, c.BaseGSCPow, c.Defense, c.Weather, c.BadgEff,
                              c.STAB, c.TypeEff, c.RageEff, c.Random),
                  c.Critical);
    }
}

// Arguments no caller passes still answer a defined value (and the sanitizer build checks
// that none reaches undefined behaviour).
TEST(DamageFormulasTest, BrokenArgumentsGiveDefinedAnswers) {
    // A zero defense with some power acts as an endless base and hits the cap, giving 999. Zero
    // over zero and a NaN power count as a base of 0, leaving the added 2. A NaN among the later
    // factors gives 0, and results too large for Damage stop at kMax.
    const GSCCase cases[] = {
        {"defense 0", 50, 100, 40, 0, 1, 1, 1, 1, 1, 255, 999, 999},
        {"defense 0 and no power", 50, 100, 0, 0, 1, 1, 1, 1, 1, 255, 2, 2},
        {"NaN power", 50, 100, kNaN, 100, 1, 1, 1, 1, 1, 255, 2, 2},
        {"infinite power", 50, 100, kInf, 100, 1, 1, 1, 1, 1, 255, 999, 999},
        {"NaN factor", 50, 100, 40, 100, 1, 1, kNaN, 1, 1, 255, 0, 0},
        {"infinite factor", 50, 100, 40, 100, kInf, 1, 1, 1, 1, 255, kMax, kMax},
        {"infinite factor on zero", 50, 100, 40, 100, 1, 1, 1, 0, 1, 255, 0, 0},
        {"everything at its largest", 32767, 32767, std::numeric_limits<float>::max(), 1,
         std::numeric_limits<float>::max(), 1, 1, 1, 32767, 32767, kMax, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GSCDamage(c.Level, c.Attack, c.BaseGSCPow, c.Defense, c.Weather, c.BadgEff,
                            c.STAB, c.TypeEff, c.RageEff, c.Random),
                  c.Normal);
        EXPECT_EQ(GSCCHDamage(c.Level, c.Attack, c.BaseGSCPow, c.Defense, c.Weather, c.BadgEff,
                              c.STAB, c.TypeEff, c.RageEff, c.Random),
                  c.Critical);
    }
    // The cap only limits from above, so a base of minus infinity stays hugely negative. Only a
    // bound is checked, not an exact value.
    EXPECT_LT(GSCDamage(50, 100, -kInf, 100, 1, 1, 1, 1, 1, 255), -1'000'000'000'000);
    EXPECT_LT(GSCCHDamage(50, 100, -kInf, 100, 1, 1, 1, 1, 1, 255), -1'000'000'000'000);
    EXPECT_EQ(RBYDamage(50, 100, 40, 0, 1, 1, 1, 255), 999);
    EXPECT_EQ(RBYCHDamage(50, 100, 0, 0, 1, 1, 1, 255), 2);
    EXPECT_EQ(RBYDamage(50, 100, 40, 100, kNaN, 1, 1, 255), 0);
}

// The generation-2 games floor the factor and random steps on 32-bit floats with a 16-bit
// base damage. Replays those steps literally; -1 when a value leaves 16 bits.
Damage FloatStepGSCDamage(std::int16_t Level, std::int16_t Attack, float BaseGSCPow,
                          std::int16_t Defense, float Weather, float BadgEff, float STAB,
                          float TypeEff, std::int16_t RageEff, std::int16_t Random, bool critical) {
    // Level 7 gives 14 / 5 + 2 = 4.8, floored to 4. Dividing by 5.0 keeps the fraction until the
    // floor.
    const double levelFactor = std::floor(Level * 2 / 5.0 + 2);
    const double scaled =
        std::floor(levelFactor * Attack * static_cast<double>(BaseGSCPow) / Defense);
    const double base = std::floor(scaled / 50);
    // Must come before the cast below, which could not hold the value. Level 100, attack 999,
    // power 250 and defense 1 give 209790 here.
    if (base > 32767) return -1;
    const auto held16 = static_cast<std::int16_t>(base);
    // Held in 32 bits, since doubling a base of up to 32767 can reach 65534. The cap follows the
    // doubling, so 600 becomes 1200 and then 997.
    std::int32_t held = critical ? held16 * 2 : held16;
    if (held > 997) held = 997;
    float value = static_cast<float>(held + 2);
    // The order matters because each product is floored before the next factor is applied.
    for (const float factor : {Weather, BadgEff, STAB, TypeEff, static_cast<float>(RageEff)}) {
        value = std::floor(value * factor);
    }
    // Multiplies before dividing, with one floor at the end. For results that fit 16 bits the
    // product stays near 8.4 million or below, under the 2^24 up to which a float holds every
    // integer exactly.
    value = std::floor(value * static_cast<float>(Random) / 255.0f);
    if (value > 32767) return -1;
    return static_cast<Damage>(value);
}

TEST(GSCDamageTest, AgreesWithFloatStepsWithinSixteenBits) {
    const std::int16_t levels[] = {1, 7, 50, 77, 100};
    // Stats serve as both attack and defense, so the list must not contain 0, which the replay
    // would divide by.
    const std::int16_t stats[] = {1, 38, 137, 255, 999};
    // Powers as the run passes them: whole, fractional, and times the item boost 1.1.
    const float powers[] = {10, 40, 0.4f, 101.6f, static_cast<float>(95 * 1.1), 250};
    const float weathers[] = {0.5f, 1, 1.5f};
    const float badges[] = {1, 1.125f};
    const float stabs[] = {1, 1.5f};
    const float effects[] = {0, 0.25f, 0.5f, 1, 2, 4};
    const std::int16_t rages[] = {1, 2, 3, 8};
    const std::int16_t randoms[] = {217, 236, 255};
    // The product of all list sizes, with stats counted twice and a final 2 for critical or not:
    // 1,296,000 in total. A new list needs its size here as well as a pick below, or part of the
    // grid is never visited.
    const std::size_t combinations = std::size(levels) * std::size(stats) * std::size(powers) *
                                     std::size(stats) * std::size(weathers) * std::size(badges) *
                                     std::size(stabs) * std::size(effects) * std::size(rages) *
                                     std::size(randoms) * 2;
    for (std::size_t n = 0; n < combinations; ++n) {
        std::size_t rest = n;
        // Reads n as a mixed-radix number: the remainder selects the value and the quotient is
        // left for the next pick. With n = 7, 7 % 5 = 2 selects level 50, and the remaining 1
        // selects attack 38. This way each n yields a different combination.
        const auto pick = [&rest](const auto& values) {
            const auto value = values[rest % std::size(values)];
            rest /= std::size(values);
            return value;
        };
        const std::int16_t level = pick(levels), attack = pick(stats), defense = pick(stats);
        const float power = pick(powers), weather = pick(weathers), badge = pick(badges);
        const float stab = pick(stabs), effect = pick(effects);
        const std::int16_t rage = pick(rages), random = pick(randoms);
        // After all the picks, rest is 0 or 1, so the first half of the run is normal hits and the
        // second half critical ones.
        const bool critical = rest % 2 == 1;
        const Damage expected = FloatStepGSCDamage(level, attack, power, defense, weather, badge,
                                                   stab, effect, rage, random, critical);
        // The grid has no negative inputs, so a real result is at least 0 and -1 can only mean
        // that the replay left 16 bits.
        if (expected < 0) continue;
        const auto formula = critical ? &GSCCHDamage : &GSCDamage;
        // ASSERT stops at the first mismatch instead of reporting possibly very many, and the
        // message lists the inputs needed to repeat it.
        ASSERT_EQ(
            formula(level, attack, power, defense, weather, badge, stab, effect, rage, random),
            expected)
            << "level " << level << ", attack " << attack << ", power " << power << ", defense "
            << defense << ", factors " << weather << ' ' << badge << ' ' << stab << ' ' << effect
            << ' ' << rage << ", random " << random << ", critical " << critical;
    }
}

}  // namespace
}  // namespace vantorel
