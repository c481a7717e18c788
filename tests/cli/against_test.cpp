// SPDX-License-Identifier: MIT
// The table against many defenders in vantorel-calc: --against all, --against-team FILE, --csv,
// and the "Against" key of JSON Lines, each the engine's ranked table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "run_program.h"
#include "vantorel/report.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"

namespace vantorel::cli::testing {
namespace {

// Runs vantorel-calc with its table options and compares what it prints with tables the test
// builds from the engine. Tauros makes a Form equal to the command-line arguments, Sweep ranks its
// moves, and the expected text or CSV is formatted from those rows, so these checks hold the
// program to the library. Literal lines beside them pin wording and some ranking. kTeam is the
// team shared by the file and standard-input checks: three sets, the last with a move that does no
// damage, to draw a note.
constexpr std::string_view kTeam = "Snorlax @ Leftovers\n- Body Slam\n\nGengar\nLevel: 60\n\n"
                                   "Starmie\n- Swords Dance\n";

// Mirrors the options `--attacker Tauros --max-stats attacker --move "Body Slam"`, plus `--move2
// Earthquake` when asked. If a test's arguments change, this must change with them, or the
// expected tables no longer match.
Form Tauros(bool earthquake) {
    Form form;
    form.Set(Field::AttackPokemon, "Tauros");
    form.MaxStat(Side::Attacker);
    form.Set(Field::Skill, "Body Slam");
    if (earthquake) form.Set(Field::Skill2, "Earthquake");
    return form;
}

std::string TeamFile() {
    const std::string path = ::testing::TempDir() + "vantorel_against_team.txt";
    // Binary mode keeps each "\n" as it is on every platform, so the file holds exactly kTeam. The
    // temporary stream closes at the end of the statement, so the file is complete before its path
    // is returned.
    std::ofstream(path, std::ios::binary) << kTeam;
    return path;
}

TEST(Against, OptionsPrintTheRankedRosterAsTextOrCsv) {
    const std::vector<std::string> tauros = {"--attacker", "Tauros",     "--move", "Body Slam",
                                             "--move2",    "Earthquake", "--max-stats",
                                             "attacker",   "--against",  "all"};
    const Form form = Tauros(true);
    const SweepOutcome expected = Sweep(form, RosterDefenders(form));
    // These point into expected.Rows, so `expected` must stay alive and unchanged while they are
    // used.
    const std::vector<const SweepRow*> rows = RowPointers(expected.Rows);

    const ProgramRun text = RunCalc(tauros);
    ASSERT_EQ(text.ExitStatus, 0) << text.Err;
    EXPECT_EQ(text.Out, SweepTextTable(RosterCaption(form, 100), rows));
    const auto lines = Lines(text.Out);
    // Three lines come before the rows, and 502 is 251 species times two moves, so a move that
    // cannot hurt a species still has its row. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 3 + 502u);
    EXPECT_EQ(lines[0], "Tauros's Body Slam & Earthquake vs. every species at level 100 (Max Stat)");
    // The first row pins the top of the ranking. Its percentages fit 253 HP with further decimals
    // cut off: 178/253 is 70.35...% and 210/253 is 83.00...%. One hit therefore never knocks out,
    // and two of the lowest, 356, always do.
    EXPECT_TRUE(lines[3].starts_with("Magnemite       Earthquake  178-210 (70.3 - 83.0%) -- "
                                     "guaranteed 2HKO"))
        << lines[3];

    std::vector<std::string> csv = tauros;
    csv.push_back("--csv");
    const ProgramRun table = RunCalc(csv);
    ASSERT_EQ(table.ExitStatus, 0) << table.Err;
    EXPECT_EQ(table.Out, SweepCsv(rows));

    // The defender's level box sets the roster's level.
    std::vector<std::string> level50 = tauros;
    level50.insert(level50.end(), {"--enemy-level", "50"});
    Form at50 = form;
    at50.Set(Field::EnemyLevel, "50");
    // Only the caption is compared, as it carries the level.
    EXPECT_EQ(Lines(RunCalc(level50).Out)[0], RosterCaption(at50, 50));
}

TEST(Against, TeamFileOrStandardInputGivesTheTeamsRowsAndNotes) {
    const std::vector<std::string> tauros = {"--attacker", "Tauros", "--move", "Body Slam",
                                             "--max-stats", "attacker"};
    std::vector<std::string> fromFile = tauros;
    fromFile.insert(fromFile.end(), {"--against-team", TeamFile()});
    const ProgramRun run = RunCalc(fromFile);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const Form form = Tauros(false);
    const SweepOutcome expected = Sweep(form, ReadTeamDefenders(kTeam).Sets);
    // The caption counts all three sets: Starmie stays in as a defender although its one move does
    // no damage.
    EXPECT_EQ(run.Out, SweepTextTable(TeamCaption(form, 3), RowPointers(expected.Rows)));
    // Notes go to standard error, so standard output holds nothing but the table.
    EXPECT_EQ(run.Err, "note: Swords Dance: not a damaging move here\n");

    std::vector<std::string> fromInput = tauros;
    // "-" reads the team from standard input, which RunCalc takes as its second argument. The
    // expected rows are those of the file run, so both ways in must read the team alike.
    fromInput.insert(fromInput.end(), {"--against-team", "-", "--csv"});
    const ProgramRun input = RunCalc(fromInput, kTeam);
    ASSERT_EQ(input.ExitStatus, 0) << input.Err;
    EXPECT_EQ(input.Out, SweepCsv(RowPointers(expected.Rows)));
}

TEST(Against, BadOptionsAndRefusals) {
    // No --max-stats here: the attacker's stats stay empty, which the last case depends on.
    const std::vector<std::string> tauros = {"--attacker", "Tauros", "--move", "Body Slam"};
    // Extra is appended to the common arguments. Status 2 stands for options or input that cannot
    // be used, 1 for a calculation the engine refuses.
    const struct {
        std::vector<std::string> Extra;
        int Status;
        std::string Err;
    } cases[] = {
        {{"--against", "everyone"}, 2,
         "vantorel-calc: --against: \"everyone\" is not \"all\" (a team: --against-team FILE)\n"},
        {{"--csv"}, 2,
         "vantorel-calc: --csv needs --against, --against-team, --attackers, --attackers-team "
         "or --matchup\n"},
        {{"--against", "all", "--rolls"}, 2,
         "vantorel-calc: --rolls does not apply to the table against many defenders\n"},
        {{"--against", "all", "--against-team", "-"}, 2,
         "vantorel-calc: --against excludes --against-team\n"},
        {{"--against-team", "/nonexistent/team.txt"}, 2,
         "vantorel-calc: --against-team: cannot read /nonexistent/team.txt\n"},
        {{"--against-team", "-"}, 2, "vantorel-calc: --against-team: line 2: IVs: 32 is above 31\n"},
        // A runaway file is refused at the bound of a saved setup instead of filling memory.
        {{"--against-team", "/dev/zero"}, 2,
         "vantorel-calc: --against-team: \"/dev/zero\" is longer than 1 MiB (1048576 bytes)\n"},
        // The attacker's stats are empty: the run's own message, as "Calculate Damage" stops.
        {{"--against", "all"}, 1,
         "One of the required variables for damage calculation is missing.\nPlease make sure you "
         "have an Attack, Special Attack, and Special - RBY\nfor Attacking and HP, Defense, "
         "Special Defense, and Special - RBY for Enemy Pokemon.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = tauros;
        arguments.insert(arguments.end(), c.Extra.begin(), c.Extra.end());
        // Every case gets this standard input, but only the lone `--against-team -` reports on it:
        // its second line has an IV above 31.
        const ProgramRun run = RunCalc(arguments, "Snorlax\nIVs: 32 Atk\n");
        EXPECT_EQ(run.ExitStatus, c.Status) << c.Extra.front();
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out, "");
    }
    const ProgramRun jsonl = RunCalc({"--jsonl", "--against-team", "-"});
    EXPECT_EQ(jsonl.ExitStatus, 2);
}

TEST(Against, JsonLinesKeyAnswersTheRankedRowsWithExactChances) {
    // Left open after the last comma, so that each request can add its own "Against" key and the
    // closing brace.
    const std::string tauros =
        R"({"AttackPokemon":"Tauros","Skill":"Body Slam","Skill2":"Earthquake","FillMaxStats":"attacker",)";
    // Five requests: the roster, a pasted team, an attacker without stats, a misspelt name and a
    // value of the wrong type.
    const ProgramRun run = RunCalc(
        {"--jsonl"}, tauros + R"("Against":"all"})" + "\n" + tauros +
                         R"("Against":"Snorlax @ Leftovers\nLevel: 50\n\nGengar"})" + "\n" +
                         R"({"AttackPokemon":"Tauros","Skill":"Body Slam","Against":"all"})" +
                         "\n" + tauros + R"("Against":"Pikachoo"})" + "\n" + tauros +
                         R"("Against":3})" + "\n");
    const auto lines = Lines(run.Out);
    // Each request gets one answer line, even when an earlier or later one fails.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(run.ExitStatus, 1);  // the last two lines are errors

    const Form form = Tauros(true);
    const SweepOutcome roster = Sweep(form, RosterDefenders(form));
    const auto all = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(all["Caption"], RosterCaption(form, 100));
    ASSERT_EQ(all["Against"].size(), roster.Rows.size());
    // Samples every 25th row, which for 502 rows means 21 of them, from 0 to 500. The row count
    // was already compared in full.
    for (std::size_t i = 0; i < roster.Rows.size(); i += 25) {
        const SweepRow& row = roster.Rows[i];
        const auto& answer = all["Against"][i];
        EXPECT_EQ(answer["Defender"], row.Defender);
        EXPECT_EQ(answer["Move"], row.Move);
        EXPECT_EQ(answer["HP"], row.DefenderHP);
        EXPECT_EQ(answer["Level"], 100);
        for (const auto& [name, generation] :
             {std::pair{"RBY", Generation::RBY}, std::pair{"GSC", Generation::GSC}}) {
            const SweepGeneration& cell = row.Of(generation);
            if (!cell.InGeneration) {
                EXPECT_EQ(answer[name], "not in RBY");
                // A pairing absent from the generation is answered by a string instead of an
                // object, so the members checked below do not exist for it.
                continue;
            }
            EXPECT_EQ(answer[name]["Minimum"], cell.Minimum);
            EXPECT_EQ(answer[name]["Maximum"], cell.Maximum);
            EXPECT_EQ(answer[name]["KO"]["Headline"], KoHeadline(cell.Ko));
            EXPECT_EQ(answer[name]["KOWithCriticals"]["Text"], KoLadder(cell.KoWithCriticals));
            for (std::size_t s = 0; s < cell.Ko.Steps.size(); ++s) {
                // The chances are exact fractions, sent as decimal strings; as JSON numbers, long
                // ones could lose digits to floating point.
                EXPECT_EQ(answer[name]["KO"]["Chances"][s]["Numerator"],
                          cell.Ko.Steps[s].Chance.Numerator.ToString());
                EXPECT_EQ(answer[name]["KO"]["Chances"][s]["Denominator"],
                          cell.Ko.Steps[s].Chance.Denominator.ToString());
            }
        }
    }
    // The request had the stats filled in, so the answer hands them back. One of the five is
    // checked against the form filled by the test.
    EXPECT_EQ(all["MaxStats"]["Text2"], form.Text(Field::HP));
    EXPECT_EQ(all["MaxStats"].size(), 5u);

    const auto team = nlohmann::json::parse(lines[1]);
    // Two defenders times two moves. Indexes 0 and 3 are the two ends of the ranking; Gengar with
    // Body Slam comes last because a Normal move does nothing to a Ghost.
    ASSERT_EQ(team["Against"].size(), 4u);
    EXPECT_EQ(team["Against"][0]["Defender"], "Snorlax");
    EXPECT_EQ(team["Against"][0]["Level"], 50);
    EXPECT_EQ(team["Against"][3]["Defender"], "Gengar");
    EXPECT_EQ(team["Against"][3]["Move"], "Body Slam");
    // The Snorlax holds Leftovers: generation 2's chances count them, generation 1's cannot.
    EXPECT_EQ(team["Against"][0]["GSC"]["AfterLeftovers"], true);
    EXPECT_EQ(team["Against"][0]["RBY"]["AfterLeftovers"], false);
    EXPECT_EQ(team["Against"][3]["GSC"]["AfterLeftovers"], false);

    // A refused calculation is answered under "message", not "error", and its lines are parted by
    // "\r\n" here, where the command line prints "\n".
    EXPECT_EQ(lines[2], R"({"message":"One of the required variables for damage calculation is )"
                        R"(missing.\r\nPlease make sure you have an Attack, Special Attack, and )"
                        R"(Special - RBY\r\nfor Attacking and HP, Defense, Special Defense, and )"
                        R"(Special - RBY for Enemy Pokemon."})");
    // Text other than "all" is read as a team, so a misspelt name is reported by its line in that
    // team.
    EXPECT_TRUE(nlohmann::json::parse(lines[3])["error"].get<std::string>().starts_with(
        "Against: line 1: "))
        << lines[3];
    EXPECT_TRUE(nlohmann::json::parse(lines[4]).contains("error"));
}

TEST(Against, AnAttackersSetBringsAllItsMoves) {
    // The set alone has to supply the attacking stats, as this request has no "FillMaxStats". It
    // also names three moves, one more than the "Skill" and "Skill2" keys used above can give.
    const ProgramRun run = RunCalc(
        {"--jsonl"},
        R"({"AttackerSet":"Tauros\n- Body Slam\n- Earthquake\n- Blizzard","Against":"Snorlax"})"
        "\n");
    ASSERT_EQ(run.ExitStatus, 0) << run.Out;
    const auto answer = nlohmann::json::parse(Lines(run.Out).at(0));
    ASSERT_EQ(answer["Against"].size(), 3u) << run.Out;
    std::vector<std::string> moves;
    for (const auto& row : answer["Against"]) moves.push_back(row["Move"]);
    // Sorted by name, so the test checks which moves are present and does not depend on how their
    // damage ranks.
    std::sort(moves.begin(), moves.end());
    EXPECT_EQ(moves, (std::vector<std::string>{"Blizzard", "Body Slam", "Earthquake"}));
}

}  // namespace
}  // namespace vantorel::cli::testing
