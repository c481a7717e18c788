// SPDX-License-Identifier: MIT
// Columns of rolls and exact checks of knock-out fractions, shared by the chances' tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "vantorel/ko_chance.h"
#include "vantorel/report.h"

namespace vantorel::ko_test {

// `count` rolls of `low`, the rest of `high`.
inline Rolls TwoValues(int count, std::int32_t low, std::int32_t high) {
    Rolls rolls{};
    for (int i = 0; i < 39; ++i) rolls[static_cast<std::size_t>(i)] = i < count ? low : high;
    return rolls;
}

inline Rolls Flat(std::int32_t damage) {
    return TwoValues(39, damage, damage);
}

// chance == p / q exactly.
inline void ExpectFraction(const Probability& chance, std::uint64_t p, std::uint64_t q) {
    // Both sides stay below 2^192: p, q < 2^64 and the fraction's parts below 2^128 here.
    const auto times = [](WideCount a, std::uint64_t b) {
        return a * static_cast<std::uint32_t>(b >> 32) * 65536 * 65536 +
               a * static_cast<std::uint32_t>(b);
    };
    EXPECT_EQ(times(chance.Numerator, q), times(chance.Denominator, p))
        << chance.Numerator.ToString() << "/" << chance.Denominator.ToString() << " is not " << p
        << "/" << q;
}

struct Expected {
    int Hits;
    std::uint64_t P, Q;
};

// Every step of a ladder of chances, exactly.
inline void ExpectSteps(const KoChance& ko, std::initializer_list<Expected> steps,
                        const char* what = "") {
    SCOPED_TRACE(what);
    ASSERT_EQ(ko.Kind, KoKind::Chances) << KoLadder(ko);
    ASSERT_EQ(ko.Steps.size(), steps.size()) << KoLadder(ko);
    std::size_t i = 0;
    for (const Expected& e : steps) {
        EXPECT_EQ(ko.Steps[i].Hits, e.Hits);
        ExpectFraction(ko.Steps[i].Chance, e.P, e.Q);
        ++i;
    }
}

}  // namespace vantorel::ko_test
