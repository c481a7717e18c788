// SPDX-License-Identifier: MIT
// The tables of the other direction in vantorel-calc: --attackers all, --attackers-team FILE,
// --best-only, --matchup FILE FILE, --csv, and the "Attackers", "AttackersTeam", "BestOnly"
// and "Matchup" keys of JSON Lines, each the engine's table.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"
#include "vantorel/attacker_table.h"
#include "vantorel/matchup.h"

namespace vantorel::cli::testing {
namespace {

// Most expectations here are built by calling the table functions directly on the same input and
// comparing their text with what RunCalc printed, so a mismatch points at how the program reads
// its options or prints. A few literals pin what such a comparison would let through. The two
// teams serve both as files for the options and as strings for the direct calls and the JSON keys.
// Chikorita is in the first team because it does not exist in RBY, which gives the grids a cell
// without a result.
constexpr std::string_view kFirst =
    "Tauros\n- Body Slam\n- Earthquake\n\nChikorita\n- Razor Leaf\n";
constexpr std::string_view kSecond = "Gengar\n- Thunderbolt\n\nGolem @ Leftovers\n- Earthquake\n";

// The stream is a temporary, so the file is flushed and closed before the path is returned and the
// program opens it. Binary mode keeps the line breaks as given. A second call with the same name
// overwrites the first file.
std::string FileOf(std::string_view name, std::string_view text) {
    const std::string path = ::testing::TempDir() + "vantorel_" + std::string(name) + ".txt";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Has to stay the equal of the options "--defender Snorlax --max-stats defender" used below, or
// the compared tables would differ for a reason outside the program.
Form SnorlaxDefending() {
    Form form;
    form.Set(Field::DefendPokemon, "Snorlax");
    form.MaxStat(Side::Defender);
    return form;
}

TEST(BothWays, AttackersOptionsPrintTheEnginesTable) {
    const AttackerTable table = AgainstEveryAttacker(SnorlaxDefending(), AttackerSource::Roster);
    const ProgramRun best = RunCalc(
        {"--defender", "Snorlax", "--max-stats", "defender", "--attackers", "all", "--best-only"});
    ASSERT_EQ(best.ExitStatus, 0) << best.Err;
    EXPECT_EQ(best.Out,
              SweepTextTable(table.Caption, ShownAttackerRows(table, SweepKey::GSC, true, ""),
                             kAttackerHeaders));
    // Every species but Ditto and Wobbuffet, which learn no damaging move.
    EXPECT_EQ(Lines(best.Out).size(), 3 + 249u);
    // Notes go to the error stream, which keeps the table on standard output comparable as a
    // whole.
    EXPECT_NE(best.Err.find("note: Ditto left out: it learns no damaging move\n"),
              std::string::npos);

    const ProgramRun csv = RunCalc({"--defender", "Snorlax", "--max-stats", "defender",
                                    "--attackers-team", FileOf("attackers", kFirst), "--csv"});
    ASSERT_EQ(csv.ExitStatus, 0) << csv.Err;
    const AttackerTable team =
        AgainstEveryAttacker(SnorlaxDefending(), AttackerSource::Team, kFirst);
    EXPECT_EQ(csv.Out, SweepCsv(RowPointers(team.Rows), kAttackerHeaders));
    // The comparison above uses kAttackerHeaders on both sides and would still pass if a heading
    // changed; this literal would not.
    EXPECT_TRUE(csv.Out.starts_with("Attacker,Move,RBY,RBY with crits,GSC,GSC with crits\r\n"));
}

TEST(BothWays, MatchupOptionPrintsBothGridsWithTheirDescriptions) {
    const ProgramRun run =
        RunCalc({"--matchup", FileOf("first", kFirst), FileOf("second", kSecond), "--details"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const Matchup matchup = TeamAgainstTeam(Form(), kFirst, kSecond);
    const std::string first =
        MatchupTextTable(matchup.Caption, matchup.Grids[0], MatchupDirection::FirstAttacks);
    // The description lines follow their own grid directly, before the second team's grid starts.
    EXPECT_TRUE(run.Out.starts_with(first + "\nRBY: Tauros Earthquake vs. Gengar: ")) << run.Out;
    EXPECT_NE(run.Out.find("The second team attacking\n"), std::string::npos);
    EXPECT_NE(run.Out.find("GSC: Golem Earthquake vs. Chikorita: "), std::string::npos);

    const ProgramRun csv =
        RunCalc({"--matchup", FileOf("first", kFirst), FileOf("second", kSecond), "--csv"});
    ASSERT_EQ(csv.ExitStatus, 0) << csv.Err;
    // An empty CSV line separates the two grids.
    EXPECT_EQ(csv.Out, MatchupCsv(matchup.Grids[0]) + "\r\n" + MatchupCsv(matchup.Grids[1]));
}

TEST(BothWays, JsonLinesKeys) {
    // Inside the raw string, \n is a JSON escape within the team's text; the ordinary "\n" after
    // it is the real line break that ends the request.
    const nlohmann::json attackers = nlohmann::json::parse(
        RunCalc(
            {"--jsonl"},
            R"({"DefendPokemon":"Snorlax","FillMaxStats":"defender","AttackersTeam":"Tauros\n- Body Slam\n- Hyper Beam\n\nMarowak @ Thick Club\n- Earthquake","BestOnly":true})"
            "\n")
            .Out);
    // The parsed value is const, and [] on a const object requires the key to exist, so its
    // presence is asserted first.
    ASSERT_TRUE(attackers.contains("Attackers")) << attackers.dump();
    ASSERT_EQ(attackers["Attackers"].size(), 2u);
    // Marowak comes first though the team lists it second, so rows do not follow the team's order.
    // BestOnly cuts the three moves to one row per attacker, and Tauros keeps Hyper Beam over Body
    // Slam.
    EXPECT_EQ(attackers["Attackers"][0]["Attacker"], "Marowak");
    EXPECT_EQ(attackers["Attackers"][1]["Move"], "Hyper Beam");
    EXPECT_EQ(attackers["Caption"], "The team (2 sets) vs. Snorlax");
    EXPECT_EQ(attackers["MaxStats"]["Text30"], "523");

    // dump() escapes the line breaks in the teams, so the request stays on one line.
    nlohmann::json line = {{"Matchup", {kFirst, kSecond}}};
    const nlohmann::json matchup =
        nlohmann::json::parse(RunCalc({"--jsonl"}, line.dump() + "\n").Out);
    ASSERT_TRUE(matchup.contains("Matchup")) << matchup.dump();
    EXPECT_EQ(matchup["Matchup"][1]["Attacking"], "second");
    EXPECT_EQ(matchup["Matchup"][0]["Rows"], (nlohmann::json{"Tauros", "Chikorita"}));
    // Cells are indexed by attacker, then defender: [1][0] is Chikorita against Gengar, [0][1] is
    // Tauros against Golem.
    EXPECT_EQ(matchup["Matchup"][0]["Cells"][1][0]["RBY"], "not in RBY");
    EXPECT_EQ(matchup["Matchup"][0]["Cells"][0][1]["GSC"]["Move"], "Earthquake");
}

TEST(BothWays, RefusedRequestsSayWhy) {
    struct Case {
        std::string Line;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {R"({"Matchup":"Tauros"})", "Matchup: expected an array of two teams' texts, got a string"},
        {R"({"Matchup":["Tauros"]})", "Matchup: expected two teams' texts, got 1 value"},
        {R"({"Matchup":["Tauros",""]})",
         "Matchup: expected two teams' texts, got 2 values with an empty one"},
        {R"({"Matchup":["Tauros",[1]]})",
         "Matchup: expected an array of two teams' texts, got an array holding other values than "
         "strings"},
        {R"({"Attackers":"some"})", "Attackers: \"some\" is not \"all\" (a team: AttackersTeam)"},
        {R"({"Attackers":"all","Against":"all"})", "Against excludes Attackers"},
        {R"({"BestOnly":true})", "BestOnly needs Attackers or AttackersTeam"},
        {R"({"Matchup":["Tauros\nLevel: 0","Golem"]})",
         "Matchup: first team: line 2: Level: 0 is below 1"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunCalc({"--jsonl"}, c.Line + "\n");
        EXPECT_EQ(run.ExitStatus, 1) << c.Line;
        // An answer without an error yields the empty default, which fails the comparison instead
        // of throwing.
        EXPECT_EQ(nlohmann::json::parse(run.Out).value("error", ""), c.Error) << c.Line;
    }
    const ProgramRun missing = RunCalc({"--matchup", "/nonexistent/first", "b"});
    EXPECT_EQ(missing.Err, "vantorel-calc: --matchup: cannot read \"/nonexistent/first\"\n");
    const ProgramRun both = RunCalc({"--attackers", "all", "--matchup", "a", "b"});
    // Options that exclude each other exit with 2, while a refused JSON line exits with 1.
    EXPECT_EQ(both.ExitStatus, 2);
    const ProgramRun csv = RunCalc({"--defender", "Snorlax", "--csv"});
    EXPECT_EQ(csv.Err,
              "vantorel-calc: --csv needs --against, --against-team, --attackers, "
              "--attackers-team or --matchup\n");
    const ProgramRun only = RunCalc({"--defender", "Snorlax", "--best-only"});
    EXPECT_EQ(only.Err, "vantorel-calc: --best-only needs --attackers or --attackers-team\n");
}

}  // namespace
}  // namespace vantorel::cli::testing
