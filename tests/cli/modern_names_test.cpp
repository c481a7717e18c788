// SPDX-License-Identifier: MIT
// Names as players write them today reach vantorel-calc's lists, and answers spell them as the
// lists do.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "run_program.h"

namespace vantorel::cli::testing {
namespace {

// Sends the program species, move and item names spelled otherwise than in its lists, and checks
// that the answers carry the lists' spelling. The first test passes two JSON requests through one
// run and parses one answer per output line. The second compares the output for such names with
// the output for the listed ones. The last checks that an item the list lacks is reported as an
// error instead of being dropped.
TEST(ModernNames, JsonLinesChooseTheListsEntries) {
    const ProgramRun run = RunCalc(
        {"--jsonl"},
        R"({"AttackPokemon":"Magmar","DefendPokemon":"Porygon2","Skill":"Thunder Punch",)"
        R"("Skill2":"self-destruct","Item":"NeverMeltIce","FillMaxStats":"both"})"
        "\n"
        R"({"AttackPokemon":"Nidoran-F","DefendPokemon":"Ho-Oh","Skill":"Vise Grip",)"
        R"("FillMaxStats":"both"})"
        "\n");
    ASSERT_EQ(run.ExitStatus, 0) << run.Out << run.Err;
    const auto lines = Lines(run.Out);
    // Stops the test unless both answers came, because the checks below index lines[0] and
    // lines[1].
    ASSERT_EQ(lines.size(), 2u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["AttackPokemon"], "Magamar");
    EXPECT_EQ(first["DefendPokemon"], "Porygon 2");
    EXPECT_EQ(first["Skill"], "Thunderpunch");
    EXPECT_EQ(first["Skill2"], "Self Destruct");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["AttackPokemon"], "Nidoran Female");
    EXPECT_EQ(second["DefendPokemon"], "Ho-oh");
    EXPECT_EQ(second["Skill"], "Vicegrip");
}

TEST(ModernNames, OptionsChooseTheListsEntries) {
    const ProgramRun modern = RunCalc({"--attacker", "Farfetch\u2019d", "--defender", "Nidoran\u2642",
                                       "--move", "Hidden Power [Bug]", "--move2", "Headbutt",
                                       "--max-stats", "both"});
    const ProgramRun listed = RunCalc({"--attacker", "Farfetch'd", "--defender", "Nidoran Male",
                                       "--move", "HP Bug", "--move2", "Head Butt", "--max-stats",
                                       "both"});
    EXPECT_EQ(modern.ExitStatus, 0) << modern.Err;
    // Equal outputs could still share the same mistake, so the search below also pins the names in
    // the heading.
    EXPECT_EQ(modern.Out, listed.Out);
    EXPECT_NE(modern.Out.find("Farfetch'd's HP Bug & Head Butt vs. Nidoran Male"), std::string::npos)
        << modern.Out;
}

TEST(ModernNames, AnItemThatTheListLacksIsStillNoItem) {
    const ProgramRun run = RunCalc({"--jsonl"}, R"({"Item":"Leftovers"})" "\n");
    EXPECT_EQ(run.ExitStatus, 1);
    // The message stands inside a JSON string, so its quotes come out escaped; the raw literal
    // keeps those backslashes.
    EXPECT_NE(run.Out.find(R"(Item: \"Leftovers\" is not a held item)"), std::string::npos)
        << run.Out;
}

}  // namespace
}  // namespace vantorel::cli::testing
