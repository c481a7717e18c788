// SPDX-License-Identifier: MIT
#include "data/learnsets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/moves.h"
#include "data/species.h"

namespace vantorel {
namespace {

// The committed reference: "species,generation,moves" with the moves separated by "|".
struct LearnsetLine {
    std::string Species;
    int Generation = 0;
    // Kept unsplit so that a learnset is compared as one string, which makes the order of the
    // moves count as well.
    std::string Moves;
};

std::vector<LearnsetLine> ReadReference() {
    std::vector<LearnsetLine> lines;
    std::ifstream in(std::string(VANTOREL_REFERENCE_DIR) + "/learnsets.csv");
    // The ASSERT macros return from the function without a value, so they cannot be used in one
    // that returns a vector. With no file the reads fail, the header check fails too and the
    // result is empty.
    EXPECT_TRUE(in.is_open());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "species,generation,moves");
    while (std::getline(in, line)) {
        const std::size_t first = line.find(',');
        const std::size_t second = line.find(',', first + 1);
        // The generation must be a single character: in "Ditto,2," the commas stand at 5 and 7. A
        // missing second comma gives npos, which fails the same comparison.
        if (first == std::string::npos || second != first + 2) {
            // A malformed row is reported and skipped, so the remaining rows are still compared.
            ADD_FAILURE() << line;
            continue;
        }
        // Subtracting '0' turns the character '2' into 2. Any other character also gives some
        // number, and the test's assertion on 1 or 2 stops it.
        lines.push_back({line.substr(0, first), line[first + 1] - '0', line.substr(second + 1)});
    }
    return lines;
}

std::string Joined(LearnsetNames names) {
    std::string text;
    for (const std::string_view name : names) {
        // The separator goes in front of each name but the first. An empty learnset gives an empty
        // string, which equals an empty moves cell.
        if (!text.empty()) text += '|';
        text += name;
    }
    return text;
}

TEST(LearnsetTable, EveryRowIsTheReferenceRow) {
    const std::vector<LearnsetLine> lines = ReadReference();
    std::size_t generation1 = 0;
    std::size_t generation2 = 0;
    for (const LearnsetLine& line : lines) {
        const std::optional<SpeciesId> id = FindSpecies(line.Species);
        // Has to be an ASSERT, as the id is dereferenced below.
        ASSERT_TRUE(id) << line.Species;
        ASSERT_TRUE(line.Generation == 1 || line.Generation == 2) << line.Species;
        const LearnsetGeneration generation = line.Generation == 1
                                                  ? LearnsetGeneration::Generation1
                                                  : LearnsetGeneration::Generation2;
        (line.Generation == 1 ? generation1 : generation2) += 1;
        EXPECT_EQ(Joined(Learnset(*id, generation)), line.Moves)
            << line.Species << " " << line.Generation;
        for (const std::string_view move : Learnset(*id, generation)) {
            // Ties the two tables together: a learnset name must also be a name of the move list,
            // spelt the same way. Learns must then agree with the list it answers for.
            EXPECT_TRUE(FindMove(move)) << line.Species << ": " << move;
            EXPECT_TRUE(Learns(*id, generation, move)) << line.Species << ": " << move;
        }
    }
    // Every species in generation 2, the first 151 in generation 1 as well.
    EXPECT_EQ(generation1, 151u);
    // Rows are counted per generation because the loop visits only what the file holds; a species
    // without a row would otherwise go unnoticed.
    EXPECT_EQ(generation2, kSpeciesCount);
    EXPECT_TRUE(Learnset(*FindSpecies("Chikorita"), LearnsetGeneration::Generation1).empty());
}

TEST(LearnsetTable, EdgesOfTheRoster) {
    const SpeciesId ditto = *FindSpecies("Ditto");
    EXPECT_TRUE(Learnset(ditto, LearnsetGeneration::Generation2).empty());
    EXPECT_FALSE(Learns(ditto, LearnsetGeneration::Generation2, "Tackle"));
    std::size_t smeargle = 0;
    for (const std::string_view move :
         Learnset(*FindSpecies("Smeargle"), LearnsetGeneration::Generation2)) {
        EXPECT_NE(move, "Struggle");
        ++smeargle;
    }
    // Together with the check against Struggle, this count means the whole move list but that one,
    // as long as no name appears twice.
    EXPECT_EQ(smeargle, kMoveCount - 1);
    // A prefix of a learnt name is not learnt.
    EXPECT_TRUE(Learns(*FindSpecies("Pikachu"), LearnsetGeneration::Generation1, "Thunderbolt"));
    EXPECT_FALSE(Learns(*FindSpecies("Pikachu"), LearnsetGeneration::Generation1, "Thunderbol"));
    // One past the last id gives an empty learnset, not a neighbour's.
    EXPECT_TRUE(Learnset(SpeciesId{251}, LearnsetGeneration::Generation2).empty());
}

}  // namespace
}  // namespace vantorel
