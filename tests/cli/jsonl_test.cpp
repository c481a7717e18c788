// SPDX-License-Identifier: MIT
// vantorel-calc --jsonl, run as a separate program on JSON Lines.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"

namespace vantorel::cli::testing {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Thunderbolt cannot touch Onix: every number is 0 whatever the stats.
constexpr const char* kPikachuVsOnix =
    R"({"AttackPokemon":"Pikachu","DefendPokemon":"Onix","Skill":"Thunderbolt","Level":50,)"
    R"("Attack":"90","SpecialAttack":90,"SpecialRBY":90.0,"EnemyHP":"100","Defense":160,)"
    R"("SpecialDefense":45,"EnemySpecialRBY":30})";
// The whole line is compared as text, so key order and the absence of spaces count. EnemyHP goes
// in as the text "100" and comes back as the number 100. Skill2 is listed even though the request
// names no second move, while the fields for a second move and MaxStats are left out.
constexpr const char* kPikachuVsOnixAnswer =
    R"({"RBYMinDamage":0,"RBYAvgDamage":0,"RBYMaxDamage":0,"RBYCHMinDamage":0,)"
    R"("RBYCHAvgDamage":0,"RBYCHMaxDamage":0,"GSCMinDamage":0,"GSCAvgDamage":0,)"
    R"("GSCMaxDamage":0,"GSCCHMinDamage":0,"GSCCHAvgDamage":0,"GSCCHMaxDamage":0,)"
    R"("EnemyHP":100,"AttackPokemon":"Pikachu","DefendPokemon":"Onix","Skill":"Thunderbolt",)"
    R"("Skill2":"","Texts":{"RBYMinDamage":"0, 0%","RBYAvgDamage":"0, 0%",)"
    R"("RBYMaxDamage":"0, 0%","RBYCHMinDamage":"0, 0%","RBYCHAvgDamage":"0, 0%",)"
    R"("RBYCHMaxDamage":"0, 0%","GSCMinDamage":"0, 0%","GSCAvgDamage":"0, 0%",)"
    R"("GSCMaxDamage":"0, 0%","GSCCHMinDamage":"0, 0%","GSCCHAvgDamage":"0, 0%",)"
    R"("GSCCHMaxDamage":"0, 0%"}})";
// The closing brace is left off on purpose of the cases that use it: they append "}" for a bare
// message, or a MaxStats member and then the brace. Inside the raw string \r\n stays as JSON
// escapes, four characters and not a real line break, so the answer still fits on one line.
constexpr const char* kRequiredMissing =
    R"({"message":"One of the required variables for damage calculation is missing.\r\n)"
    R"(Please make sure you have an Attack, Special Attack, and Special - RBY\r\n)"
    R"(for Attacking and HP, Defense, Special Defense, and Special - RBY for Enemy Pokemon.")";

// How an answer is held against its expected text. Prefix suits answers whose tail is left open,
// such as the rest of a list of closest names. Contains suits parse errors whose opening names the
// input line, because that number depends on where the case stands in the joined input.
enum class Match { Exact, Prefix, Contains };

// One input line and the answer it must get. Both tables below use it, and JoinLines and
// ExpectAnswers pair cases with answers purely by position.
struct LineCase {
    const char* Name;
    // Holds the line without its line break, which JoinLines adds. A raw line feed in here would
    // make two input lines out of one case and shift all answers after it.
    std::string Input;
    std::string Expected;
    // Defaults to the strictest comparison, so a case with three initializers demands the whole
    // line.
    Match How = Match::Exact;
};

