// SPDX-License-Identifier: MIT
// vantorel-calc's sets: the AttackerSet and DefenderSet keys, --attacker-set and
// --defender-set, and the sets as text in answers with "Details".

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"
#include "marowak_set.h"

namespace vantorel::cli::testing {
namespace {

using Json = nlohmann::json;

// Held as a std::string because the tests put it into JSON requests, write it to files and append
// padding to it.
const std::string kMarowak(::vantorel::testing::kMarowakSet);
// With an EVs line present, stats it leaves out count as zero. Snorlax's Defense and RBY Special
// both have base 65: Defense gets (65 + 15) x 2 + 63 + 5 = 228, while Special lacks the 63 that
// 252 EVs add and stays at 165. No Level line means level 100.
constexpr const char* kSnorlax = "Snorlax @ Leftovers\nEVs: 252 HP / 252 Def\n- Body Slam\n";

// Sends one request through --jsonl and parses the one answer. With no output it returns a null
// Json, on which contains() is false, so the callers' ASSERT_TRUE fails cleanly instead of reading
// past an empty vector. A refused request still comes back as an object, with an "error" key.
Json AnswerOf(const Json& request) {
    const ProgramRun run = RunCalc({"--jsonl"}, request.dump() + "\n");
    const auto lines = Lines(run.Out);
    EXPECT_EQ(lines.size(), 1u) << run.Out << run.Err;
    return lines.empty() ? Json() : Json::parse(lines[0]);
}

// The name is fixed, so a second call with the same name overwrites the file, and the caller has
// to remove it. Binary mode keeps line breaks as written. The stream is a temporary that closes at
// the end of its statement, so the file is complete before its path is returned.
std::string TempFile(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("vantorel-sets-" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

TEST(SetKeys, ASetFillsItsSideAsTheTypedBoxesWould) {
    const Json answer = AnswerOf({{"AttackerSet", kMarowak}, {"DefenderSet", kSnorlax}});
    // The same battle with the boxes the sets compute typed in.
    const Json typed = AnswerOf({{"AttackPokemon", "Marowak"}, {"Level", "74"}, {"HP", "241"},
                                 {"Attack", "189"}, {"SpecialAttack", "147"},
                                 {"SpecialRBY", "147"}, {"Skill", "Earthquake"},
                                 {"Skill2", "HP Bug"}, {"Item", "Thick Club"}, {"Happiness", "0"},
                                 {"DefendPokemon", "Snorlax"}, {"EnemyLevel", "100"},
                                 {"EnemyHP", "523"}, {"Defense", "228"}, {"SpecialDefense", "255"},
                                 {"EnemySpecialRBY", "165"}});
    // An error answer has no damage keys. Stopping here matters because reading a missing key from
    // a const Json is not allowed.
    ASSERT_TRUE(answer.contains("RBYMinDamage")) << answer;
    // The loop runs over the typed answer, so it proves that its keys are all matched but ignores
    // extras such as "Sets", which are checked next.
    for (const auto& [key, value] : typed.items()) EXPECT_EQ(answer[key], value) << key;

    const Json& sets = answer["Sets"];
    // Boxes are keyed by control name and hold strings, even for numbers and ticks. Comparing the
    // whole object also fails on a box written in excess.
    EXPECT_EQ(sets["AttackerSet"]["Boxes"],
              Json({{"attpokecombo", "Marowak"}, {"attcomb", "Earthquake"}, {"Combo4", "HP Bug"},
                    {"Text1", "74"}, {"Text2", "241"}, {"Text3", "189"}, {"Text5", "147"},
                    {"Text12", "147"}, {"Text27", "0"}, {"Combo2", "Thick Club"}}));
    EXPECT_EQ(sets["AttackerSet"]["Notes"], Json({"Swords Dance: not a damaging move here"}));
    EXPECT_EQ(sets["DefenderSet"]["DefenderItem"], "Leftovers");
    EXPECT_EQ(sets["DefenderSet"]["Boxes"]["Check4"], "false");
    EXPECT_EQ(sets["DefenderSet"]["Notes"], Json::array());
    EXPECT_FALSE(answer.contains("AttackerSet"));  // only with "Details"
}

TEST(SetKeys, DetailsCarryEachSideAsASet) {
    const Json answer = AnswerOf(
        {{"AttackerSet", "Zapdos @ Magnet\n- Thunderbolt\n- Hidden Power [Ice]\n"},
         {"DefendPokemon", "Chansey"}, {"FillMaxStats", "defender"}, {"Details", true}});
    ASSERT_TRUE(answer.contains("Details")) << answer;
    // The request names no IVs, yet the answer does, because Hidden Power's type follows from the
    // Attack and Defense DVs. An IV is 2 x DV + 1, so 31 and 27 mean DVs 15 and 13, and 4 x (15
    // mod 4) + 13 mod 4 = 13, the index of Ice.
    EXPECT_EQ(answer["AttackerSet"],
              "Zapdos @ Magnet\nIVs: 31 Atk / 27 Def\n- Thunderbolt\n- Hidden Power [Ice]\n");
    EXPECT_EQ(answer["DefenderSet"], "Chansey\n");  // its boxes are "Max Stat"'s, not a set's
}

// Error holds the bare message; the test wraps it in an object before comparing. Name only labels
// a failure.
struct ErrorCase {
    const char* Name;
    Json Request;
    std::string Error;
};

TEST(SetKeys, RefusesWhatTheWindowCouldNotHold) {
    // A key counts as given whatever its value: DittoMetalPowder is refused even as false. In the
    // first case the faulty IVs stand on the fourth line of the set's own text, which is the line
    // the message counts.
    const std::vector<ErrorCase> cases = {
        {"a fault of the text names its line",
         {{"AttackerSet", "Pikachu\nLevel: 50\nHappiness: 0\nIVs: 32 Atk\n"}},
         "AttackerSet: line 4: IVs: 32 is above 31"},
        {"a box the set writes, given too", {{"AttackerSet", kMarowak}, {"Attack", "300"}},
         "Attack: given, but the attacker's set writes this box (AttackerSet)"},
        {"a list the set writes, given too", {{"Skill", "Surf"}, {"AttackerSet", kMarowak}},
         "Skill: given, but the attacker's set writes this box (AttackerSet)"},
        {"the defender's Ditto box", {{"DefenderSet", kSnorlax}, {"DittoMetalPowder", false}},
         "DittoMetalPowder: given, but the defender's set writes this box (DefenderSet)"},
        {"Max Stat of the same side", {{"DefenderSet", kSnorlax}, {"FillMaxStats", "both"}},
         "FillMaxStats: given, but the defender's set writes the boxes of its \"Max Stat\" "
         "(DefenderSet)"},
        {"not a string", {{"DefenderSet", 5}}, "DefenderSet: expected a string, got a number"},
    };
    // The requests share one run, so a refused line must still leave the following ones answered,
    // in input order.
    std::string input;
    for (const ErrorCase& c : cases) input += c.Request.dump() + "\n";
    // Written as raw text because a Json object cannot hold the same key twice.
    input += R"({"AttackerSet":"Mew","AttackerSet":"Mew"})" "\n";
    const std::vector<std::string> answers = Lines(RunCalc({"--jsonl"}, input).Out);
    ASSERT_EQ(answers.size(), cases.size() + 1);
    EXPECT_EQ(answers.back(), R"({"error":"AttackerSet: given more than once"})");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Comparing dumped text checks the escaping of quotes too, and that the answer carries
        // nothing but the error.
        EXPECT_EQ(answers[i], Json({{"error", cases[i].Error}}).dump()) << cases[i].Name;
    }
}

TEST(SetKeys, AnErrorLineSetsExitStatusOne) {
    const ProgramRun run = RunCalc({"--jsonl"}, R"({"AttackerSet":"Mew\nLevel: 0"})" "\n");
    // In --jsonl mode a refusal is an answer on standard output; only the exit status tells a
    // script that a line failed.
    EXPECT_EQ(run.Out, R"({"error":"AttackerSet: line 2: Level: 0 is below 1"})" "\n");
    EXPECT_EQ(run.ExitStatus, 1);
}

TEST(SetKeys, HappinessOfASetWithoutItLeavesTheBoxAsGiven) {
    // The set has no Happiness line, so it does not claim that box and the key may stand beside
    // it. FillMaxStats is accepted because it fills the other side, unlike "both" over a side that
    // has a set.
    const Json answer =
        AnswerOf({{"AttackerSet", "Tauros\n- Return\n"}, {"Happiness", "255"},
                  {"DefendPokemon", "Snorlax"}, {"FillMaxStats", "defender"}});
    ASSERT_TRUE(answer.contains("RBYMinDamage")) << answer;
    EXPECT_FALSE(answer["Sets"]["AttackerSet"]["Boxes"].contains("Text27"));
}

TEST(SetOptions, FilesAndStandardInputGiveTheKeysAnswer) {
    const std::string attacker = TempFile("attacker.txt", kMarowak);
    // One set comes from a file and the other from standard input through "-", so both sources are
    // covered in one run.
    const ProgramRun run =
        RunCalc({"--attacker-set", attacker, "--defender-set", "-"}, kSnorlax);
    std::filesystem::remove(attacker);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string expectedStart =
        "Set (attacker): Marowak, Level 74, HP 241, Attack 189, Special Attack 147, "
        "Special - RBY 147\n"
        "Note (attacker): Swords Dance: not a damaging move here\n"
        "Set (defender): Snorlax, Level 100, HP 523, Defense 228, Special Defense 255, "
        "Special - RBY 165\n"
        "\n"
        "Marowak's Earthquake & HP Bug vs. Snorlax\n";
    // Only the head of the output is compared. substr from 0 cannot throw, so output that is too
    // short shows up as a plain mismatch.
    EXPECT_EQ(run.Out.substr(0, expectedStart.size()), expectedStart) << run.Out;
    // Percentages are cut, not rounded: 67 of Snorlax's 523 HP is 12.8% and prints as 12%.
    EXPECT_NE(run.Out.find("Minimum  Earthquake  67, 12%     132, 25%       132, 25%    262, 50%\n"),
              std::string::npos)
        << run.Out;
}

TEST(SetOptions, ErrorsNameTheOptionsAsTyped) {
    const std::string bad = TempFile("bad.txt", "Pikachu\nIVs: 32 Atk\n");
    const std::string good = TempFile("good.txt", kMarowak);
    // Read whole before parsing: past the size of a saved setup, memory would follow the file.
    const std::string huge = TempFile("huge.txt", std::string(kMarowak) + std::string(1 << 20, ' '));
    struct Case {
        std::vector<std::string> Arguments;
        // The complete standard error, program name and line break included.
        std::string Err;
    };
    // The huge file begins with a valid set, so only its size can be the reason for refusal. When
    // two options ask for "-", the message blames one and names the other as the reader.
    const Case cases[] = {
        {{"--attacker-set", bad, "--defender", "Onix"},
         "vantorel-calc: --attacker-set: line 2: IVs: 32 is above 31\n"},
        {{"--attacker-set", good, "--attack", "5", "--defender", "Onix"},
         "vantorel-calc: --attack: given, but the attacker's set writes this box "
         "(--attacker-set)\n"},
        {{"--defender-set", good, "--max-stats", "both", "--attacker", "Mew"},
         "vantorel-calc: --max-stats: given, but the defender's set writes the boxes of its "
         "\"Max Stat\" (--defender-set)\n"},
        {{"--attacker-set", "/nonexistent/set.txt", "--defender", "Onix"},
         "vantorel-calc: --attacker-set: cannot read \"/nonexistent/set.txt\"\n"},
        {{"--attacker-set", huge, "--defender", "Onix"},
         "vantorel-calc: --attacker-set: \"" + huge + "\" is longer than 1 MiB (1048576 bytes)\n"},
        {{"--attacker-set", "-", "--defender-set", "-"},
         "vantorel-calc: --defender-set: standard input is read by --attacker-set already\n"},
        {{"--setup", "-", "--attacker-set", "-", "--defender", "Onix"},
         "vantorel-calc: --attacker-set: standard input is read by --setup already\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunCalc(c.Arguments);
        EXPECT_EQ(run.Err, c.Err);
        // Faulty options end with status 2, whereas a refused JSON line gives 1.
        EXPECT_EQ(run.ExitStatus, 2) << c.Err;
        // Nothing may be printed before the fault is found.
        EXPECT_EQ(run.Out, "");
    }
    // Removed after the loop because several cases share the good file. The loop uses EXPECT only,
    // so a failed case still reaches these lines.
    std::filesystem::remove(bad);
    std::filesystem::remove(good);
    std::filesystem::remove(huge);
}

}  // namespace
}  // namespace vantorel::cli::testing
