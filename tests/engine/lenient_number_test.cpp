// SPDX-License-Identifier: MIT
#include "engine/form/lenient_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vantorel {
namespace {

// Pins the forgiving number reading: it takes the longest number at the start of a text, ignores
// what follows and gives 0 where there is none. A value too large for a double becomes infinity,
// one too small becomes 0.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ReadLenient, ReadsTheLeadingNumber) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"", 0},          {"abc", 0},        {"-", 0},         {"&H10", 0},
        {"0x1A", 0},      {".", 0},          {"--5", 0},       {"\n5", 0},
        {" ", 0},         {"12abc", 12},     {"1 2", 1},       {"1e2", 100},
        {"2E-1", 0.2},    {"1e", 1},         {"1e+", 1},       {"+7", 7},
        {".5", 0.5},      {"-.5", -0.5},     {"5.", 5},        {"1.2.3", 1.2},
        {" \t-3.5x", -3.5}, {"1,000", 1},   {"50.5", 50.5},   {"0.3", 0.3},
        {"1e400", kInf},  {"-1e400", -kInf}, {"1e-400", 0},   {"1e99999999999", kInf},
        {std::string(400, '9'), kInf},
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadLenient(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ReadLenient, KeepsTheSignOfZero) {
    // -0.0 == 0.0 holds, so an equality check could not tell the two apart; only the sign bit
    // shows it.
    EXPECT_TRUE(std::signbit(ReadLenient("-0")));
    EXPECT_FALSE(std::signbit(ReadLenient("0")));
}

}  // namespace
}  // namespace vantorel