// Requests that count as answered, which includes those that end in a message: the test expects
// exit status 0 for the whole batch. A message and MaxStats can stand together, since the fill has
// already happened when the calculation stops. With "both", a failing defender yields the message
// alone, although the attacker could have been filled.
const std::vector<LineCase> kAnsweredLines = {
    {"completed run", kPikachuVsOnix, kPikachuVsOnixAnswer},
    {"fresh window stops at the first check", "{}", std::string(kRequiredMissing) + "}"},
    {"max stat fills, then the calculation stops",
     R"({"AttackPokemon":"Mewtwo","FillMaxStats":"attacker"})",
     std::string(kRequiredMissing) +
         R"(,"MaxStats":{"Text1":"100","Text2":"415","Text3":"318","Text5":"406","Text12":"406"}})"},
    {"max stat stops with its own message", R"({"FillMaxStats":"attacker","Skill":"Tackle"})",
     R"({"message":"Please Select an Attacking Pokemon."})"},
    {"defender's max stat reads EnemyLevel",
     R"({"DefendPokemon":"Chansey","EnemyLevel":"abc","FillMaxStats":"defender"})",
     R"({"message":"Please only use numbers for your Enemy's Level."})"},
    {"both sides: a failing defender leaves no MaxStats",
     R"({"AttackPokemon":"Mewtwo","FillMaxStats":"both"})",
     R"({"message":"Please Select a Defending Pokemon."})"},
    {"names in any letter case answer with the list's spelling",
     R"({"AttackPokemon":"pikachu","DefendPokemon":"ONIX","Skill":"thunderBOLT","Level":50,)"
     R"("Attack":"90","SpecialAttack":90,"SpecialRBY":90.0,"EnemyHP":"100","Defense":160,)"
     R"("SpecialDefense":45,"EnemySpecialRBY":30,"Item":"none","Weather":"NONE",)"
     R"("GameMode":"cartgame"})",
     kPikachuVsOnixAnswer},
    {"max stat side, item, weather and game mode in any letter case",
     R"({"AttackPokemon":"mewtwo","FillMaxStats":"Attacker","Item":"MAGNET",)"
     R"("Weather":"rain dance","GameMode":"STADIUM"})",
     std::string(kRequiredMissing) +
         R"(,"MaxStats":{"Text1":"100","Text2":"415","Text3":"318","Text5":"406","Text12":"406"}})"},
    // "Max Stat" writes a level box only when it is empty, and an empty box is the fresh
    // window's: neither contradicts it. The other side's boxes are not its.
    {"max stat beside a given level, empty boxes and the other side's boxes",
     R"({"DefendPokemon":"Chansey","FillMaxStats":"defender","EnemyLevel":"50","EnemyHP":"",)"
     R"("Level":"7","Attack":"50","HP":""})",
     std::string(kRequiredMissing) +
         R"(,"MaxStats":{"Text28":"50","Text30":"356","Text25":"56","Text24":"156","Text21":"156"}})"},
    {"spinner texts and numbers the spinners can show",
     R"({"AttackStage":-6,"DefenseStage":"6","Repeat":5.0,"Magnitude":"10","Turn":3,)"
     R"("Burned":true,"DefCurl":false,"Item":"Magnet","Weather":"Rain Dance","GameMode":"Stadium"})",
     std::string(kRequiredMissing) + "}"},
};

const std::vector<LineCase> kErrorLines = {
    {"malformed JSON", R"({"Level":)",
     R"({"error":"malformed JSON: parse error at line 1, column 10)", Match::Prefix},
    {"empty line", "", R"({"error":"malformed JSON: )", Match::Prefix},
    {"trailing garbage", "{} {}", R"({"error":"malformed JSON: )", Match::Prefix},
    {"content after a complete object", "{} x",
     R"(, column 4: unexpected content after the value"})", Match::Contains},
    {"content after a complete array", R"([{"a":"]"}] 1)",
     R"(, column 13: unexpected content after the value"})", Match::Contains},
    {"a closing brace after a complete object", "{}}",
     R"(, column 3: unexpected content after the value"})", Match::Contains},
    {"an object that never closes", R"({"Skill":"}")",
     R"(, column 13: unexpected end of input"})", Match::Contains},
    // The parser takes these for objects that never close; the fault is the character.
    {"a character where a comma or brace belongs", R"({"a":1 x)",
     R"(, column 8: unexpected character \"x\""})", Match::Contains},
    {"a brace that closes an array", R"({"a":[} x)",
     R"(, column 7: unexpected character \"}\""})", Match::Contains},
    {"a key without its quotes", R"({"a":1,b:2})",
     R"(, column 8: unexpected character \"b\""})", Match::Contains},
    {"a string where a comma belongs", R"({"Level":5 "x":1})",
     R"(, column 12: unexpected character '\"'"})", Match::Contains},
    {"single quotes", "{'a':1}",
     R"(, column 2: unexpected character \"'\""})", Match::Contains},
    {"a tab where a value belongs", "{\"a\":\t,}",
     R"(, column 7: unexpected character \",\""})", Match::Contains},
    {"a character beyond ASCII", "{\"a\":1 \xC3\xA9",
     ", column 8: unexpected character \\\"\xC3\xA9\\\"\"}", Match::Contains},
    {"invalid UTF-8 in a string", "{\"Skill\":\"\xff\"}", R"({"error":"malformed JSON: )",
     Match::Prefix},
    {"an array, not an object", "[1,2]",
     R"({"error":"a line must hold one JSON object, not an array"})"},
    {"a string, not an object", R"("Pikachu")",
     R"({"error":"a line must hold one JSON object, not a string"})"},
    {"a literal, not an object", "true",
     R"({"error":"a line must hold one JSON object, not true"})"},
    {"a number, not an object", "5",
     R"({"error":"a line must hold one JSON object, not a number"})"},
    {"unknown key", R"({"Atack":1})",
     R"j({"error":"unknown key \"Atack\" (closest: \"Attack\", \"Turn\", \"Item\")"})j"},
    {"key names are case-sensitive", R"({"level":"50"})",
     R"({"error":"unknown key \"level\" (closest: \"Level\",)", Match::Prefix},
    {"unknown species", R"({"AttackPokemon":"Pikachoo"})",
     R"j({"error":"AttackPokemon: \"Pikachoo\" is not a species (closest: \"Pikachu\", \"Machop\", \"Pichu\")"})j"},
    {"species names are exact", R"({"DefendPokemon":"onix "})",
     R"({"error":"DefendPokemon: \"onix \" is not a species (closest: \"Onix\",)", Match::Prefix},
    {"unknown move", R"({"Skill2":"Thunder bolt"})",
     R"({"error":"Skill2: \"Thunder bolt\" is not a move (closest: \"Thunderbolt\",)",
     Match::Prefix},
    {"unknown item", R"({"Item":"Magnett"})",
     R"({"error":"Item: \"Magnett\" is not a held item (closest: \"Magnet\",)", Match::Prefix},
    {"item is never empty", R"({"Item":""})", R"({"error":"Item: \"\" is not a held item)",
     Match::Prefix},
    {"unknown weather", R"({"Weather":"Rain"})",
     R"({"error":"Weather: \"Rain\" is not a weather (closest: \"None\", \"Rain Dance\",)",
     Match::Prefix},
    {"stage with a plus sign", R"({"AttackStage":"+1"})",
     R"({"error":"AttackStage: \"+1\" is not a text its spinner shows; allowed: \"-6\" to \"6\""})"},
    {"stage with a leading zero", R"({"SpecialAttackStage":"01"})",
     R"({"error":"SpecialAttackStage: \"01\" is not a text its spinner shows; allowed: \"-6\" to \"6\""})"},
    {"stage with a blank", R"({"DefenseStage":" 1"})",
     R"({"error":"DefenseStage: \" 1\" is not a text its spinner shows; allowed: \"-6\" to \"6\""})"},
    {"stage beyond 6", R"({"SpecialDefenseStage":7})",
     R"({"error":"SpecialDefenseStage: \"7\" is outside its spinner's range; allowed: \"-6\" to \"6\""})"},
    {"stage as a fraction", R"({"AttackStage":1.5})",
     R"({"error":"AttackStage: \"1.5\" is not a text its spinner shows; allowed: \"-6\" to \"6\""})"},
    {"counter above its range", R"({"Repeat":"6"})",
     R"({"error":"Repeat: \"6\" is outside its spinner's range; allowed: \"1\" to \"5\""})"},
    {"counter below its range", R"({"Magnitude":3})",
     R"({"error":"Magnitude: \"3\" is outside its spinner's range; allowed: \"4\" to \"10\""})"},
    {"counter of zero", R"({"Turn":"0"})",
     R"({"error":"Turn: \"0\" is outside its spinner's range; allowed: \"1\" to \"3\""})"},
    {"string for a check box", R"({"Burned":"yes"})",
     R"({"error":"Burned: expected true or false, got a string"})"},
    {"number for a check box", R"({"Reflect":1})",
     R"({"error":"Reflect: expected true or false, got a number"})"},
    {"null for a box", R"({"Level":null})",
     R"({"error":"Level: expected a string or a number, got null"})"},
    {"array for a box", R"({"HP":[1]})",
     R"({"error":"HP: expected a string or a number, got an array"})"},
    {"object for a stage", R"({"AttackStage":{"n":1}})",
     R"({"error":"AttackStage: expected a string or a number, got an object"})"},
    {"number for a species", R"({"AttackPokemon":25})",
     R"({"error":"AttackPokemon: expected a string, got a number"})"},
    {"boolean for the game mode", R"({"GameMode":true})",
     R"({"error":"GameMode: expected a string, got true"})"},
    {"unknown game mode", R"({"GameMode":"Cart"})",
     R"({"error":"GameMode: \"Cart\" is not allowed; allowed: \"CartGame\", \"Stadium\""})"},
    {"unknown max stat side", R"({"FillMaxStats":"all"})",
     R"({"error":"FillMaxStats: \"all\" is not allowed; allowed: \"attacker\", \"defender\", \"both\""})"},
    {"unknown game mode in other letter case", R"({"GameMode":"stadium1"})",
     R"({"error":"GameMode: \"stadium1\" is not allowed; allowed: \"CartGame\", \"Stadium\""})"},
    {"unknown species in other letter case", R"({"AttackPokemon":"PIKACHOO"})",
     R"j({"error":"AttackPokemon: \"PIKACHOO\" is not a species (closest: \"Pikachu\",)j",
     Match::Prefix},
    {"max stat would overwrite a given stat",
     R"({"Defense":"50","FillMaxStats":"both","AttackPokemon":"Mewtwo","DefendPokemon":"Chansey"})",
     R"j({"error":"Defense: given, but \"Max Stat\" of the defender writes this box (FillMaxStats \"both\")"})j"},
    {"max stat would overwrite a stat given as a number", R"({"FillMaxStats":"attacker","HP":0})",
     R"j({"error":"HP: given, but \"Max Stat\" of the attacker writes this box (FillMaxStats \"attacker\")"})j"},
    {"max stat would overwrite the Special - RBY box",
     R"({"EnemySpecialRBY":"x","FillMaxStats":"defender"})",
     R"j({"error":"EnemySpecialRBY: given, but \"Max Stat\" of the defender writes this box (FillMaxStats \"defender\")"})j"},
    {"key given twice", R"({"Level":"50","Level":"60"})",
     R"({"error":"Level: given more than once"})"},
};

