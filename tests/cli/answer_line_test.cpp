// SPDX-License-Identifier: MIT
// The one-line answer called directly, on arbitrary bytes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <random>
#include <string>

#include "cli/json_line.h"

namespace vantorel::cli {
namespace {

// Starting points close to real requests, so that a few edits can still get past the parser. The
// first two are complete and mix numbers with strings for stats; the third is valid JSON with
// escapes, a null character and nested values where plain ones belong.
constexpr const char* kSeeds[] = {
    R"({"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","Skill2":"Body Slam","FillMaxStats":"both","AttackStage":"2","Item":"TwistedSpoon","Weather":"Sunny Day"})",
    R"({"AttackPokemon":"Pikachu","DefendPokemon":"Onix","Skill":"Thunderbolt","Level":50,"Attack":"90","SpecialAttack":90,"SpecialRBY":90,"EnemyHP":"100","Defense":160,"SpecialDefense":45,"EnemySpecialRBY":30,"Reflect":true})",
    R"({"Level":"\u00e9\u0000\ud83d\ude00","HP":[1,{"a":null}],"Burned":false})",
};

// Whatever the bytes, the answer is one JSON object holding an error exactly when the line
// was reported as one, and only a JSON object is ever run.
TEST(AnswerJsonLine, AnyBytesGiveOneValidAnswer) {
    // A fixed seed makes a failing round repeatable. The generator's raw output is reduced with %
    // because its sequence is fixed by the standard, while that of the library's distributions is
    // not.
    std::mt19937 random(20240613);
    // Gives 0 to n - 1. n must not be zero, which would divide by zero.
    const auto pick = [&](std::size_t n) {
        return static_cast<std::size_t>(random() % static_cast<std::uint32_t>(n));
    };
    for (int round = 0; round < 3000; ++round) {
        std::string line = kSeeds[pick(std::size(kSeeds))];
        // Zero to three edits, so some rounds run a seed unchanged and exercise the successful
        // path.
        for (std::size_t edits = pick(4); edits > 0; --edits) {
            // One past the end is a valid position: inserting there appends, and cutting there
            // changes nothing. It also keeps pick's argument at 1 when an earlier cut emptied the
            // line. Only overwriting needs the bounds check below.
            const std::size_t at = pick(line.size() + 1);
            const char byte = static_cast<char>(random() & 0xFF);
            switch (pick(3)) {
                case 0:
                    line.insert(at, 1, byte);
                    break;
                case 1:
                    if (at < line.size()) line[at] = byte;
                    break;
                default:
                    line.resize(at);
            }
        }
        bool hadError = false;
        const std::string answer = AnswerJsonLine(line, hadError);
        SCOPED_TRACE(line);
        // Checked first because parse throws on invalid text, which would end the test without
        // showing the answer.
        ASSERT_TRUE(nlohmann::json::accept(answer)) << answer;
        const nlohmann::json parsed = nlohmann::json::parse(answer);
        ASSERT_TRUE(parsed.is_object());
        EXPECT_EQ(parsed.contains("error"), hadError) << answer;
        if (hadError) {
            EXPECT_EQ(parsed.size(), 1u);
        } else {
            // Only a well-formed request object is run.
            EXPECT_TRUE(nlohmann::json::accept(line) && nlohmann::json::parse(line).is_object());
            EXPECT_TRUE(parsed.contains("message") || parsed.contains("Texts")) << answer;
        }
        // Answers are read line by line, so a raw line break would split one into two.
        EXPECT_EQ(answer.find('\n'), std::string::npos);
    }
}

// One answerer over many lines answers each as a fresh one would: nothing of a line (its
// texts are referred to, not copied) outlives it. Each line is freed before the next.
TEST(AnswerJsonLine, OneAnswererAnswersEachLineAsAFreshOne) {
    std::mt19937 random(20270102);
    JsonLineAnswerer answerer;
    for (int round = 0; round < 600; ++round) {
        auto line = std::make_unique<std::string>(kSeeds[random() % std::size(kSeeds)]);
        // Drop a member or cut the line now and then, so that lines set different fields.
        if (random() % 3 == 0) {
            const std::size_t comma = line->find(',', random() % line->size());
            if (comma != std::string::npos) line->erase(comma, line->find(',', comma + 1) - comma);
        }
        if (random() % 5 == 0) line->resize(random() % line->size());
        bool freshError = false;
        const std::string fresh = AnswerJsonLine(*line, freshError);
        std::string answer;
        EXPECT_EQ(answerer.Answer(*line, answer), !freshError);
        EXPECT_EQ(answer, fresh) << *line;
        line.reset();
    }
}

TEST(AnswerJsonLine, TextsOutsideAsciiAreKeptOrEscaped) {
    struct Case {
        const char* Name;
        std::string Line;
        std::string Expected;
    };
    // Some literals are split after \xa4 because the following "c" is a hex digit and would be
    // read as part of the escape.
    const Case cases[] = {
        {"a species name outside ASCII is quoted as it came",
         "{\"AttackPokemon\":\"Pik\xc3\xa4"
         "chu\"}",
         "{\"error\":\"AttackPokemon: \\\"Pik\xc3\xa4"
         "chu\\\" is not a species (closest: "
         "\\\"Pikachu\\\", \\\"Pichu\\\", \\\"Raichu\\\")\"}"},
        {"control characters are escaped", R"({"Skill":"\u0001\t"})",
         "{\"error\":\"Skill: \\\"\\u0001\\t\\\" is not a move (closest: "},
        {"a long unknown name is cut short", "{\"Skill\":\"" + std::string(200, 'x') + "\"}",
         "{\"error\":\"Skill: \\\"" + std::string(80, 'x') + "...\\\" is not a move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool hadError = false;
        const std::string answer = AnswerJsonLine(c.Line, hadError);
        EXPECT_TRUE(hadError);
        // Compared as a prefix, so a case may leave out the suggestions that follow. The long name
        // shows the cut: 200 characters are quoted as 80 and three dots.
        EXPECT_EQ(answer.substr(0, c.Expected.size()), c.Expected) << answer;
    }
}

}  // namespace
}  // namespace vantorel::cli
