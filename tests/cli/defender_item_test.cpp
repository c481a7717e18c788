// SPDX-License-Identifier: MIT
// The "DefenderItem" key and the --defender-item option: Leftovers changes the generation-2
// knock-out chances, another item only earns a note, a name that is no item is an error.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "run_program.h"

namespace vantorel::cli::testing {
namespace {

// Requests sent through RunCalc differ only in how the defender gets its item, and the answers are
// compared with worked-out numbers, with each other or with an error text. Cross Chop on this
// Steelix suits the purpose because its damage is just enough for a possible 2HKO, which a single
// Leftovers recovery rules out. Both Cross Chop and Steelix are missing from RBY, so that side has
// no chances to show.
constexpr const char* kSteelix =
    R"("AttackPokemon":"Machamp","DefendPokemon":"Steelix","Skill":"Cross Chop","FillMaxStats":"both","Details":true)";

std::string Line(const std::string& extra) {
    return std::string("{") + kSteelix + extra + "}\n";
}

TEST(DefenderItem, LeftoversChangesTheGeneration2ChancesOfItsLineOnly) {
    // The request without an item deliberately follows the Leftovers one in the same run: an item
    // carried over from the line before would show in its answer.
    const ProgramRun run =
        RunCalc({"--jsonl"}, Line(R"(,"DefenderItem":"leftovers")") + Line("") +
                                 Line(R"(,"DefenderItem":"None")") +
                                 Line(R"(,"DefenderItem":"Charcoal")"));
    ASSERT_EQ(run.ExitStatus, 0) << run.Out;
    const auto lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 4u);
    const auto leftovers = nlohmann::json::parse(lines[0]);
    const auto& gsc = leftovers["Details"]["Moves"][0]["GSC"];
    EXPECT_EQ(gsc["LeftoversRecovery"], 22);  // 353 / 16
    EXPECT_EQ(gsc["Normal"]["KO"]["Headline"], "guaranteed 3HKO");
    // Two highest hits deal 2 * 186 = 372, enough for 353 HP, but 22 recovered in between leave
    // 350, so no 2HKO. Three lowest hits deal 474 against 353 + 2 * 22 = 397, hence the guarantee.
    // Percentages are cut, not rounded: 186 / 353 is 52.69% and shows as 52.6.
    EXPECT_EQ(gsc["Normal"]["Line"],
              "GSC: Machamp Cross Chop vs. Steelix @ Leftovers: 158-186 (44.7 - 52.6%) -- "
              "guaranteed 3HKO after Leftovers recovery; 6.4% chance to OHKO with critical hits; "
              "5.1% chance to OHKO with critical hits and misses");
    EXPECT_FALSE(leftovers["Details"]["Moves"][0]["RBY"].contains("LeftoversRecovery"));
    EXPECT_EQ(leftovers["Details"]["Moves"][0]["RBY"]["Normal"]["KO"], "not in RBY");
    EXPECT_FALSE(leftovers.contains("Notes"));
    // The next line starts without an item; "None" says the same.
    const auto none = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(none["Details"]["Moves"][0]["GSC"]["Normal"]["KO"]["Headline"],
              "22.8% chance to 2HKO");
    // The whole answers are compared as text, so "None" may not leave even a note or an extra key
    // behind.
    EXPECT_EQ(lines[2], lines[1]);
    // Another item: the same numbers and chances, and a note (the defender's set names it).
    const auto charcoal = nlohmann::json::parse(lines[3]);
    ASSERT_TRUE(charcoal.contains("Notes"));
    EXPECT_EQ(charcoal["Notes"][0],
              "DefenderItem: \"Charcoal\" changes no knock-out chance here; only \"Leftovers\" and "
              "\"Bright Powder\" do");
    EXPECT_EQ(charcoal["Details"], none["Details"]);
    EXPECT_EQ(charcoal["Texts"], none["Texts"]);
    EXPECT_EQ(charcoal["DefenderSet"], "Steelix @ Charcoal\n");
}

TEST(DefenderItem, TheDefendersSetGivesItToo) {
    const ProgramRun run = RunCalc(
        {"--jsonl"},
        R"({"AttackPokemon":"Machamp","Skill":"Cross Chop","FillMaxStats":"attacker","DefenderSet":"Steelix @ Leftovers","Details":true})"
        "\n");
    ASSERT_EQ(run.ExitStatus, 0) << run.Out;
    const auto answer = nlohmann::json::parse(Lines(run.Out).at(0));
    const auto& gsc = answer["Details"]["Moves"][0]["GSC"];
    // Only the attacker's stats are filled here, so the expected recovery is taken from the HP in
    // the answer, with integer division rounding down.
    EXPECT_EQ(gsc["LeftoversRecovery"], answer["EnemyHP"].get<int>() / 16);
    EXPECT_NE(gsc["Normal"]["Line"].get<std::string>().find(" after Leftovers recovery"),
              std::string::npos)
        << gsc["Normal"]["Line"];
}

TEST(DefenderItem, OnlyItemNamesAndOnlyOnce) {
    // The errors are matched within the raw output, so the first keeps its JSON escapes, and it
    // stops after the closest name so that further suggestions do not matter. The last two show
    // that a second source for the item is refused even when it names the same item or the first
    // was "None".
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {R"({"DefenderItem":"Leftover"})",
         R"(DefenderItem: \"Leftover\" is not a held item (closest: \"Leftovers\")"},
        {R"({"DefenderItem":true})", "DefenderItem: expected a string, got true"},
        {R"({"DefenderItem":"None","DefenderItem":"Leftovers"})",
         "DefenderItem: given more than once"},
        {R"({"DefenderSet":"Snorlax @ Leftovers","DefenderItem":"Leftovers"})",
         "DefenderItem: given, but the defender's set gives its item (DefenderSet)"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunCalc({"--jsonl"}, std::string(c.line) + "\n");
        EXPECT_EQ(run.ExitStatus, 1) << c.line;
        EXPECT_NE(run.Out.find(c.error), std::string::npos) << run.Out;
    }
}

}  // namespace
}  // namespace vantorel::cli::testing
