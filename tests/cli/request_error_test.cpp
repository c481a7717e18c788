// SPDX-License-Identifier: MIT
#include "vantorel/setup/request_error.h"

#include <gtest/gtest.h>

#include <string>

#include "vantorel/setup/calc_request.h"

namespace vantorel::cli {
namespace {

// Checks the wording of refused request keys, and that a request keeps the refusal as typed data
// beside its text. A table pairs typed errors with the exact sentence expected, then a live
// request is made to fail so that its stored error can be worded again. This helper marks the
// listed keys as given by option, and a key left out keeps its JSON name. One message can
// therefore mix the two, as in "Against excludes --attackers".
KeyNaming AsOptions(std::initializer_list<InputKey> keys) {
    KeyNaming naming;
    for (const InputKey key : keys) naming.AsOption[static_cast<std::size_t>(key)] = true;
    return naming;
}

// Each kind's message, its keys named by their JSON names and as options.
TEST(RequestError, EachKindNamesItsKeysAsTheyWereGiven) {
    using enum RequestErrorKind;
    const InputKey level = KeyOf(Field::Level);
    const InputKey hp = KeyOf(Field::HP);
    const InputKey reflect = KeyOf(Field::Reflect);
    const struct {
        // The braces fill the kind, the key, a text, a second key, the side and the file problem
        // in that order, so a row that needs a late member writes {} for those before it.
        RequestError Error;
        // Naming is decided key by key. With only kDefenderSet marked, the message starts with
        // "DefenderItem" but ends with "--defender-set".
        KeyNaming Naming;
        std::string Message;
    } cases[] = {
        {{UnknownKey, {}, "Atack"},
         {},
         "unknown key \"Atack\" (closest: \"Attack\", \"Turn\", \"Item\")"},
        {{WrongType, reflect, "a number"}, {}, "Reflect: expected true or false, got a number"},
        {{GivenTwice, level, {}}, {}, "Level: given more than once"},
        {{Value, level, "\"x\" is wrong"}, {}, "Level: \"x\" is wrong"},
        {{Value, level, "\"x\" is wrong"}, AsOptions({level}), "--level: \"x\" is wrong"},
        {{File, kAttackerSet, "set.txt", {}, {}, FileProblem::CannotOpen},
         AsOptions({kAttackerSet}),
         "--attacker-set: cannot read \"set.txt\""},
        {{File, kMatchup, "big", {}, {}, FileProblem::TooLong},
         AsOptions({kMatchup}),
         "--matchup: \"big\" is longer than 1 MiB (1048576 bytes)"},
        {{Excludes, kAgainst, {}, kAttackers}, {}, "Against excludes Attackers"},
        {{Excludes, kAgainst, {}, kAttackers},
         AsOptions({kAttackers}),
         "Against excludes --attackers"},
        {{NeedsTable, kBestOnly, {}}, {}, "BestOnly needs Attackers or AttackersTeam"},
        {{NeedsTable, kBestOnly, {}},
         AsOptions({kBestOnly}),
         "--best-only needs --attackers or --attackers-team"},
        {{MaxStatWritesBox, hp, "both", {}, Side::Attacker},
         {},
         "HP: given, but \"Max Stat\" of the attacker writes this box (FillMaxStats \"both\")"},
        {{MaxStatWritesBox, hp, "attacker", {}, Side::Attacker},
         AsOptions({hp, kFillMaxStats}),
         "--hp: given, but \"Max Stat\" of the attacker writes this box (--max-stats attacker)"},
        {{SetWritesMaxStat, kFillMaxStats, {}, kDefenderSet, Side::Defender},
         {},
         "FillMaxStats: given, but the defender's set writes the boxes of its \"Max Stat\" "
         "(DefenderSet)"},
        {{SetGivesItem, kDefenderItem, {}, kDefenderSet, Side::Defender},
         AsOptions({kDefenderSet}),
         "DefenderItem: given, but the defender's set gives its item (--defender-set)"},
        {{SetWritesBox, level, {}, kAttackerSet, Side::Attacker},
         {},
         "Level: given, but the attacker's set writes this box (AttackerSet)"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    for (const auto& c : cases) EXPECT_EQ(Message(c.Error, c.Naming), c.Message);
}

TEST(RequestError, TheRequestKeepsItsRefusalTyped) {
    CalcRequest request;
    std::string error;
    // The refused call returns false and fills both the caller's string and LastError(), which the
    // next checks compare.
    ASSERT_FALSE(request.SetText(KeyOf(Field::AttackPokemon), "Pikachoo", error));
    EXPECT_EQ(request.LastError().Kind, RequestErrorKind::Value);
    EXPECT_EQ(request.LastError().Key, KeyOf(Field::AttackPokemon));
    // Without a naming argument Message uses the JSON names, which is also how the request words
    // its own string.
    EXPECT_EQ(error, Message(request.LastError()));
    // The stored error can be worded a second time for the command line, where AttackPokemon is
    // called --attacker.
    EXPECT_EQ(Message(request.LastError(), AsOptions({KeyOf(Field::AttackPokemon)})),
              "--attacker: \"Pikachoo\" is not a species (closest: \"Pikachu\", \"Machop\", "
              "\"Pichu\")");

    // The second refusal on the same request must replace the first in LastError(). Level takes a
    // string or a number, so a flag is the wrong type whatever its value.
    ASSERT_FALSE(request.SetFlag(KeyOf(Field::Level), true, error));
    EXPECT_EQ(request.LastError().Kind, RequestErrorKind::WrongType);
    EXPECT_EQ(error, "Level: expected a string or a number, got true");
}

}  // namespace
}  // namespace vantorel::cli
