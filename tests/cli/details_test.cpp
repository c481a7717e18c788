// SPDX-License-Identifier: MIT
// "Details": every roll and the knock-out chances, in the JSON answer and under the table.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_program.h"

namespace vantorel::cli::testing {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Runs the calculator on fixed match-ups and compares its output with worked-out numbers. The
// first two tests send the request below as JSON lines, one as it stands and one in altered
// copies. The last test uses command-line options and compares the added text character for
// character. No state passes between tests, but the second edits this request by searching for
// exact pieces of its text, so a change in spelling or spacing here must be made there too.
constexpr const char* kMewtwoAgainstChansey =
    R"({"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic",)"
    R"("Skill2":"Ice Beam","FillMaxStats":"both","Details":true})";

// Returns the names in the order they stand in the answer, because ordered_json keeps insertion
// order. With plain nlohmann::json they would come back sorted, and the order checks below would
// mean nothing.
std::vector<std::string> Keys(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(Details, JsonAnswerHoldsRollsChancesAndLines) {
    const ProgramRun run = RunCalc({"--jsonl"}, std::string(kMewtwoAgainstChansey) + "\n");
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const OrderedJson answer = OrderedJson::parse(Lines(run.Out).at(0));
    // Must stop the test on failure: `answer` is const, and operator[] on a const object requires
    // the key to exist.
    ASSERT_EQ(Keys(answer).back(), "Details");
    const OrderedJson& details = answer["Details"];
    EXPECT_EQ(Keys(details), (std::vector<std::string>{"Moves", "Lines"}));
    ASSERT_EQ(details["Moves"].size(), 2u);

    const OrderedJson& psychic = details["Moves"][0];
    EXPECT_EQ(Keys(psychic), (std::vector<std::string>{"Skill", "RBY", "GSC"}));
    EXPECT_EQ(psychic["Skill"], "Psychic");
    const OrderedJson& rby = psychic["RBY"];
    EXPECT_EQ(Keys(rby), (std::vector<std::string>{"EndOfTurn", "CriticalChance", "HitChance",
                                                   "Normal", "Critical", "KOWithCriticals",
                                                   "KOWithCriticalsAndMisses"}));
    // With no end-of-turn effects the key stays, holding an empty array.
    EXPECT_EQ(rby["EndOfTurn"], OrderedJson::array());
    // Generation 1's 1/256 miss; generation 2's 255 always hits.
    EXPECT_EQ(rby["HitChance"], OrderedJson::parse(R"({"Numerator":255,"Denominator":256})"));
    EXPECT_EQ(psychic["GSC"]["HitChance"], OrderedJson::parse(R"({"Numerator":256,"Denominator":256})"));
    // A move that hits 256 times in 256 has no misses to count, so the separate chances with
    // misses are left out.
    EXPECT_FALSE(psychic["GSC"].contains("KOWithCriticalsAndMisses"));
    EXPECT_EQ(rby["KOWithCriticalsAndMisses"]["FirstHits"], 3);
    EXPECT_EQ(rby["CriticalChance"], OrderedJson::parse(R"({"Numerator":65,"Denominator":256})"));
    EXPECT_EQ(psychic["GSC"]["CriticalChance"]["Numerator"], 17);

    const OrderedJson& normal = rby["Normal"];
    EXPECT_EQ(Keys(normal), (std::vector<std::string>{"Rolls", "KO", "Line"}));
    // One roll for each random factor from 217 to 255, so index i belongs to factor 217 + i. Index
    // 19 is factor 236, the middle roll: the "Avg" damage is that roll, not a mean of all 39.
    ASSERT_EQ(normal["Rolls"].size(), 39u);
    EXPECT_EQ(normal["Rolls"][0], answer["RBYMinDamage"]);
    EXPECT_EQ(normal["Rolls"][19], answer["RBYAvgDamage"]);
    EXPECT_EQ(normal["Rolls"][38], answer["RBYMaxDamage"]);
    EXPECT_EQ(details["Moves"][1]["GSC"]["Critical"]["Rolls"][38], answer["GSCCHMaxDamage2"]);

    // Four hits reach at most 4 x 21.7 = 86.8% of the HP, five reach 92 to 108.5%, and six at
    // least 110.4%: hence a chance at 5 and a guarantee at 6. The denominators are 39^5 and 39^6,
    // with the fractions left unreduced. They are strings because such counts can outgrow a
    // double's exact whole numbers, as (39 x 256)^4 does.
    EXPECT_EQ(normal["KO"], OrderedJson::parse(R"({
        "Kind": "chances", "Headline": "58.9% chance to 5HKO",
        "Text": "58.9% chance to 5HKO, guaranteed 6HKO", "FirstHits": 5, "GuaranteedHits": 6,
        "Chances": [
          {"Hits": 5, "Numerator": "53165706", "Denominator": "90224199",
           "Chance": 0.589262155710576, "Text": "58.9%"},
          {"Hits": 6, "Numerator": "3518743761", "Denominator": "3518743761",
           "Chance": 1.0, "Text": "100.0%"}]})"));
    // The fraction is 0.08454..., which the line below shows as 8.4%, so percentages are cut off,
    // not rounded to nearest. Three criticals in a row, (65/256)^3, give only 1.6%; the rest comes
    // from mixes of critical and normal hits.
    const OrderedJson& withCriticals = rby["KOWithCriticals"]["Chances"][0];
    EXPECT_EQ(withCriticals["Hits"], 3);
    EXPECT_EQ(withCriticals["Numerator"], "84144166275");
    EXPECT_EQ(withCriticals["Denominator"], "995207675904");  // (39 x 256)^3
    EXPECT_EQ(rby["Critical"]["KO"]["Headline"], "guaranteed 3HKO");

    // Two moves, two generations, normal and critical: 2 x 2 x 2 lines. The move changes slowest
    // and the critical hit fastest, so 0 is the first move's normal RBY line and 7 the second
    // move's critical GSC line.
    ASSERT_EQ(details["Lines"].size(), 8u);
    EXPECT_EQ(details["Lines"][0],
              "RBY: Mewtwo Psychic vs. Chansey: 130-153 (18.4 - 21.7%) -- 58.9% chance to 5HKO; "
              "8.4% chance to 3HKO with critical hits");
    EXPECT_EQ(details["Lines"][0], normal["Line"]);
    EXPECT_EQ(details["Lines"][7], details["Moves"][1]["GSC"]["Critical"]["Line"]);
}

TEST(Details, OnlyWhenAskedAndOnlyForACompletedRun) {
    std::string request = kMewtwoAgainstChansey;
    // Edits a fresh copy each time, so the changes don't add up. `from` must occur in the request:
    // otherwise find gives npos and replace throws.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string changed = request;
        changed.replace(changed.find(from), from.size(), to);
        return changed + "\n";
    };
    // In order: details declined, the key absent (its comma goes too, to keep the JSON valid), no
    // move chosen, and a value of the wrong type.
    const ProgramRun run =
        RunCalc({"--jsonl"}, with(R"("Details":true)", R"("Details":false)") +
                                 with(R"(,"Details":true)", "") +
                                 with(R"("Skill":"Psychic")", R"("Skill":"")") +
                                 with(R"("Details":true)", R"("Details":"yes")"));
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 4u) << run.Out;
    EXPECT_FALSE(OrderedJson::parse(lines[0]).contains("Details"));
    EXPECT_FALSE(OrderedJson::parse(lines[1]).contains("Details"));
    // This request still asks for details, but the run ends in a message, so none are given.
    EXPECT_EQ(Keys(OrderedJson::parse(lines[2])),
              (std::vector<std::string>{"message", "MaxStats"}));
    EXPECT_EQ(OrderedJson::parse(lines[3]),
              OrderedJson::parse(R"({"error":"Details: expected true or false, got a string"})"))
        << lines[3];
}