// Builds one standard input for a whole table, so that a single run of the program meets all cases
// in turn. Case i, counted from 0, becomes input line i + 1.
std::string JoinLines(const std::vector<LineCase>& cases) {
    std::string input;
    // The line feed goes after the last case too. A case with empty Input turns into a blank line,
    // which still gets an answer and so keeps cases and answers in step.
    for (const LineCase& c : cases) input += c.Input + "\n";
    return input;
}

// Compares answer i with case i. It returns void because the ASSERT macros need that, and a failed
// ASSERT leaves only this function: the calling test goes on to its own checks of the exit status.
void ExpectAnswers(const std::vector<LineCase>& cases, const std::vector<std::string>& lines) {
    // Must come before the loop, which indexes lines by the number of cases. With one answer
    // missing or extra, the pairs would no longer belong together anyway.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LineCase& c = cases[i];
        // Adds the case's name to failures reported in this round of the loop, since the checks
        // below are shared by all cases.
        SCOPED_TRACE(c.Name);
        if (c.How == Match::Exact) {
            EXPECT_EQ(lines[i], c.Expected);
        } else if (c.How == Match::Prefix) {
            // substr cuts at the end of a shorter line instead of throwing, so a truncated answer
            // shows up as an ordinary mismatch. The full line is printed because the comparison
            // itself shows only the start.
            EXPECT_EQ(lines[i].substr(0, c.Expected.size()), c.Expected) << lines[i];
        } else {
            EXPECT_NE(lines[i].find(c.Expected), std::string::npos) << lines[i];
        }
        // Covers what Prefix and Contains leave unchecked, such as an unfinished object or a badly
        // escaped quote in the tail. It also rejects invalid UTF-8, so the answer to the case with
        // the byte 0xFF must not echo that byte raw.
        EXPECT_TRUE(nlohmann::json::accept(lines[i])) << "not valid JSON: " << lines[i];
    }
}

