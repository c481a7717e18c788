// SPDX-License-Identifier: MIT
#include "data/base_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "reference_table.h"

namespace vantorel {
namespace {

// Compares the base stat look-ups with a committed CSV and with rules that span the whole roster.
// The column list below drives the row-by-row comparison and the zero checks, and its order has to
// match the value columns of the CSV, because one index picks from both. Ids run from 0 in roster
// order, and a result of 0 stands for a stat that does not exist. The bounds test carries its own
// literals and so does not depend on the CSV.
constexpr std::array kColumns = {StatColumn::HP,
                                 StatColumn::Attack,
                                 StatColumn::Defense,
                                 StatColumn::SpecialAttack,
                                 StatColumn::SpecialDefense,
                                 StatColumn::Special};

// Every row, by id and by name, against the reference table (an empty Special is 0).
TEST(BaseStatTable, EveryRowHoldsExactlyTheReferenceValues) {
    // The 6 counts the values after position and species, so a line needs 8 cells. A line with
    // another count records a failure and empties the result, and the size assertion then stops
    // the test.
    const std::vector<test::ReferenceRow> rows = test::ReadReferenceTable("base-stats.csv", 6);
    ASSERT_EQ(rows.size(), kSpeciesCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const test::ReferenceRow& row = rows[i];
        // Positions count from 1 and ids from 0, so the row at i = 0 must say 1 and is asked for
        // as id 0. A missing or swapped row stops the test here instead of shifting each
        // comparison after it.
        ASSERT_EQ(row.Position, static_cast<int>(i) + 1);
        const SpeciesId id{static_cast<std::uint8_t>(i)};
        EXPECT_EQ(SpeciesName(id), row.Species);
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            EXPECT_EQ(int{BaseStat(id, kColumns[c])}, row.Values[c])
                << row.Species << " column " << c;
            EXPECT_EQ(int{BaseStat(row.Species, kColumns[c])}, row.Values[c])
                << row.Species << " column " << c;
        }
    }
}

TEST(BaseStatTable, SpecialExistsExactlyForTheFirstGeneration) {
    // The counter is a single byte, so the loop ends only while the count is at most 255; beyond
    // that it would wrap to 0 and go on.
    for (std::uint8_t i = 0; i < kSpeciesCount; ++i) {
        const SpeciesId id{i};
        const auto special = BaseStat(id, StatColumn::Special);
        if (i < 151) {
            // Either half is accepted, since which of the two equals the old single Special
            // differs between species.
            EXPECT_TRUE(special == BaseStat(id, StatColumn::SpecialAttack) ||
                        special == BaseStat(id, StatColumn::SpecialDefense))
                << SpeciesName(id);
        } else {
            EXPECT_EQ(special, 0) << SpeciesName(id);
        }
    }
}

// Each column's lowest and highest value and every species that holds it, in roster order.
TEST(BaseStatTable, ColumnBoundsAndWhoHoldsThem) {
    using Holders = std::vector<std::string_view>;
    struct Bound {
        StatColumn Column;
        int Min;
        Holders MinHolders;
        int Max;
        Holders MaxHolders;
    };
    const Bound bounds[] = {
        {StatColumn::HP, 10, {"Diglett"}, 255, {"Blissey"}},
        {StatColumn::Attack, 5, {"Chansey"}, 134, {"Dragonite", "Tyranitar"}},
        {StatColumn::Defense, 5, {"Chansey"}, 230, {"Shuckle"}},
        {StatColumn::SpecialAttack, 10, {"Shuckle"}, 154, {"Mewtwo"}},
        {StatColumn::SpecialDefense, 15, {"Pichu"}, 230, {"Shuckle"}},
        {StatColumn::Special, 20, {"Caterpie", "Weedle", "Magikarp"}, 154, {"Mewtwo"}},
    };
    for (const auto& b : bounds) {
        // Special is generation 1's: its first 151 species.
        const std::uint8_t rows = b.Column == StatColumn::Special ? 151 : kSpeciesCount;
        // Filled in id order and compared as vectors, so species that tie must be listed by id
        // too: Dragonite before Tyranitar at Attack 134.
        Holders lowest;
        Holders highest;
        for (std::uint8_t i = 0; i < rows; ++i) {
            const int stat = BaseStat(SpeciesId{i}, b.Column);
            // The range checks catch a value beyond a bound, and the holder lists catch a bound
            // that is no longer reached: with Diglett at 11 HP nothing would fall below 10, but
            // the list would be empty.
            EXPECT_GE(stat, b.Min) << SpeciesName(SpeciesId{i});
            EXPECT_LE(stat, b.Max) << SpeciesName(SpeciesId{i});
            if (stat == b.Min) lowest.push_back(SpeciesName(SpeciesId{i}));
            if (stat == b.Max) highest.push_back(SpeciesName(SpeciesId{i}));
        }
        EXPECT_EQ(lowest, b.MinHolders) << b.Min;
        EXPECT_EQ(highest, b.MaxHolders) << b.Max;
    }
}

TEST(BaseStatTable, UnknownNamesAndIdsGiveZeroInEveryColumn) {
    // Look-up is by exact text: case and a trailing space count, and spellings that ResolveName
    // would accept, such as "Porygon2", are not translated here.
    for (std::string_view name : {"", "bulbasaur", "Bulbasaur ", "Magmar", "Porygon2", "HO-OH"}) {
        for (auto column : kColumns) EXPECT_EQ(BaseStat(name, column), 0) << '"' << name << '"';
    }
    // The last id is 250, so 251 is the first one past the roster.
    for (auto column : kColumns) EXPECT_EQ(BaseStat(SpeciesId{251}, column), 0);
    EXPECT_EQ(BaseStat(SpeciesId{0}, static_cast<StatColumn>(6)), 0);
}

}  // namespace
}  // namespace vantorel
