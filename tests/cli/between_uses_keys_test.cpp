// SPDX-License-Identifier: MIT
// The keys and options of what acts between uses: their answers' details and lines, their
// errors, and saved setups that hold them only where they differ from a fresh form.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "vantorel/setup/setup.h"
#include "run_program.h"
#include "vantorel/form.h"

namespace vantorel::cli::testing {
namespace {

// The first two tests send JSON Lines requests through RunCalc, the third passes command-line
// options, and the last calls WriteSetup on a Form without running the program. Line wraps these
// shared members in braces, so each JSON request is the same Psychic against a Chansey with filled
// stats, whose 703 HP underlies the expected numbers. Details is on because the steps and
// description lines are read from it.
constexpr const char* kChansey =
    R"("AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","FillMaxStats":"both","Details":true)";

// These members end without a comma, so extra has to bring its own leading one.
std::string Line(const std::string& extra) {
    return std::string("{") + kChansey + extra + "}\n";
}

TEST(BetweenUsesKeys, DetailsListTheStepsAndTheLinesNameThem) {
    const ProgramRun run = RunCalc(
        {"--jsonl"},
        Line(R"(,"DefenderItem":"Leftovers","DefenderStatus":"poison","Sandstorm":true,"DefenderHPNow":"600")"));
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const auto answer = nlohmann::json::parse(run.Out);
    const auto& gsc = answer["Details"]["Moves"][0]["GSC"];
    // The shares are of the full 703 HP, not of the 600 left, and are rounded down: 703 / 8 = 87
    // for poison and for the sandstorm, 703 / 16 = 43 for Leftovers. Comparing the whole array
    // fixes the order of the steps too.
    EXPECT_EQ(gsc["EndOfTurn"], nlohmann::json::parse(
                                    R"([{"Effect":"poison","HP":-87},{"Effect":"sandstorm","HP":-87},{"Effect":"Leftovers","HP":43}])"));
    EXPECT_EQ(gsc["LeftoversRecovery"], 43);  // kept beside it
    EXPECT_EQ(gsc["StartHP"], 600);
    const auto& rby = answer["Details"]["Moves"][0]["RBY"];
    // Poison takes a sixteenth in this generation, 703 / 16 = 43, against an eighth in GSC.
    EXPECT_EQ(rby["EndOfTurn"], nlohmann::json::parse(R"([{"Effect":"poison","HP":-43}])"));
    EXPECT_EQ(rby["NotCounted"], nlohmann::json::parse(R"(["sandstorm","Leftovers"])"));
    EXPECT_EQ(rby["HitChance"], nlohmann::json::parse(R"({"Numerator":255,"Denominator":256})"));
    EXPECT_EQ(rby["KOWithCriticalsAndMisses"]["Kind"], "chances");
    const std::string line = gsc["Normal"]["Line"];
    EXPECT_TRUE(line.starts_with("GSC: Mewtwo Psychic vs. Chansey @ Leftovers at 600/703 HP: ")) << line;
    // Searching from "after" through the semicolon makes an added, missing or reordered step fail.
    EXPECT_NE(line.find(" after poison damage, sandstorm damage and Leftovers recovery;"),
              std::string::npos)
        << line;
}

TEST(BetweenUsesKeys, BadValuesNameWhatIsAllowed) {
    // The answers are searched for in the raw output, so inner quotes stay escaped as JSON writes
    // them. The x delimiter is needed because the first answer holds a parenthesis followed by a
    // quote, which would end a plain raw string. 704 and 0 sit just outside the two ends of the
    // allowed range.
    const struct {
        const char* Extra;
        const char* Answer;
    } cases[] = {
        {R"x(,"DefenderStatus":"poisn")x",
         R"x({"error":"DefenderStatus: \"poisn\" is not a status (closest: \"Poison\", \"None\", \"Toxic\")"})x"},
        {R"x(,"DefenderHPNow":"704")x",
         R"x("message":"Please enter a number from 1 to 703 for the defender's HP before the first use.")x"},
        {R"x(,"DefenderHPNow":"0")x",
         R"x("message":"Please enter a number from 1 to 703 for the defender's HP before the first use.")x"},
        {R"x(,"Sandstorm":true,"Weather":"Rain Dance")x",
         R"x("message":"Please choose either the sandstorm or a weather: the games have one weather at a time.")x"},
        {R"x(,"Spikes":"yes")x", R"x({"error":"Spikes: expected true or false, got a string"})x"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunCalc({"--jsonl"}, Line(c.Extra));
        EXPECT_NE(run.Out.find(c.Answer), std::string::npos) << c.Extra << "\n" << run.Out;
    }
}

TEST(BetweenUsesKeys, OptionsGiveThemToo) {
    const ProgramRun run =
        RunCalc({"--attacker", "Mewtwo", "--defender", "Chansey", "--move", "Psychic", "--max-stats",
                 "both", "--details", "--defender-status", "Toxic", "--spikes", "--leech-seed",
                 "--defender-first", "--defender-hp-now", "650"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_NE(run.Out.find("GSC: Mewtwo Psychic vs. Chansey at 650/703 HP: "), std::string::npos)
        << run.Out;
    // Spikes lead the list although --defender-status is given before --spikes, so the order is
    // not that of the options.
    EXPECT_NE(run.Out.find("after Spikes, toxic damage and Leech Seed damage"), std::string::npos)
        << run.Out;
}

TEST(BetweenUsesKeys, SavedSetupsHoldWhatDiffers) {
    Form form;
    EXPECT_EQ(WriteSetup(form, SetupLayout::OneLine).find("DefenderStatus"), std::string::npos);
    form.Set(Field::DefenderStatus, "Toxic");
    form.SetTicked(Field::Spikes, true);
    form.Set(Field::DefenderHPNow, "300");
    const std::string setup = WriteSetup(form, SetupLayout::OneLine);
    // One search for all three members also fixes their order and that nothing stands between
    // them. The tick is written as a bare true, the HP as a string.
    EXPECT_NE(setup.find(R"("DefenderStatus":"Toxic","Spikes":true,"DefenderHPNow":"300")"),
              std::string::npos)
        << setup;
    EXPECT_EQ(setup.find("LeechSeed"), std::string::npos);
}

}  // namespace
}  // namespace vantorel::cli::testing