TEST(JsonLines, AnswersEveryLineInOrderAndExitsZeroWithoutErrors) {
    const ProgramRun run = RunCalc({"--jsonl"}, JoinLines(kAnsweredLines));
    ExpectAnswers(kAnsweredLines, Lines(run.Out));
    EXPECT_EQ(run.ExitStatus, 0);
    // Messages from the calculation belong to the answers on standard output; nothing may be
    // written to standard error for them.
    EXPECT_EQ(run.Err, "");
}

TEST(JsonLines, ReportsEachErrorLineAndGoesOnWithTheNext) {
    // Every error line is followed by a good one, which must still be answered.
    std::vector<LineCase> cases;
    for (const LineCase& error : kErrorLines) {
        cases.push_back(error);
        cases.push_back(
            {"completed run after an error line", kPikachuVsOnix, kPikachuVsOnixAnswer});
    }
    const ProgramRun run = RunCalc({"--jsonl"}, JoinLines(cases));
    ExpectAnswers(cases, Lines(run.Out));
    // One failed line is enough for status 1, even though the last line of this input is a good
    // one.
    EXPECT_EQ(run.ExitStatus, 1);
}

// An error names the line as the input counts it, blank and too-long lines included.
TEST(JsonLines, ErrorsNameTheInputsLine) {
    // Two times 1048576 digits, well over the limit of 1 MiB, so this line is skipped and not
    // parsed. It must still advance the line count.
    const std::string tooLong = "{\"Happiness\":\"" + std::string(std::size_t{2} << 20, '7') + "\"}";
    // Seven lines: a good one, a blank one, the too-long one, a good one, a fault ended by a
    // carriage return and line feed, a good one, and a fault. If the blank or the long line were
    // not counted, the later errors would name smaller numbers than 5 and 7.
    const ProgramRun run =
        RunCalc({"--jsonl"}, "{}\n\n" + tooLong + "\n{}\n{\"Level\" 1}\r\n{}\n{} x\n");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], R"({"error":"malformed JSON: parse error at line 2: no JSON value"})");
    // In {"Level" 1} the quoted key fills columns 2 to 8 and the blank column 9, so the digit
    // found in place of the colon is at column 10.
    EXPECT_EQ(lines[4],
              R"({"error":"malformed JSON: parse error at line 5, column 10: unexpected character \"1\""})");
    EXPECT_EQ(lines[6], R"({"error":"malformed JSON: parse error at line 7, column 4: )"
                        R"(unexpected content after the value"})");
}

