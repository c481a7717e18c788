// SPDX-License-Identifier: MIT
#include "data/base_speed.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "data/high_critical_moves.h"
#include "data/moves.h"
#include "data/species.h"
#include "reference_table.h"

namespace vantorel {
namespace {

TEST(BaseSpeedTable, EveryRowHoldsExactlyTheReferenceValue) {
    const std::vector<test::ReferenceRow> rows = test::ReadReferenceTable("base-speed.csv", 1);
    // Checked with ASSERT because the loop turns each row number into an id, and surplus rows
    // would ask for species that do not exist.
    ASSERT_EQ(rows.size(), kSpeciesCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const test::ReferenceRow& row = rows[i];
        // Positions in the reference count from 1 and ids from 0, so row 0 must hold position 1. A
        // missing or swapped row stops the test here.
        ASSERT_EQ(row.Position, static_cast<int>(i) + 1);
        const SpeciesId id{static_cast<std::uint8_t>(i)};
        EXPECT_EQ(SpeciesName(id), row.Species);
        EXPECT_EQ(int{BaseSpeed(id)}, row.Values[0]) << row.Species;
        EXPECT_EQ(int{BaseSpeed(row.Species)}, row.Values[0]) << row.Species;
    }
}

TEST(BaseSpeedTable, UnknownNamesAndIdsGiveZero) {
    // Names must match exactly, in case and spaces. "Magmar" and "Porygon2" are aliases that
    // ResolveName knows, but this look-up does not go through it.
    for (std::string_view name : {"", "mewtwo", "Mewtwo ", "Magmar", "Porygon2"})
        EXPECT_EQ(BaseSpeed(name), 0) << '"' << name << '"';
    EXPECT_EQ(BaseSpeed(SpeciesId{251}), 0);
    EXPECT_EQ(BaseSpeed(SpeciesId{255}), 0);
}

// Which catalogue moves land critical hits more often, written out here rather than read
// back from the list the code uses.
TEST(HighCriticalMoves, ExactlyTheNamedMovesOfEachGeneration) {
    const std::set<std::string_view> gen1 = {"Karate Chop", "Razor Leaf", "Crabhammer", "Slash"};
    std::set<std::string_view> gen2 = gen1;
    gen2.insert({"Aeroblast", "Cross Chop"});
    // The counters prove that each name in the sets was met in the catalogue. Without them a
    // misspelt name would never be compared and the test would still pass.
    std::size_t found1 = 0;
    std::size_t found2 = 0;
    for (const MoveEntry& move : MoveCatalogue()) {
        EXPECT_EQ(IsGen1HighCritical(move.Name), gen1.contains(move.Name)) << move.Name;
        EXPECT_EQ(IsGen2HighCritical(move.Name), gen2.contains(move.Name)) << move.Name;
        if (gen1.contains(move.Name)) {
            ++found1;
            EXPECT_GT(move.RBYPower, 0) << move.Name;
        }
        if (gen2.contains(move.Name)) {
            ++found2;
            EXPECT_GT(move.GSCPower, 0) << move.Name;
        }
    }
    EXPECT_EQ(found1, gen1.size());
    EXPECT_EQ(found2, gen2.size());
    EXPECT_FALSE(IsGen1HighCritical("slash"));
    EXPECT_FALSE(IsGen2HighCritical(""));
}

}  // namespace
}  // namespace vantorel
