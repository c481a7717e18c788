// SPDX-License-Identifier: MIT
// The "Rules" key and the --rules option choose the cartridge's arithmetic for one request only.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "run_program.h"

namespace vantorel::cli::testing {
namespace {

// Feeds JSON lines to the built program and compares the damage numbers under the two rule names.
// The shared battle is kept without its braces so that Line can append further keys and close the
// object. Several lines go through one run, which would expose rules carried over from one request
// to the next.
constexpr const char* kMewtwo =
    R"("AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","FillMaxStats":"both")";

// A non-empty extra must begin with a comma, because it directly follows the last member of
// kMewtwo.
std::string Line(const std::string& extra) {
    return std::string("{") + kMewtwo + extra + "}\n";
}

TEST(Rules, JsonLinesKeyChoosesTheArithmeticOfItsLineOnly) {
    const ProgramRun run = RunCalc({"--jsonl"}, Line(R"(,"Rules":"Cartridge")") + Line("") +
                                                    Line(R"(,"Rules":"classic")") +
                                                    Line(R"(,"Rules":"cartridge","Level":99)"));
    ASSERT_EQ(run.ExitStatus, 0) << run.Out;
    const auto lines = Lines(run.Out);
    // ASSERT stops the test here, since the code below indexes four lines.
    ASSERT_EQ(lines.size(), 4u);
    const auto cartridge = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(cartridge["RBYMinDamage"], 128);
    EXPECT_EQ(cartridge["RBYMaxDamage"], 151);
    EXPECT_EQ(cartridge["RBYCHMinDamage"], 248);
    EXPECT_EQ(cartridge["RBYCHMaxDamage"], 292);
    EXPECT_EQ(cartridge["GSCCHMaxDamage"], 300);
    // Texts holds the display form, with the share of the defender's HP beside the damage.
    EXPECT_EQ(cartridge["Texts"]["RBYMinDamage"], "128, 18%");
    // The next line starts from the fresh window, whose rules are the classic ones.
    const auto classic = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(classic["RBYMinDamage"], 130);
    EXPECT_EQ(classic["RBYCHMaxDamage"], 303);
    // The whole answers are compared as text, so "classic" in lower case must equal leaving the
    // key out.
    EXPECT_EQ(lines[2], lines[1]);
    // "Max Stat" follows the rules too: Mewtwo's Attack at level 99 is 314 (classic 315).
    const auto level99 = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(level99["MaxStats"]["Text3"], "314");
}

TEST(Rules, DescriptionLinesSayWhichRules) {
    const ProgramRun run = RunCalc({"--jsonl"}, Line(R"(,"Rules":"Cartridge","Details":true)") +
                                                    Line(R"(,"Details":true)"));
    ASSERT_EQ(run.ExitStatus, 0) << run.Out;
    const auto lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u);
    // The const auto copies the Details value out before the parsed temporary is destroyed.
    const auto cartridge = nlohmann::json::parse(lines[0])["Details"];
    // Three of the weakest hits make 3 x 35.2 = 105.6%, while two of the strongest make only 83%,
    // hence a guaranteed 3HKO.
    EXPECT_EQ(cartridge["Lines"][1],
              "RBY: Mewtwo Psychic vs. Chansey on a critical hit: 248-292 (35.2 - 41.5%) -- "
              "guaranteed 3HKO (cartridge rules)");
    EXPECT_EQ(cartridge["Moves"][0]["RBY"]["Critical"]["Line"], cartridge["Lines"][1]);
    // The raw line is searched, so the word may not appear in any part of the classic answer.
    EXPECT_EQ(lines[1].find("cartridge"), std::string::npos) << lines[1];
}

TEST(Rules, OnlyTheTwoNamesAndOnlyOnce) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {R"({"Rules":"Gameboy"})", R"(Rules: \"Gameboy\" is not allowed; allowed: \"Classic\", \"Cartridge\")"},
        {R"({"Rules":true})", "Rules: expected a string, got true"},
        {R"({"Rules":1})", "Rules: expected a string, got a number"},
        {R"({"Rules":"Classic","Rules":"Cartridge"})", "Rules: given more than once"},
    };
    for (const auto& c : cases) {
        // A run per case ties the exit status to that one line. The error is looked for in Out as
        // raw JSON, which is why the first case expects backslashes before its quotes.
        const ProgramRun run = RunCalc({"--jsonl"}, std::string(c.line) + "\n");
        EXPECT_EQ(run.ExitStatus, 1) << c.line;
        EXPECT_NE(run.Out.find(c.error), std::string::npos) << run.Out;
    }
}

}  // namespace
}  // namespace vantorel::cli::testing