TEST(JsonLines, SingleErrorLineSetsExitStatusOne) {
    // Turn ends at 3, so only the middle line fails. The good line after it must neither be
    // dropped nor reset the exit status.
    const ProgramRun run = RunCalc({"--jsonl"}, "{}\n{\"Turn\":4}\n{}\n");
    EXPECT_EQ(Lines(run.Out).size(), 3u);
    EXPECT_EQ(run.ExitStatus, 1);
}

TEST(JsonLines, LineBreaksAndEndOfInput) {
    struct Case {
        const char* Name;
        std::string Input;
        std::size_t Answers;
    };
    // A line break ends a line and does not open another: "{}\r\n{}\r\n" gives 2 answers, not 3,
    // and a last line without a break still counts. The blank line and the line of 3 MiB get error
    // objects, which count as answers here; the exit status is not looked at.
    const Case cases[] = {
        {"no input", "", 0},
        {"carriage returns before line feeds", "{}\r\n{}\r\n", 2},
        {"last line without a line break", "{}\n{}", 2},
        {"blank line in the middle is answered", "{}\n\n{}\n", 3},
        {"a long line", "{\"Happiness\":\"" + std::string(3 << 20, '7') + "\"}\n{}\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunCalc({"--jsonl"}, c.Input);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), c.Answers);
        for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
        // The emptiness test comes first because back() must not be called on an empty string,
        // which is what the case without input produces. Otherwise the output has to end in a line
        // feed, even when the input did not.
        EXPECT_EQ(run.Out.empty() || run.Out.back() == '\n', true);
    }
}

// A line over 1 MiB is answered as such without being kept; the lines around it are answered.
TEST(JsonLines, LinesOverOneMebibyteAreSkippedWithAnError) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    const std::string tooLong = R"({"error":"line longer than 1 MiB (1048576 bytes); skipped"})";
    const std::string good = std::string(kPikachuVsOnix) + "\n";
    // Used twice below, once with a line break and once as the end of the input, since the reader
    // has to notice the length in both situations.
    const std::string longHappiness =
        "{\"Happiness\":\"" + std::string(4 * kMiB, '7') + "\"}";  // valid JSON, but too long
    // The text around the digits takes 16 bytes, 14 before them and 2 after, so 1048560 sevens
    // make exactly 1048576 bytes.
    const std::string oneMiB = R"({"Happiness":")" + std::string(kMiB - 16, '7') + "\"}";
    // Guards the 16 above: if the key or the quoting changes, the test stops here instead of
    // quietly probing some other length.
    ASSERT_EQ(oneMiB.size(), kMiB);
    // The limit is tried from both sides: oneMiB has exactly the allowed length, and the run of
    // blanks is one byte longer. Good requests between the long lines show that reading resumes at
    // the right place after a skip.
    const ProgramRun run =
        RunCalc({"--jsonl"}, good + longHappiness + "\n" + good + oneMiB + "\n" +
                                 std::string(kMiB + 1, ' ') + "\n" + good + longHappiness);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], kPikachuVsOnixAnswer);
    EXPECT_EQ(lines[1], tooLong);
    EXPECT_EQ(lines[2], kPikachuVsOnixAnswer);
    // The first 15 characters, {"message":"One, are enough to tell the calculation's message from
    // an error. The limit is therefore inclusive, and the line feed after the text does not count
    // towards it.
    EXPECT_EQ(lines[3].substr(0, 15), R"({"message":"One)") << "a line of exactly 1 MiB is read";
    EXPECT_EQ(lines[4], tooLong);
    EXPECT_EQ(lines[5], kPikachuVsOnixAnswer);
    EXPECT_EQ(lines[6], tooLong) << "a last line without its line break";
    EXPECT_EQ(run.ExitStatus, 1);
}

