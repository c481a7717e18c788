// SPDX-License-Identifier: MIT
#include "engine/run/calculation_run.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/form/messages.h"
#include "run_fixture.h"

namespace vantorel {
namespace {

using testing::MewtwoAgainstChansey;
namespace msg = messages;

// Fills a record with marker values, so a later comparison shows which fields a run wrote. The
// loop covers the numbers listed in kDamageFields; the enemy's HP and the four names are set by
// hand. Damage of -77 stands out from the zeros an immune defender gives, so a written 0 cannot
// pass for an untouched field.
DamageResults Sentinel() {
    DamageResults r;
    for (const DamageField& f : kDamageFields) r.*f.Member = -77;
    r.EnemyHP = 5;
    r.AttackPokemon = "before";
    r.DefendPokemon = "before";
    r.Skill = "before";
    r.Skill2 = "before";
    return r;
}

// Relies on the order of kDamageFields: its first twelve entries must belong to the first move.
// Reordering that table changes what the expected arrays in these tests mean.
std::array<std::int32_t, 12> FirstMove(const DamageResults& r) {
    std::array<std::int32_t, 12> numbers{};
    for (std::size_t i = 0; i < 12; ++i) numbers[i] = r.*kDamageFields[i].Member;
    return numbers;
}

// Reads entries 12 to 23 of the same table, so the second move's fields must follow the first's in
// the same order. That lets one expected array serve for both moves.
std::array<std::int32_t, 12> SecondMove(const DamageResults& r) {
    std::array<std::int32_t, 12> numbers{};
    for (std::size_t i = 0; i < 12; ++i) numbers[i] = r.*kDamageFields[12 + i].Member;
    return numbers;
}

// One refusal: the change is applied to a form that would otherwise calculate, and the message
// must match to the letter.
struct ValidationCase {
    const char* name;
    std::function<void(BattleInputs&)> change;
    std::string message;
};

// A case with two faults pins the order of the checks, because only the earlier check's message
// may appear. Empty required boxes come before an enemy HP of 0, that before a missing species,
// and the attacker's Level before his Attack. The ranges come before the demands of single moves:
// Flail with an HP of 1e9 gets the range message.
TEST(CalculateDamage, ValidatesInOrderAndChangesNothingOnAMessage) {
    const std::string missing(msg::kRequiredMissing);
    const std::string badHP(msg::kEnemyHPInvalid);
    // The limits apply to the rounded number, and a half goes to the even neighbour: 32767.5
    // becomes 32768 and is refused, while 0.3 and -0.5 become 0 and count as no enemy HP. Letters
    // in that box get the same message as 0. Numbers too large for a double, such as 1e400, get
    // the range message.
    const ValidationCase cases[] = {
        {"everything empty", [](BattleInputs& in) { in = BattleInputs{}; }, missing},
        {"no Attack", [](BattleInputs& in) { in[Field::Attack] = ""; }, missing},
        {"no Special Attack", [](BattleInputs& in) { in[Field::SpecialAttack] = ""; }, missing},
        {"no Special - RBY", [](BattleInputs& in) { in[Field::SpecialRBY] = ""; }, missing},
        {"no Level", [](BattleInputs& in) { in[Field::Level] = ""; }, missing},
        {"no Defense", [](BattleInputs& in) { in[Field::Defense] = ""; }, missing},
        {"no Special Defense", [](BattleInputs& in) { in[Field::SpecialDefense] = ""; }, missing},
        {"no enemy HP", [](BattleInputs& in) { in[Field::EnemyHP] = ""; }, missing},
        {"no enemy Special - RBY", [](BattleInputs& in) { in[Field::EnemySpecialRBY] = ""; }, missing},
        {"missing boxes before the species",
         [](BattleInputs& in) { in[Field::Level] = ""; in[Field::AttackPokemon] = ""; }, missing},
        {"HP 0", [](BattleInputs& in) { in[Field::EnemyHP] = "0"; }, badHP},
        {"HP 0.0", [](BattleInputs& in) { in[Field::EnemyHP] = "0.0"; }, badHP},
        {"HP letters", [](BattleInputs& in) { in[Field::EnemyHP] = "abc"; }, badHP},
        {"HP rounding to 0", [](BattleInputs& in) { in[Field::EnemyHP] = "0.3"; }, badHP},
        {"HP -0.5 rounds to 0", [](BattleInputs& in) { in[Field::EnemyHP] = "-0.5"; }, badHP},
        {"HP before the species",
         [](BattleInputs& in) { in[Field::EnemyHP] = "0"; in[Field::AttackPokemon] = ""; }, badHP},
        {"no attacker", [](BattleInputs& in) { in[Field::AttackPokemon] = ""; },
         std::string(msg::kNoAttackingPokemon)},
        {"no defender", [](BattleInputs& in) { in[Field::DefendPokemon] = ""; },
         std::string(msg::kNoDefendingPokemon)},
        {"no move", [](BattleInputs& in) { in[Field::Skill] = ""; in[Field::Skill2] = "Tackle"; },
         std::string(msg::kNoSkill)},
        {"Level above 16383", [](BattleInputs& in) { in[Field::Level] = "16383.5"; },
         "Please enter a number from -16384 to 16383 for the attacker's Level."},
        {"Level first among bad numbers",
         [](BattleInputs& in) { in[Field::Level] = "-16385"; in[Field::Attack] = "40000"; },
         "Please enter a number from -16384 to 16383 for the attacker's Level."},
        {"HP", [](BattleInputs& in) { in[Field::HP] = "32767.5"; },
         "Please enter a number from -32768 to 32767 for the attacker's HP."},
        {"Current HP", [](BattleInputs& in) { in[Field::CurrentHP] = "-32769"; },
         "Please enter a number from -32768 to 32767 for the attacker's Current HP."},
        {"Attack", [](BattleInputs& in) { in[Field::Attack] = "1e5"; },
         "Please enter a number from -32768 to 32767 for the attacker's Attack."},
        {"Special Attack", [](BattleInputs& in) { in[Field::SpecialAttack] = "99999"; },
         "Please enter a number from -32768 to 32767 for the attacker's Special Attack."},
        {"Special - RBY", [](BattleInputs& in) { in[Field::SpecialRBY] = "-1e400"; },
         "Please enter a number from -32768 to 32767 for the attacker's Special - RBY."},
        {"infinite enemy HP", [](BattleInputs& in) { in[Field::EnemyHP] = "1e400"; },
         "Please enter a number from -32768 to 32767 for the defender's HP."},
        {"Defense", [](BattleInputs& in) { in[Field::Defense] = "40000"; },
         "Please enter a number from -32768 to 32767 for the defender's Defense."},
        {"Special Defense", [](BattleInputs& in) { in[Field::SpecialDefense] = "40000"; },
         "Please enter a number from -32768 to 32767 for the defender's Special Defense."},
        {"enemy Special - RBY", [](BattleInputs& in) { in[Field::EnemySpecialRBY] = "40000"; },
         "Please enter a number from -32768 to 32767 for the defender's Special - RBY."},
        {"stage text no spinner writes", [](BattleInputs& in) { in[Field::DefenseStage] = "7"; },
         "Please enter a number from -6 to 6 for the defender's Defense Modifier."},
        {"counter outside its spinner", [](BattleInputs& in) { in[Field::Magnitude] = "11"; },
         "Please enter a number from 4 to 10 for the Magnitude Strength."},
        {"Happiness", [](BattleInputs& in) { in[Field::Happiness] = "32768"; },
         "Please enter a number from -32768 to 32767 for Happiness."},
        {"Rage builds above", [](BattleInputs& in) { in[Field::RageBuilds] = "32766.6"; },
         "Please enter a number from -32769 to 32766 for # of Rage builds."},
        {"Rage builds below", [](BattleInputs& in) { in[Field::RageBuilds] = "-32770"; },
         "Please enter a number from -32769 to 32766 for # of Rage builds."},
        {"Flail without HP", [](BattleInputs& in) { in[Field::Skill] = "Flail"; in[Field::HP] = ""; },
         std::string(msg::kFlailWithoutHP)},
        {"Reversal second, HP rounding to 0",
         [](BattleInputs& in) { in[Field::Skill2] = "Reversal"; in[Field::HP] = "0.4"; },
         std::string(msg::kFlailWithoutHP)},
        {"Frustration without Happiness", [](BattleInputs& in) { in[Field::Skill2] = "Frustration"; },
         std::string(msg::kFrustrationWithoutHappiness)},
        {"HP range before Flail", [](BattleInputs& in) { in[Field::Skill] = "Flail"; in[Field::HP] = "1e9"; },
         "Please enter a number from -32768 to 32767 for the attacker's HP."},
        {"damage beyond 32 bits",
         [](BattleInputs& in) {
             // Each box is within its own range here, and only the product is too large. The level
             // factor is about 2 x -16384 / 5 + 2 = -6552. With Attack quartered to about 250
             // against 1, and Tackle's power of 35, dividing by 50 leaves about -1.15 million.
             // Generation 2 then multiplies by builds + 1 = 32767, giving roughly -37.6 billion,
             // far below the 32-bit minimum of about -2.1 billion.
             in[Field::Level] = "-16384";
             in[Field::Attack] = "999";
             in[Field::Defense] = "1";
             in[Field::Skill] = "Tackle";
             in[Field::RageBuilds] = "32766";
         },
         std::string(msg::kDamageTooLarge)},
    };
    for (const ValidationCase& c : cases) {
        // Starts afresh for each case, since changes left over from an earlier one could trigger a
        // different message.
        BattleInputs in = MewtwoAgainstChansey();
        c.change(in);
        DamageResults results = Sentinel();
        // A successful run returns no message, which also compares unequal to the expected text,
        // so a case that is wrongly accepted fails here.
        EXPECT_EQ(testing::CalculateRecord(in, results), c.message) << c.name;
        // Compares the whole record, so a refusal that comes late, such as the one for too much
        // damage, must not leave half a result behind.
        EXPECT_EQ(results, Sentinel()) << c.name;
    }
}

// The counterpart of the refusals: values that round onto a limit must pass. Only acceptance is
// checked, not the damage.
TEST(CalculateDamage, AcceptsTheEdgesOfEachRange) {
    // The limits leave room for later arithmetic in 16 bits: twice a Level of -16384 is -32768,
    // and 32766 Rage builds + 1 is 32767. A negative enemy HP is accepted, as only 0 is refused.
    // Flail needs the HP box but runs with Current HP empty.
    const std::function<void(BattleInputs&)> edges[] = {
        [](BattleInputs& in) { in[Field::Level] = "-16384.5"; },  // to the even neighbour, -16384
        [](BattleInputs& in) { in[Field::Level] = "16383.4"; },
        [](BattleInputs& in) { in[Field::HP] = "32767.4"; in[Field::Skill] = "Flail"; in[Field::CurrentHP] = ""; },
        [](BattleInputs& in) { in[Field::EnemyHP] = "-5"; },
        [](BattleInputs& in) { in[Field::Happiness] = "-32768"; },
        [](BattleInputs& in) { in[Field::RageBuilds] = "-32769"; },
        [](BattleInputs& in) { in[Field::RageBuilds] = "32766"; },
        [](BattleInputs& in) { in[Field::Repeat] = "5"; in[Field::Magnitude] = "10"; in[Field::Turn] = "3"; },
        [](BattleInputs& in) { in[Field::AttackStage] = "-6"; in[Field::SpecialDefenseStage] = "6"; },
    };
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        BattleInputs in = MewtwoAgainstChansey();
        edges[i](in);
        DamageResults results;
        // The edges carry no names, so the index is what identifies a failing one.
        EXPECT_EQ(testing::CalculateRecord(in, results), std::nullopt) << "edge " << i;
    }
}

TEST(CalculateDamage, ThunderboltCannotTouchOnix) {
    // Built from an empty form instead of the shared fixture, which shows that HP, Current HP,
    // Happiness and the counters may stay empty for an ordinary move.
    BattleInputs in;
    in[Field::AttackPokemon] = "Pikachu";
    in[Field::DefendPokemon] = "Onix";
    in[Field::Skill] = "Thunderbolt";
    in[Field::Level] = "50";
    in[Field::Attack] = "75";
    in[Field::SpecialAttack] = "70";
    in[Field::SpecialRBY] = "70";
    in[Field::EnemyHP] = "110";
    in[Field::Defense] = "180";
    in[Field::SpecialDefense] = "50";
    in[Field::EnemySpecialRBY] = "50";
    DamageResults results = Sentinel();
    ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    // Onix is part Ground, which Electric moves cannot affect. The zeros must replace the -77
    // markers, and the + 2 of the damage formula must not survive the immunity.
    EXPECT_EQ(FirstMove(results), (std::array<std::int32_t, 12>{}));
    EXPECT_EQ(SecondMove(results), SecondMove(Sentinel()));  // no second move: kept
    EXPECT_EQ(results.EnemyHP, 110);
    EXPECT_EQ(results.AttackPokemon, "Pikachu");
    EXPECT_EQ(results.DefendPokemon, "Onix");
    EXPECT_EQ(results.Skill, "Thunderbolt");
    // The name is written even without a second move, while that move's numbers are kept. An empty
    // Skill2 is therefore the sign that those numbers do not belong to this run.
    EXPECT_EQ(results.Skill2, "");
}

struct RunCase {
    const char* name;
    std::function<void(BattleInputs&)> change;
    // Generation 1's minimum, average and maximum, the same three on a critical hit, then
    // generation 2's six in the same order.
    std::array<std::int32_t, 12> first;
};

TEST(CalculateDamage, BothGenerationsExactly) {
    // The unchanged fixture, traced: 406 and 308 are quartered to (102, 77). 42 x 102 x 90 / 77 ->
    // 5007, / 50 -> 100, + 2, x 1.5 STAB -> 153. The critical hit doubles before the + 2: 202 x
    // 1.5 -> 303. The random factor 217 / 255 turns 153 into the minimum of 130.
    const RunCase cases[] = {
        {"special move with STAB, stats quartered", [](BattleInputs&) {},
         {130, 141, 153, 257, 280, 303, 130, 141, 153, 257, 280, 303}},
        {"Thick Club Marowak, Earthquake on Magneton",
         [](BattleInputs& in) {
             // Stage 2 makes Attack 400, so the pair is scaled to (100, 38). Generation 1: 22 x
             // 100 x 100 / 38 -> 5789, / 50 -> 115, + 2, x 1.5 -> 175, x 2 against Electric ->
             // 350. In generation 2 Thick Club doubles the 100: 11578 -> 231, + 2, x 1.5 -> 349,
             // and x 4 because Magneton is also Steel -> 1396.
             in[Field::AttackPokemon] = "Marowak";
             in[Field::DefendPokemon] = "Magneton";
             in[Field::Skill] = "Earthquake";
             in[Field::Item] = "Thick Club";
             in[Field::Weather] = "Sunny Day";
             in[Field::Level] = "50";
             in[Field::Attack] = "200";
             in[Field::AttackStage] = "2";
             in[Field::Defense] = "150";
             in[Field::EnemyHP] = "100";
         },
         {297, 323, 350, 301, 327, 354, 1187, 1291, 1396, 2369, 2576, 2784}},
        {"Light Ball Pikachu, Stadium, Light Screen, badge",
         [](BattleInputs& in) {
             // Generation 2's maximum, traced: Special Defense 200 at stage -1 is 133. Scaling,
             // Light Ball and Light Screen lead to (150, 66). 22 x 150 x 95 / 66 -> 4750, / 50 ->
             // 95, + 2 = 97, x 1.5 STAB -> 145, x 1.125 badge -> 163, x 4 against Water and Flying
             // -> 652. The burn does not matter, since Thunderbolt is special.
             in[Field::AttackPokemon] = "Pikachu";
             in[Field::DefendPokemon] = "Gyarados";
             in[Field::Skill] = "Thunderbolt";
             in[Field::Item] = "Light Ball";
             in[Field::Weather] = "Rain Dance";
             in.Mode = GameMode::Stadium;
             in[Field::Level] = "50";
             in[Field::SpecialRBY] = "300";
             in[Field::SpecialAttack] = "300";
             in[Field::EnemySpecialRBY] = "200";
             in[Field::SpecialDefense] = "200";
             in[Field::SpecialDefenseStage] = "-1";
             in.SetTicked(Field::LightScreen, true);
             in.SetTicked(Field::BadgeEffect, true);
             in.SetTicked(Field::Burned, true);
         },
         {279, 303, 328, 367, 399, 432, 554, 603, 652, 1102, 1199, 1296}},
    };
    for (const RunCase& c : cases) {
        BattleInputs in = MewtwoAgainstChansey();
        c.change(in);
        DamageResults results;
        // Stops at a refusal, because the record would then hold nothing worth comparing.
        ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt) << c.name;
        EXPECT_EQ(FirstMove(results), c.first) << c.name;
    }
}

