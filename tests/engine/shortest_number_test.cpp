// SPDX-License-Identifier: MIT
#include "engine/texts/shortest_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace vantorel {
namespace {

// The reference for both tests: without a format or precision, std::to_chars writes the shortest
// text that reads back as the same double. It adds no terminating zero, so the string is built
// from the end pointer.
std::string ToChars(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    EXPECT_EQ(error, std::errc());
    return std::string(text, end);
}

TEST(ShortestNumberText, WritesWhatToCharsWrites) {
    // Plain notation wins a tie in length: 10000 is as long as 1e+04 and stays, while 100000 is
    // longer than 1e+05 and gives way.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},          {-0.0, "-0"},       {1, "1"},           {-6, "-6"},
        {10, "10"},        {0.5, "0.5"},       {3.5, "3.5"},       {10000, "10000"},
        {100000, "1e+05"}, {123456, "123456"}, {0.001, "0.001"},   {0.0001, "1e-04"},
        {1e20, "1e+20"},   {0.1, "0.1"},       {1.0 / 3, "0.3333333333333333"},
        {-1e300, "-1e+300"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {123456789012345678901.0, "123456789012345683968"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestNumberText(c.value), c.expected) << c.expected;
        EXPECT_EQ(ShortestNumberText(c.value), ToChars(c.value)) << c.expected;
    }
    // Compared with fixed text alone, because the library may write a NaN's sign or payload.
    EXPECT_EQ(ShortestNumberText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(ShortestNumberText, AgreesWithToCharsOnRandomDoubles) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Every bit pattern, and numbers of a box's usual size with few digits.
        const double any = std::bit_cast<double>(random());
        // The remainder is made signed before 10000 is subtracted, or small ones would wrap. The
        // division by 3 is between integers, so the powers run from -10 to 10.
        const double small = static_cast<double>(static_cast<std::int64_t>(random() % 20001) -
                                                 10000) *
                             std::pow(10.0, exponent(random) / 3);
        for (const double value : {any, small}) {
            if (value != value) continue;  // NaN's sign and payload are not ours to write
            ASSERT_EQ(ShortestNumberText(value), ToChars(value)) << ToChars(value);
        }
    }
}

}  // namespace
}  // namespace vantorel