// Gives the keys in the order they have in the parsed text. That needs ordered_json; the plain
// nlohmann::json sorts its keys by default and would hide a wrong order.
std::vector<std::string> Keys(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// floor(damage x 100 / hp), the results window's percentage.
std::string CellText(long long damage, long long hp) {
    // Integer division in C++ cuts towards zero, which equals the floor only while the result is
    // not negative. hp must not be 0; the calls below pass 703 and -50.
    long long percent = damage * 100 / hp;
    // Steps down by one when there is a remainder and the signs differ. For damage 5 and hp -30,
    // 500 / -30 gives -16 with a remainder, and the floor is -17. An exact quotient stays as it
    // is: 10 and -50 give -20.
    if ((damage * 100) % hp != 0 && ((damage < 0) != (hp < 0))) --percent;
    return std::to_string(damage) + ", " + std::to_string(percent) + "%";
}

TEST(JsonLines, CompletedRunsListTheirFieldsInOrderAndEachLineStartsAfresh) {
    const std::vector<std::string> firstMove = {
        "RBYMinDamage",   "RBYAvgDamage",   "RBYMaxDamage",   "RBYCHMinDamage",
        "RBYCHAvgDamage", "RBYCHMaxDamage", "GSCMinDamage",   "GSCAvgDamage",
        "GSCMaxDamage",   "GSCCHMinDamage", "GSCCHAvgDamage", "GSCCHMaxDamage"};
    std::vector<std::string> bothMoves = firstMove;
    // The second move's fields repeat the first move's names with a "2" behind them, and they
    // follow as a block after all twelve instead of alternating with them.
    for (const std::string& name : firstMove) bothMoves.push_back(name + "2");
    const std::vector<std::string> tail = {"EnemyHP", "AttackPokemon", "DefendPokemon",
                                           "Skill",   "Skill2",        "Texts"};

    const std::string twoMoves =
        R"({"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic",)"
        R"("Skill2":"Body Slam","FillMaxStats":"both"})";
    // Types in the stats that "Max Stat" fills for the request above, except for EnemyHP, which is
    // -50 instead of 703. Damage must come out the same, while the percentages differ and turn
    // negative.
    const std::string oneMove =
        R"({"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic",)"
        R"("Level":"100","Attack":"318","SpecialAttack":"406","SpecialRBY":"406","EnemyHP":-50,)"
        R"("Defense":"108","SpecialDefense":"308","EnemySpecialRBY":"308"})";
    const ProgramRun run = RunCalc({"--jsonl"}, twoMoves + "\n" + oneMove + "\n");
    ASSERT_EQ(run.ExitStatus, 0) << run.Out;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u);

    struct Expected {
        std::vector<std::string> Fields;
        bool MaxStats;
        long long EnemyHP;
    };
    const Expected expected[] = {{bothMoves, true, 703}, {firstMove, false, -50}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(lines[i]);
        const OrderedJson answer = OrderedJson::parse(lines[i]);
        // Rebuilds the full key order: damage fields, then the shared tail, then MaxStats, which
        // is present only when the request asked for a fill.
        std::vector<std::string> keys = expected[i].Fields;
        keys.insert(keys.end(), tail.begin(), tail.end());
        if (expected[i].MaxStats) keys.push_back("MaxStats");
        EXPECT_EQ(Keys(answer), keys);
        EXPECT_EQ(Keys(answer["Texts"]), expected[i].Fields);
        EXPECT_EQ(answer["EnemyHP"], expected[i].EnemyHP);
        for (const std::string& field : expected[i].Fields) {
            // The text is worked out again from the number in the same answer, so no damage values
            // are fixed here. With 703 HP, a damage of 100 must read "100, 14%".
            EXPECT_EQ(answer["Texts"][field],
                      CellText(answer[field].get<long long>(), expected[i].EnemyHP))
                << field;
        }
    }
    const OrderedJson first = OrderedJson::parse(lines[0]);
    EXPECT_EQ(first["Skill2"], "Body Slam");
    // Makes sure that real damage is being compared; with zeros throughout, the equality check
    // further down would prove little.
    EXPECT_GT(first["RBYMaxDamage"].get<int>(), 0);
    // dump() writes without spaces and in stored order, so this also fixes the order of the boxes:
    // the attacker's five, then the defender's five.
    EXPECT_EQ(first["MaxStats"].dump(),
              R"({"Text1":"100","Text2":"415","Text3":"318","Text5":"406","Text12":"406",)"
              R"("Text28":"100","Text30":"703","Text25":"108","Text24":"308","Text21":"308"})");
    // The same stats typed in give the same first-move numbers.
    const OrderedJson second = OrderedJson::parse(lines[1]);
    for (const std::string& field : firstMove) EXPECT_EQ(first[field], second[field]) << field;
    // The request before it set "Body Slam", so an empty Skill2 shows that the second line did not
    // inherit it.
    EXPECT_EQ(second["Skill2"], "");
}

}  // namespace
}  // namespace vantorel::cli::testing
