// SPDX-License-Identifier: MIT
// Team against team: the best move of every pairing per generation, both ways, on two
// hand-made teams; the texts; the readers' errors and refusals.

#include "vantorel/matchup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantorel/report.h"
#include "vantorel/sweep_report.h"

namespace vantorel {
namespace {

constexpr std::string_view kFirst =
    "Tauros\n- Body Slam\n- Earthquake\n\n"
    "Leafy (Chikorita)\n- Razor Leaf\n- Tackle\n";
constexpr std::string_view kSecond =
    "Gengar\n- Thunderbolt\n- Night Shade\n\n"
    "Golem\n- Earthquake\n- Rock Slide\n";

// Each cell's move per generation, "-" where there is none.
std::vector<std::string> Moves(const MatchupGrid& grid) {
    std::vector<std::string> moves;
    for (const MatchupCell& cell : grid.Cells)
        for (const Generation generation : {Generation::RBY, Generation::GSC})
            moves.push_back(cell.Of(generation).Row ? cell.Of(generation).Row->Move : "-");
    return moves;
}

TEST(Matchup, TwoHandMadeTeamsGiveTheExpectedGridBothWays) {
    const Matchup matchup = TeamAgainstTeam(Form(), kFirst, kSecond);
    ASSERT_TRUE(matchup.Error.empty()) << matchup.Error;
    ASSERT_FALSE(matchup.Refusal);
    EXPECT_EQ(matchup.Caption, "The first team (2 sets) vs. the second (2 sets)");
    const MatchupGrid& first = matchup.Of(MatchupDirection::FirstAttacks);
    EXPECT_EQ(first.Rows, (std::vector<std::string>{"Tauros", "Leafy (Chikorita)"}));
    EXPECT_EQ(first.Columns, (std::vector<std::string>{"Gengar", "Golem"}));
    // Body Slam does nothing to a Ghost; Razor Leaf is four times as strong on Golem as Tackle
    // is weak; Chikorita is not in generation 1.
    EXPECT_EQ(Moves(first),
              (std::vector<std::string>{"Earthquake", "Earthquake", "Earthquake", "Earthquake", "-",
                                        "Razor Leaf", "-", "Razor Leaf"}));
    const MatchupGrid& second = matchup.Of(MatchupDirection::SecondAttacks);
    EXPECT_EQ(second.Rows, (std::vector<std::string>{"Gengar", "Golem"}));
    // Thunderbolt beats Night Shade's fixed 100; Grass resists Golem's Earthquake, not its
    // Rock Slide.
    EXPECT_EQ(Moves(second),
              (std::vector<std::string>{"Thunderbolt", "Thunderbolt", "-", "Thunderbolt",
                                        "Earthquake", "Earthquake", "-", "Rock Slide"}));
    const MatchupCell& cell = first.At(1, 1);
    EXPECT_EQ(MatchupCellText(cell, Generation::RBY), kNotInRBY);
    EXPECT_EQ(MatchupCellText(cell, Generation::GSC).substr(0, 11), "Razor Leaf ");
    EXPECT_EQ(cell.Of(Generation::GSC).Description.substr(0, 35),
              "GSC: Chikorita Razor Leaf vs. Golem");
    EXPECT_EQ(MatchupCsv(first).substr(0, 52),
              "Attacker,Gengar RBY,Gengar GSC,Golem RBY,Golem GSC\r\n");
}

TEST(Matchup, EachCellIsThePairingsFirstRankedMove) {
    const Matchup matchup = TeamAgainstTeam(Form(), kFirst, kSecond);
    for (const MatchupGrid& grid : matchup.Grids)
        for (const MatchupCell& cell : grid.Cells)
            for (const Generation generation : {Generation::RBY, Generation::GSC}) {
                const MatchupPick& pick = cell.Of(generation);
                if (!pick.Row) continue;
                EXPECT_NE(pick.Description.find(
                              SweepRangeText(pick.Row->Of(generation), pick.Row->DefenderHP)),
                          std::string::npos)
                    << pick.Description;
            }
}

TEST(Matchup, ReadersErrorsNameTheTeam) {
    EXPECT_EQ(TeamAgainstTeam(Form(), kFirst, "").Error,
              "second team: it has no set: paste one or more sets in team-export form.");
    EXPECT_EQ(
        TeamAgainstTeam(Form(), "Tauros\nLevel: 101\n- Body Slam\n", kSecond).Error.substr(0, 19),
        "first team: line 2:");
}

}  // namespace
}  // namespace vantorel
