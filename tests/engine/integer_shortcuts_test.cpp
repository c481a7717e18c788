// SPDX-License-Identifier: MIT
// The run takes whole-number shortcuts where doubles would give the same answer. These tests
// pin the shortcuts against the plain double steps right at the bounds where they hand over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/formulas/damage_formulas.h"
#include "engine/form/lenient_number.h"
#include "engine/formulas/rounding.h"
#include "engine/formulas/scale_stat_pair.h"
#include "engine/formulas/stage_multiplier.h"
#include "engine/formulas/stat_steps.h"

namespace vantorel {
namespace {

TEST(ReadPlainWholeNumber, ReadsOnlyASignAndUpToFifteenDigits) {
    const struct {
        std::string text;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"7", 7},
        {"-32768", -32768},
        {"000123", 123},
        {"999999999999999", 999'999'999'999'999},
        {"-999999999999999", -999'999'999'999'999},
        {"1000000000000000", std::nullopt},  // 16 digits: left to the general reading
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1e2", std::nullopt},
        {"--1", std::nullopt},
        {"12a", std::nullopt},
        {"/", std::nullopt},
        {":", std::nullopt},
        {"\xb9", std::nullopt},  // a byte whose value as unsigned minus '0' wraps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(ReadPlainWholeNumber(c.text), c.expected);
        if (c.expected) {
            EXPECT_EQ(ReadLenient(c.text), static_cast<double>(*c.expected));
        }
    }
}

// Every text up to four characters (six over fewer characters) over an alphabet of digits, signs,
// spaces, points, exponents and bytes just beside the digits, and longer texts around the
// fifteen-digit bound: the plain reading answers exactly the texts "-"? digit{1,15}, with the
// general reading's value.
TEST(ReadPlainWholeNumber, AgreesWithTheGeneralReadingOnEveryShortText) {
    const std::string alphabet = "0179-+ .eE/:\xb9" "a";
    const std::string fewer = "09-.a";
    const auto isPlain = [](const std::string& text) {
        const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
        const std::size_t digits = text.size() - first;
        return digits >= 1 && digits <= 15 &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto check = [&](const std::string& text) {
        const std::optional<std::int64_t> plain = ReadPlainWholeNumber(text);
        ASSERT_EQ(plain.has_value(), isPlain(text)) << '"' << text << '"';
        if (plain) {
            ASSERT_EQ(static_cast<double>(*plain), ReadLenient(text)) << '"' << text << '"';
        }
    };
    std::string text;
    const auto every = [&](auto&& self, const std::string& chars, std::size_t longest) -> void {
        check(text);
        if (text.size() == longest) return;
        for (const char c : chars) {
            text.push_back(c);
            self(self, chars, longest);
            text.pop_back();
        }
    };
    every(every, alphabet, 4);  // the texts read without a loop, and their neighbours
    every(every, fewer, 6);
    for (const std::string& digits : {std::string(14, '9'), std::string(15, '9'),
                                      std::string(16, '1'), std::string(15, '0') + "7"}) {
        for (const std::string& around :
             {std::string(), std::string("-"), std::string("+"), std::string(" ")}) {
            check(around + digits);
            check(digits + around);
            check(around + digits.substr(1));
        }
    }
}

// The double steps that the integer shortcuts replace.
std::int64_t HalvedInDoubles(std::int64_t v) {
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(v) / 2));
}
std::int64_t TimesInDoubles(std::int64_t v, double f) {
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(v) * f));
}

TEST(StatSteps, ShortcutsAgreeWithTheDoubleStepsAroundTheirBounds) {
    constexpr std::int64_t k53 = std::int64_t{1} << 53;
    constexpr std::int64_t k20 = std::int64_t{1} << 20;
    for (const std::int64_t base : {std::int64_t{0}, k20, k53}) {
        for (std::int64_t d = -5; d <= 5; ++d) {
            for (const std::int64_t v : {base + d, -base + d}) {
                SCOPED_TRACE(v);
                EXPECT_EQ(stat_steps::Halved(v), HalvedInDoubles(v));
                for (const double f : {0.5, 1.5, 2.0, 4.0, 2.0 / 3, 0.25, -1.5}) {
                    EXPECT_EQ(stat_steps::Times(v, f), TimesInDoubles(v, f)) << f;
                }
                const StatPair quartered = ScaleStatPair({v, 256}, GameMode::Stadium);
                const std::int64_t expected = std::max<std::int64_t>(
                    1, static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(v) / 4)));
                EXPECT_EQ(quartered.Attacking, expected);
            }
        }
    }
}

// The stages by exact fractions against the table's floats times the stat in doubles, rounded,
// on every stage and every 16-bit stat.
TEST(StatSteps, StageFractionsAgreeWithTheMultipliersOnEveryStat) {
    for (int stage = kMinStage; stage <= kMaxStage; ++stage) {
        const double multiplier = StageMultiplier(stage);
        long long mismatches = 0;
        int first = 0;
        for (int stat = -32768; stat <= 32767; ++stat) {
            const std::int64_t staged =
                StagedStat(static_cast<std::int16_t>(stat), StageRatio(stage));
            if (staged != TimesInDoubles(stat, multiplier) ||
                staged != stat_steps::Times(stat, multiplier)) {
                if (mismatches++ == 0) first = stat;
            }
        }
        EXPECT_EQ(mismatches, 0) << "stage " << stage << ", first at stat " << first;
    }
}

// The generation-1 formula in double steps, as written before the shortcuts.
Damage RBYDamageInDoubles(std::int16_t Level, std::int16_t Attack, std::int16_t Power,
                          std::int16_t Defense, float BadgEff, float STAB, float TypeEff,
                          std::int16_t Random) {
    const double levelFactor = std::floor(Level * 2 / 5.0 + 2);
    const Damage scaled = FloorToInt64(levelFactor * Attack * Power / Defense);
    const Damage quotient = scaled / 50 - (scaled % 50 < 0 ? 1 : 0);
    Damage value = std::min<Damage>(quotient, 997) + 2;
    for (const float f : {BadgEff, STAB, TypeEff}) {
        value = FloorToInt64(static_cast<double>(value) * static_cast<double>(f));
    }
    return FloorToInt64(static_cast<double>(value) * Random / 255);
}

TEST(RBYDamageTest, ShortcutsAgreeWithTheDoubleStepsAcrossTheirBound) {
    // At level 16383 the level factor is 6555, and 6555 x Attack x 255 passes 2^31 between the
    // attacks 1284 and 1285. Negative values stay below the cap, so every later step shows.
    const std::int16_t attacks[] = {191, 1284, 1285, 32767, -1284, -1285, -32768};
    const std::int16_t powers[] = {255, -255, 1};
    const std::int16_t defenses[] = {1, -7, 32767};
    const std::int16_t randoms[] = {217, -255};
    for (const std::int16_t attack : attacks) {
        for (const std::int16_t power : powers) {
            for (const std::int16_t defense : defenses) {
                for (const std::int16_t random : randoms) {
                    SCOPED_TRACE(::testing::Message()
                                 << attack << " " << power << " " << defense << " " << random);
                    EXPECT_EQ(RBYDamage(16383, attack, power, defense, 1.125f, 1.5f, 0.25f, random),
                              RBYDamageInDoubles(16383, attack, power, defense, 1.125f, 1.5f, 0.25f,
                                                 random));
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantorel
