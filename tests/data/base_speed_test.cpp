// SPDX-License-Identifier: MIT
#include "data/base_speed.h"

#include <gtest/gtest.h>

#include "data/high_critical_moves.h"
#include "data/moves.h"

namespace vantorel {
namespace {

TEST(BaseSpeedTable, KnownRowsAndUnknownNames) {
    struct Row {
        std::string_view Name;
        int Speed;
    };
    const Row rows[] = {
        {"Bulbasaur", 45}, {"Farfetch'd", 60}, {"Electrode", 140}, {"Chansey", 50},
        {"Mewtwo", 130},   {"Shuckle", 5},     {"Celebi", 100},    {"", 0},
        {"mewtwo", 0},
    };
    for (const Row& row : rows) EXPECT_EQ(BaseSpeed(row.Name), row.Speed) << row.Name;
    EXPECT_EQ(BaseSpeed(SpeciesId{250}), 100);
    EXPECT_EQ(BaseSpeed(SpeciesId{251}), 0);
}

TEST(HighCriticalMoves, AreCatalogueMovesWithPower) {
    for (const std::string_view name : kGen2HighCriticalMoves) {
        const std::optional<MoveId> id = FindMove(name);
        ASSERT_TRUE(id) << name;
        EXPECT_GT(Move(*id).GSCPower, 0) << name;
        EXPECT_TRUE(IsGen2HighCritical(name));
    }
    for (const std::string_view name : kGen1HighCriticalMoves) {
        ASSERT_TRUE(FindMove(name)) << name;
        EXPECT_GT(Move(*FindMove(name)).RBYPower, 0) << name;
        EXPECT_TRUE(IsGen1HighCritical(name));
    }
    EXPECT_FALSE(IsGen1HighCritical("Aeroblast"));
    EXPECT_FALSE(IsGen2HighCritical("Psychic"));
}

}  // namespace
}  // namespace vantorel
