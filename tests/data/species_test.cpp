// SPDX-License-Identifier: MIT
#include "data/species.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantorel {
namespace {

// Checks that the roster, FindSpecies and SpeciesName agree on one numbering, in which an id's
// Index is the name's zero-based place in the roster. Look-up needs the exact text and gives an
// empty optional on a miss, while an id past the end gives an empty name.
TEST(SpeciesRoster, EveryNameIsFoundAtItsOwnPosition) {
    const auto& roster = SpeciesRoster();
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        const auto id = FindSpecies(roster[i]);
        ASSERT_TRUE(id.has_value()) << roster[i];
        EXPECT_EQ(id->Index, i) << roster[i];
        EXPECT_EQ(SpeciesName(*id), roster[i]);
    }
}

TEST(SpeciesRoster, UnusualNamesSitAtTheirPositions) {
    struct Case {
        std::size_t Position;
        std::string_view Name;
    };
    const Case cases[] = {
        {1, "Bulbasaur"},   {29, "Nidoran Female"}, {32, "Nidoran Male"}, {83, "Farfetch'd"},
        {122, "Mr. Mime"},  {126, "Magamar"},       {151, "Mew"},         {152, "Chikorita"},
        {233, "Porygon 2"}, {250, "Ho-oh"},         {251, "Celebi"},
    };
    for (const auto& c : cases) {
        // Position counts from 1 and Index from 0, so Mew at position 151 is read from index 150.
        EXPECT_EQ(SpeciesRoster()[c.Position - 1], c.Name);
        const auto id = FindSpecies(c.Name);
        ASSERT_TRUE(id.has_value()) << c.Name;
        EXPECT_EQ(id->Index + 1u, c.Position) << c.Name;
    }
}

TEST(SpeciesRoster, NearMissesAreNotFound) {
    // The last entry has an explicit length of 4 so that the view keeps the trailing NUL; without
    // it the text would be plain "Mew" and would be found.
    const std::string_view nearMisses[] = {
        "",         "bulbasaur", "BULBASAUR", "Bulbasaur ", " Bulbasaur", "Bulbasau",   "Magmar",
        "Porygon2", "Ho-Oh",     "Mr Mime",   "Nidoran",    "Celebi\n",   {"Mew\0", 4},
    };
    for (std::string_view name : nearMisses) {
        EXPECT_FALSE(FindSpecies(name).has_value()) << '"' << name << '"';
    }
}

TEST(SpeciesRoster, IdOutsideTheRosterHasNoName) {
    // Index 250 is the last in the roster and 251 the first outside it.
    EXPECT_EQ(SpeciesName(SpeciesId{250}), "Celebi");
    EXPECT_EQ(SpeciesName(SpeciesId{251}), "");
    EXPECT_EQ(SpeciesName(SpeciesId{255}), "");
}

}  // namespace
}  // namespace vantorel
