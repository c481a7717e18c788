// SPDX-License-Identifier: MIT
#include "vantorel/cell_text.h"
#include "vantorel/report.h"
#include "vantorel/results.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace vantorel {
namespace {

// Pins the arithmetic and text that turn a damage number into a result cell, and the layout of the
// record the numbers are kept in. The percentage rounds towards negative infinity: 19 of 150 is
// 12.67 and gives 12, while 1 of -150 is -0.67 and gives -1. The cell text joins the damage with
// that percentage, the number writer is held against std::to_string, and the field table must keep
// its order because other code reaches fields by index.
TEST(DamagePercent, IsTheExactFloorOfTheShare) {
    const struct {
        std::int32_t damage;
        std::int16_t hp;
        std::int64_t percent;
    } cases[] = {
        {19, 150, 12},   {150, 150, 100}, {151, 150, 100}, {300, 150, 200}, {0, 150, 0},
        {29, 100, 29},   // a double quotient first would give 28
        {19, -50, -38},  {1, -150, -1},   {-1, 3, -34},    {-3, 3, -100},   {-3, -3, 100},
        {std::numeric_limits<std::int32_t>::max(), 1, 214748364700},
        {std::numeric_limits<std::int32_t>::min(), -32768, 6553600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DamagePercent(c.damage, c.hp), c.percent) << c.damage << " of " << c.hp;
}

TEST(DamageCellText, ShowsDamageAndPercent) {
    EXPECT_EQ(DamageCellText(19, 150), "19, 12%");
    EXPECT_EQ(DamageCellText(0, 150), "0, 0%");
    EXPECT_EQ(DamageCellText(19, -50), "19, -38%");
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be typed as one int literal.
    EXPECT_EQ(DamageCellText(-2147483647 - 1, 1), "-2147483648, -214748364800%");
}

TEST(WholeNumberText, MatchesTheStandardTextAtEveryDigitCount) {
    // Each side of the short path's boundaries, and the longest texts.
    const std::int64_t cases[] = {
        0, 7, 9, 10, 42, 99, 100, 305, 999, 1000, 4096, 9999, 10000, 65535, -1, -9999,
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t value : cases) {
        // Twenty characters hold the longest text, the lowest 64-bit value with its sign, and
        // leave no room for a terminator; the end of the text is the returned pointer.
        char text[20];
        char* end = WriteWholeNumber(text, value);
        EXPECT_EQ(std::string(text, end), std::to_string(value));
    }
}

TEST(DamageFields, NameEachFieldOnceInResultsOrder) {
    // A set drops duplicates, so equal sizes below prove that no name occurs twice.
    std::set<std::string_view> names;
    for (const DamageField& f : kDamageFields) names.insert(f.Name);
    EXPECT_EQ(names.size(), kDamageFields.size());
    EXPECT_EQ(kDamageFields[0].Name, "RBYMinDamage");
    EXPECT_EQ(kDamageFields[5].Name, "RBYCHMaxDamage");
    EXPECT_EQ(kDamageFields[6].Name, "GSCMinDamage");
    EXPECT_EQ(kDamageFields[11].Name, "GSCCHMaxDamage");
    EXPECT_EQ(kDamageFields[12].Name, "RBYMinDamage2");
    EXPECT_EQ(kDamageFields[23].Name, "GSCCHMaxDamage2");

    DamageResults r;
    // Index 19 is 12 for the second move, plus 6 for the GSC column, plus 1 for the average row.
    r.*kDamageFields[19].Member = 7;
    EXPECT_EQ(r.GSCAvgDamage2, 7);
}

}  // namespace
}  // namespace vantorel