TEST(Details, OptionsPrintRollsAndLinesUnderTheTable) {
    const std::vector<std::string> pikachu = {
        "--attacker",      "Pikachu",     "--defender",        "Onix",
        "--move",          "Thunderbolt", "--level",           "50",
        "--attack",        "90",          "--special-attack",  "90",
        "--special",       "90",          "--enemy-hp",        "100",
        "--defense",       "160",         "--special-defense", "45",
        "--enemy-special", "30",          "--move2",           "Body Slam"};
    std::vector<std::string> arguments = pikachu;
    arguments.insert(arguments.end(), {"--details", "--rolls"});
    const ProgramRun run = RunCalc(arguments);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::string table = RunCalc(pikachu).Out;
    // The options may only add text after the table. Stopping here also keeps the later substr
    // from starting past the end of a shorter output.
    ASSERT_EQ(run.Out.substr(0, table.size()), table);
    // Electric moves don't affect Onix, a Ground type, yet all 39 rolls are still listed.
    const std::string zeros =
        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n";
    // Each roll is 11 x factor / 255, rounded down: factor 231 gives 9, 232 gives 10, and only 255
    // gives 11.
    const std::string bodySlam =
        "9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, "
        "10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 11\n";
    // The same with 22 in place of 11: 220 gives 18, 221 gives 19, and only 255 gives 22.
    const std::string bodySlamCritical =
        "18, 18, 18, 18, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 20, 20, 20, 20, 20, 20, 20, "
        "20, 20, 20, 20, 20, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 22\n";
    // With 100 HP, nine normal hits reach at most 99, so ten is the first possible count. A
    // knock-out in five needs five criticals, since four and a normal hit also stop at 4 x 22 + 11
    // = 99; hence the tiny chance.
    EXPECT_EQ(
        run.Out.substr(table.size()),
        "\nRolls (random factor 217 to 255):\n"
        "RBY Thunderbolt: " +
            zeros + "RBY CH Thunderbolt: " + zeros + "GSC Thunderbolt: " + zeros +
            "GSC CH Thunderbolt: " + zeros + "RBY Body Slam: " + bodySlam +
            "RBY CH Body Slam: " + bodySlamCritical + "GSC Body Slam: " + bodySlam +
            "GSC CH Body Slam: " + bodySlamCritical +
            "\n"
            "RBY: Lv. 50 Pikachu Thunderbolt vs. Onix: 0-0 (0.0 - 0.0%) -- does no damage\n"
            "RBY: Lv. 50 Pikachu Thunderbolt vs. Onix on a critical hit: 0-0 (0.0 - 0.0%) -- does no "
            "damage\n"
            "GSC: Lv. 50 Pikachu Thunderbolt vs. Onix: 0-0 (0.0 - 0.0%) -- does no damage\n"
            "GSC: Lv. 50 Pikachu Thunderbolt vs. Onix on a critical hit: 0-0 (0.0 - 0.0%) -- does no "
            "damage\n"
            "RBY: Lv. 50 Pikachu Body Slam vs. Onix: 9-11 (9.0 - 11.0%) -- 2.9% chance to 10HKO; "
            "< 0.1% chance to 5HKO with critical hits\n"
            "RBY: Lv. 50 Pikachu Body Slam vs. Onix on a critical hit: 18-22 (18.0 - 22.0%) -- 45.7% "
            "chance to 5HKO\n"
            "GSC: Lv. 50 Pikachu Body Slam vs. Onix: 9-11 (9.0 - 11.0%) -- 2.9% chance to 10HKO; "
            "< 0.1% chance to 5HKO with critical hits\n"
            "GSC: Lv. 50 Pikachu Body Slam vs. Onix on a critical hit: 18-22 (18.0 - 22.0%) -- 45.7% "
            "chance to 5HKO\n");

    arguments = pikachu;
    arguments.push_back("--details");
    const ProgramRun linesOnly = RunCalc(arguments);
    EXPECT_EQ(linesOnly.Out.find("Rolls"), std::string::npos);
    // A blank line parts the table from the lines even when no rolls stand between them.
    EXPECT_NE(linesOnly.Out.find("\n\nRBY: Lv. 50 Pikachu Thunderbolt vs. Onix: "), std::string::npos);
    // The option for printed rolls is refused alongside JSON lines, where "Details" in the request
    // brings them.
    EXPECT_EQ(RunCalc({"--jsonl", "--rolls"}).ExitStatus, 2);
}

}  // namespace
}  // namespace vantorel::cli::testing