TEST(CalculateDamage, SecondMoveFieldsAreWrittenOnlyWhenASecondMoveIsChosen) {
    BattleInputs in = MewtwoAgainstChansey();
    in[Field::Skill2] = "Ice Beam";
    DamageResults results;
    ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    // Ice Beam gets no STAB from Mewtwo: 42 x 102 x 95 / 77 -> 5285, / 50 -> 105, + 2 = 107, and
    // 105 x 2 + 2 = 212 on a critical hit.
    const std::array<std::int32_t, 12> iceBeam = {91, 99, 107, 180, 196, 212,
                                                  91, 99, 107, 180, 196, 212};
    EXPECT_EQ(SecondMove(results), iceBeam);
    EXPECT_EQ(results.Skill2, "Ice Beam");

    // The same record goes into the second run on purpose, so what the first run wrote is still
    // there to be kept or overwritten. Moving Ice Beam to the first slot must also give identical
    // numbers, as the slot has no effect on damage.
    in[Field::Skill2] = "";
    in[Field::Skill] = "Ice Beam";
    ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    EXPECT_EQ(FirstMove(results), iceBeam);
    EXPECT_EQ(SecondMove(results), iceBeam);  // left from the run that had one
    EXPECT_EQ(results.Skill2, "");
}

TEST(CalculateDamage, RageEffMultipliesEveryGeneration2Move) {
    BattleInputs in = MewtwoAgainstChansey();
    DamageResults plain;
    ASSERT_EQ(testing::CalculateRecord(in, plain), std::nullopt);
    in[Field::RageBuilds] = "2";
    DamageResults raged;
    ASSERT_EQ(testing::CalculateRecord(in, raged), std::nullopt);
    // Psychic is special, so the Rage bonus to the Attack multiplier changes nothing in
    // generation 1; generation 2 multiplies by 3 after the other factors.
    EXPECT_EQ(raged.RBYMaxDamage, plain.RBYMaxDamage);
    // Exact equality holds because the factor, builds + 1, is applied to the finished whole
    // number: 153 becomes 459. Multiplying before an earlier rounding step could give a slightly
    // different result.
    EXPECT_EQ(raged.GSCMaxDamage, 3 * plain.GSCMaxDamage);
    EXPECT_EQ(raged.GSCCHMaxDamage, 3 * plain.GSCCHMaxDamage);
}

// An empty species or move is refused, but an unknown one is not. The test asks only that the run
// completes and fixes no damage numbers for such names.
TEST(CalculateDamage, NamesOutsideTheListsUseTheLookUpDefaults) {
    BattleInputs in = MewtwoAgainstChansey();
    in[Field::AttackPokemon] = "mewtwo";
    in[Field::DefendPokemon] = "Missing";
    in[Field::Skill] = "Psychic ";
    // A lone 0xff byte is not valid UTF-8 and is negative where char is signed, so a look-up must
    // not use it directly as an index.
    in[Field::Skill2] = "\xff";
    in[Field::Item] = "Nothing";
    in[Field::Weather] = "Hail";
    DamageResults results;
    EXPECT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    // The trailing space survives: the record repeats the box's text as typed, not a trimmed or
    // matched name.
    EXPECT_EQ(results.Skill, "Psychic ");
}

}  // namespace
}  // namespace vantorel
