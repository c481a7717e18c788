// SPDX-License-Identifier: MIT
// vantorel-calc with options: one calculation printed as the results window's table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/calc_options.h"
#include "run_program.h"
#include "vantorel/version.h"

namespace vantorel::cli::testing {
namespace {

// Complete input for one calculation without "Max Stat". It must stay above kCases, which copies
// it while being initialized: within one source file, such objects are initialized in the order of
// their definition.
const std::vector<std::string> kPikachuVsOnix = {
    "--attacker",        "Pikachu", "--defender",      "Onix", "--move",           "Thunderbolt",
    "--level",           "50",      "--attack",        "90",   "--special-attack", "90",
    "--special",         "90",      "--enemy-hp",      "100",  "--defense",        "160",
    "--special-defense", "45",      "--enemy-special", "30"};

// Takes the base list by value, so the shared constant stays unchanged, and puts the further
// options at the end.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// One run of the program with its expected outcome. In the rows below, status 0 goes with printed
// output, 1 with a message from "Max Stat" or the calculation, and 2 with options that are
// refused.
struct OptionsCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int ExitStatus;
    // An empty text has two meanings: without OutIsPrefix nothing may appear on standard output,
    // while with it any output will do, as in the help row.
    std::string Out;  // exact, or its start when OutIsPrefix
    // Searched for anywhere in standard error. An empty text is found in any string, so rows that
    // leave it empty make no demand on that stream.
    std::string Err;  // a part of standard error
    bool OutIsPrefix = false;
};

// Rows with "Max Stat" show which boxes may be given beside it. A level is kept, so --enemy-level
// 5 gives the defender's line Level 5 while the attacker, without one, gets 100. A stat is
// refused: with both --level 50 and --attack 100, the error names --attack. Errors use the
// option's spelling, not the JSON key.
const std::vector<OptionsCase> kCases = {
    {"table of one move", kPikachuVsOnix, 0,
     "Pikachu's Thunderbolt &  vs. Onix\n"
     "\n"
     "                      RBY Damage  RBY CH Damage  GSC Damage  GSC CH Damage\n"
     "Minimum  Thunderbolt  0, 0%       0, 0%          0, 0%       0, 0%\n"
     "Average  Thunderbolt  0, 0%       0, 0%          0, 0%       0, 0%\n"
     "Maximum  Thunderbolt  0, 0%       0, 0%          0, 0%       0, 0%\n",
     ""},
    {"second move rows under the first move's", With(kPikachuVsOnix, {"--move2", "Tackle"}), 0,
     "Pikachu's Thunderbolt & Tackle vs. Onix\n"
     "\n"
     "                      RBY Damage",
     "", true},
    {"max stat lines before the table",
     {"--attacker", "Mewtwo", "--defender", "Chansey", "--move", "Psychic", "--max-stats", "both",
      "--enemy-level", "5", "--attack-stage=-1", "--stadium", "--reflect"},
     0,
     "Max Stat (attacker): Level 100, HP 415, Attack 318, Special Attack 406, Special - RBY 406\n"
     "Max Stat (defender): Level 5, HP 44, Defense 10, Special Defense 20, Special - RBY 20\n"
     "\n"
     "Mewtwo's Psychic &  vs. Chansey\n",
     "",
     true},
    {"names in any letter case",
     {"--attacker",        "pikachu", "--defender",      "ONIX", "--move",           "thunderbolt",
      "--level",           "50",      "--attack",        "90",   "--special-attack", "90",
      "--special",         "90",      "--enemy-hp",      "100",  "--defense",        "160",
      "--special-defense", "45",      "--enemy-special", "30",   "--item",           "magnet"},
     0,
     "Pikachu's Thunderbolt &  vs. Onix\n",
     "",
     true},
    {"max stat would overwrite a given stat",
     {"--attacker", "Mewtwo", "--max-stats", "attacker", "--level", "50", "--attack", "100"},
     2,
     "",
     "vantorel-calc: --attack: given, but \"Max Stat\" of the attacker writes this box "
     "(--max-stats attacker)\n"},
    {"the conflict names the options as typed",
     {"--max-stats", "both", "--special", "500"},
     2,
     "",
     "vantorel-calc: --special: given, but \"Max Stat\" of the attacker writes this box "
     "(--max-stats both)\n"},
    {"message on standard error",
     {"--attacker", "Pikachu", "--defender", "Onix", "--move", "Thunderbolt"},
     1,
     "",
     "One of the required variables for damage calculation is missing.\n"
     "Please make sure you have an Attack, Special Attack, and Special - RBY\n"},
    {"max stat message",
     {"--max-stats", "defender"},
     1,
     "",
     "Please Select a Defending Pokemon.\n"},
    {"help", {"--help"}, 0, "", "", true},
    {"version", {"--version"}, 0, std::string("vantorel-calc ") + kVersion + "\n", ""},
    {"no options at all", {}, 2, "", "--jsonl"},
    {"unknown option", {"--bogus"}, 2, "", "--bogus"},
    {"option without its value", {"--attacker"}, 2, "", "--attacker"},
    {"--jsonl with a calculation option",
     {"--jsonl", "--burned"},
     2,
     "",
     "--jsonl excludes --burned"},
    {"unknown species names the closest",
     {"--attacker", "Pikachoo"},
     2,
     "",
     "--attacker: \"Pikachoo\" is not a species (closest: \"Pikachu\""},
    {"stage outside the spinner's range",
     {"--attack-stage", "7"},
     2,
     "",
     "--attack-stage: \"7\" is outside its spinner's range"},
    {"counter outside the spinner's range",
     {"--magnitude", "11"},
     2,
     "",
     "--magnitude: \"11\" is outside its spinner's range"},
    {"unknown weather", {"--weather", "Hail"}, 2, "", "--weather: \"Hail\" is not a weather"},
    {"unknown max stat side", {"--max-stats", "all"}, 2, "", "--max-stats: \"all\""},
};

// Starts the program once for each row, so rows are independent of each other and may be
// reordered.
TEST(Options, PrintTheTableOrTheMessageWithTheirExitStatus) {
    for (const OptionsCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunCalc(c.Arguments);
        // Prints both streams on a mismatch, because an unexpected status is usually explained by
        // the text that came with it.
        EXPECT_EQ(run.ExitStatus, c.ExitStatus) << run.Out << run.Err;
        if (c.OutIsPrefix) {
            // When the output is shorter than the expected start, substr returns what there is,
            // and the row fails without an exception.
            EXPECT_EQ(run.Out.substr(0, c.Out.size()), c.Out) << run.Out;
        } else {
            EXPECT_EQ(run.Out, c.Out);
        }
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
    }
}

// The list is written out by hand and so does not depend on the option table: an option that
// disappears from the program is noticed here. A new option has to be added to it.
TEST(Options, HelpNamesEveryOption) {
    const ProgramRun run = RunCalc({"--help"});
    for (const char* option : {"--jsonl",
                               "--details",
                               "--rolls",
                               "--attacker",
                               "--defender",
                               "--move",
                               "--move2",
                               "--level",
                               "--enemy-level",
                               "--max-stats",
                               "--hp",
                               "--current-hp",
                               "--attack",
                               "--special-attack",
                               "--special",
                               "--enemy-hp",
                               "--defense",
                               "--special-defense",
                               "--enemy-special",
                               "--attack-stage",
                               "--special-attack-stage",
                               "--defense-stage",
                               "--special-defense-stage",
                               "--repeat",
                               "--magnitude",
                               "--turn",
                               "--happiness",
                               "--rage-builds",
                               "--burned",
                               "--metal-powder",
                               "--reflect",
                               "--light-screen",
                               "--badge",
                               "--defense-curl",
                               "--item",
                               "--weather",
                               "--stadium"}) {
        // The blank after the name keeps longer options from standing in for shorter ones:
        // "--attack " is not found in "--attacker" or "--attack-stage", nor "--move " in
        // "--move2". The help must therefore put a blank straight after each name.
        EXPECT_NE(run.Out.find(std::string(option) + " "), std::string::npos) << option;
    }
}

// The help lists every key a request or a saved setup takes, with its option, from the same
// table the reader uses: a key added there is listed without more.
TEST(Options, HelpListsEveryJsonKeyWithItsOption) {
    const ProgramRun run = RunCalc({"--help"});
    ASSERT_EQ(run.ExitStatus, 0);
    for (const CalcOption& option : CalcOptions()) {
        // The entry has the form Key (option), with the key's spelling looked up through KeyInfo
        // and the option's taken from the table. Both must stand together on one line of the help,
        // since a break between them would defeat the search.
        const std::string entry =
            std::string(KeyInfo(option.Key).Name) + " (" + std::string(option.Name) + ")";
        EXPECT_NE(run.Out.find(entry), std::string::npos) << entry;
    }
    // Only the text before "Usage:" is held to 90 bytes a line, with 90 itself allowed. If that
    // word were missing, find would return npos and substr would take in the whole help.
    for (const std::string& line : Lines(run.Out.substr(0, run.Out.find("Usage:"))))
        EXPECT_LE(line.size(), 90U) << line;
}

}  // namespace
}  // namespace vantorel::cli::testing
