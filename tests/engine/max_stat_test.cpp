// SPDX-License-Identifier: MIT
#include "engine/form/max_stat.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "engine/form/messages.h"

namespace vantorel {
namespace {

// The refusal's message, as the window shows it.
std::optional<std::string> MessageOf(const MaxStatOutcome& outcome) {
    // Success gives no message, so comparing it with an expected refusal text fails as it should.
    if (!outcome.Refusal) return std::nullopt;
    return RefusalMessage(*outcome.Refusal);
}

using Stats = std::array<std::string, 4>;

// One call and what it should write. The side matters as well as the species: Mewtwo's middle two
// stats are 318 and 406 when attacking, but 278 and 278 when defending.
struct FillCase {
    Side side;
    const char* Species;
    const char* LevelText;
    // Differs from LevelText only where that is empty, which stands for level 100.
    const char* WrittenLevel;
    Stats StatTexts;
};

// Divisions round down, also below zero: Bulbasaur's attack at level -10 is 191 x -10 / 100 =
// -19.1, so -20, and + 5 gives -15. Chikorita's last stat is 98, the same as for base 0, as
// generation 1 lacks it. Results may pass 16 bits, as at level 32767.
TEST(MaxStatTest, FillsTheSidesFourStats) {
    const FillCase cases[] = {
        {Side::Attacker, "Mewtwo", "", "100", {"415", "318", "406", "406"}},
        {Side::Defender, "Mewtwo", "100", "100", {"415", "278", "278", "406"}},
        {Side::Defender, "Chansey", "100", "100", {"703", "108", "308", "308"}},
        {Side::Defender, "Chansey", "5", "5", {"44", "10", "20", "20"}},
        {Side::Attacker, "Mewtwo", "1", "1", {"14", "8", "9", "9"}},
        {Side::Attacker, "Chikorita", "100", "100", {"293", "196", "196", "98"}},
        {Side::Attacker, "Chikorita", "50", "50", {"151", "100", "100", "51"}},
        {Side::Attacker, "Chansey", "0", "0", {"10", "5", "5", "5"}},
        {Side::Attacker, "Bulbasaur", "-10", "-10", {"-19", "-15", "-18", "-18"}},
        // Not from the window, but from scripts: base 0 in every column.
        {Side::Defender, "Missingno", "100", "100", {"203", "98", "98", "98"}},
        {Side::Attacker, "Mewtwo", "32767", "32767", {"133043", "102893", "131728", "131728"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Species << " at \"" << c.LevelText << '"');
        const MaxStatOutcome outcome = MaxStat(c.side, c.Species, c.LevelText);
        // The message is built only when the assertion fails, so an empty Refusal is never
        // dereferenced.
        ASSERT_FALSE(outcome.Refusal) << RefusalMessage(*outcome.Refusal);
        EXPECT_EQ(outcome.Fill.LevelText, c.WrittenLevel);
        EXPECT_EQ(outcome.Fill.StatTexts, c.StatTexts);
    }
}

// Each text reads as the given plain level and is written back unchanged.
TEST(MaxStatTest, ReadsLevelTextsAsRoundedNumbers) {
    // Smaller than any double above zero, yet still a well-formed number, so it reads as level 0
    // and is not refused.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    // Halves go to the even neighbour: 50.5 gives 50, 51.5 gives 52 and -2.5 gives -2. Spaces
    // around the number, a plus sign and leading zeros are accepted.
    const std::pair<std::string, const char*> cases[] = {
        {"50.5", "50"},   {"51.5", "52"}, {"+50", "50"},        {"  50  ", "50"},
        {" -10 ", "-10"}, {"050", "50"},  {"1.5", "2"},         {"-2.5", "-2"},
        {"-0.4", "0"},    {"0.5", "0"},   {"32767.4", "32767"}, {"-32768.5", "-32768"},
        {"+7.25", "7"},   {tiny, "0"},    {"-" + tiny, "0"},
    };
    for (const auto& [text, level] : cases) {
        SCOPED_TRACE(text);
        const MaxStatOutcome outcome = MaxStat(Side::Attacker, "Mewtwo", text);
        ASSERT_FALSE(outcome.Refusal) << RefusalMessage(*outcome.Refusal);
        EXPECT_EQ(outcome.Fill.LevelText, text);
        EXPECT_EQ(outcome.Fill.StatTexts, MaxStat(Side::Attacker, "Mewtwo", level).Fill.StatTexts);
    }
}

// Stricter than ReadLenient, which would read "12abc" as 12 and "1e2" as 100. A point needs digits
// on both sides, and tabs and line ends are refused even at the edges. The empty text is absent
// here because it means level 100.
TEST(MaxStatTest, RefusesTextsThatAreNotNumbers) {
    const char* cases[] = {"abc",  "5.",  ".5",   "1e2",      "1,000", "12abc",
                           " \t5", "\t5", "5\t",  "+-5",      "-+5",   "+",
                           "-",    " ",   "1 2",  "5 .5",     "- 5",   "0x10",
                           "inf",  "nan", "5..5", "\xd9\xa5", "5\n",   "\xef\xbc\x95"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageOf(MaxStat(Side::Attacker, "Mewtwo", text)), messages::kLevelNotNumber);
        EXPECT_EQ(MessageOf(MaxStat(Side::Defender, "Mewtwo", text)), messages::kEnemyLevelNotNumber);
    }
}

// The range applies after rounding: 32767.5 becomes 32768 and is refused, while 32767.4 still
// fits. Numbers too long for a double are out of range too, not malformed.
TEST(MaxStatTest, RefusesLevelsOutsideSixteenBits) {
    const std::string cases[] = {"32768",
                                 "-32769",
                                 "32767.5",
                                 "-32768.6",
                                 "99999999999999999999",
                                 "1" + std::string(400, '0'),
                                 "-1" + std::string(400, '0')};
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageOf(MaxStat(Side::Attacker, "Mewtwo", text)), messages::kLevelOutOfRange);
        EXPECT_EQ(MessageOf(MaxStat(Side::Defender, "Mewtwo", text)), messages::kEnemyLevelOutOfRange);
    }
}

// "abc" and "99999" would each be refused for the level, so the species must be checked before the
// level is read.
TEST(MaxStatTest, MissingSpeciesComesFirst) {
    for (const char* level : {"", "abc", "50", "99999"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(MessageOf(MaxStat(Side::Attacker, "", level)), messages::kNoAttackingPokemon);
        EXPECT_EQ(MessageOf(MaxStat(Side::Defender, "", level)), messages::kNoDefendingPokemon);
    }
}

}  // namespace
}  // namespace vantorel
