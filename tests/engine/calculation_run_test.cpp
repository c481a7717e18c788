// SPDX-License-Identifier: MIT
#include "engine/calculation_run.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/messages.h"
#include "run_fixture.h"

namespace vantorel {
namespace {

using testing::MewtwoAgainstChansey;
namespace msg = messages;

// Runs the whole damage calculation, from the texts in BattleInputs to the numbers in
// DamageResults. Most cases take the MewtwoAgainstChansey inputs, change a few boxes and call
// CalculateRecord, which returns a message when it refuses the inputs and nullopt when it has
// written the results. Records filled by Sentinel beforehand show which fields a run left alone.
// FirstMove and SecondMove cut the damage fields into the twelve numbers of each move for
// comparison.
DamageResults Sentinel() {
    DamageResults r;
    // Sets the fields through the member pointers in the table. The value is not 0, because 0 is a
    // real answer for an immune defender and could not be told from a field that was never
    // written.
    for (const DamageField& f : kDamageFields) r.*f.Member = -77;
    r.EnemyHP = 5;
    r.AttackPokemon = "before";
    r.DefendPokemon = "before";
    r.Skill = "before";
    r.Skill2 = "before";
    return r;
}

// Copies entries 0 to 11 of kDamageFields in table order. The expected arrays below are written in
// that order, so reordering the table breaks them.
std::array<std::int32_t, 12> FirstMove(const DamageResults& r) {
    std::array<std::int32_t, 12> numbers{};
    for (std::size_t i = 0; i < 12; ++i) numbers[i] = r.*kDamageFields[i].Member;
    return numbers;
}

std::array<std::int32_t, 12> SecondMove(const DamageResults& r) {
    std::array<std::int32_t, 12> numbers{};
    // The second move's fields follow the first move's in the same order, starting at entry 12.
    // That lets one expected array serve for either move.
    for (std::size_t i = 0; i < 12; ++i) numbers[i] = r.*kDamageFields[12 + i].Member;
    return numbers;
}

// One refused input: change is applied to a valid record, and message is the exact text that must
// come back.
struct ValidationCase {
    const char* name;
    std::function<void(BattleInputs&)> change;
    std::string message;
};

TEST(CalculateDamage, ValidatesInOrderAndChangesNothingOnAMessage) {
    const std::string missing(msg::kRequiredMissing);
    const std::string badHP(msg::kEnemyHPInvalid);
    // Cases with two faults pin the order of the checks: missing boxes before an unusable enemy
    // HP, that HP before the species, Level before Attack, and number ranges before the Flail
    // rule. Numbers are rounded before they are checked: an enemy HP of 0.3 or -0.5 becomes 0 and
    // is refused, and a Level of 16383.5 becomes 16384, one above the limit.
    const ValidationCase cases[] = {
        {"everything empty", [](BattleInputs& in) { in = BattleInputs{}; }, missing},
        {"no Attack", [](BattleInputs& in) { in.Attack = ""; }, missing},
        {"no Special Attack", [](BattleInputs& in) { in.SpecialAttack = ""; }, missing},
        {"no Special - RBY", [](BattleInputs& in) { in.SpecialRBY = ""; }, missing},
        {"no Level", [](BattleInputs& in) { in.Level = ""; }, missing},
        {"no Defense", [](BattleInputs& in) { in.Defense = ""; }, missing},
        {"no Special Defense", [](BattleInputs& in) { in.SpecialDefense = ""; }, missing},
        {"no enemy HP", [](BattleInputs& in) { in.EnemyHP = ""; }, missing},
        {"no enemy Special - RBY", [](BattleInputs& in) { in.EnemySpecialRBY = ""; }, missing},
        {"missing boxes before the species",
         [](BattleInputs& in) { in.Level = ""; in.AttackPokemon = ""; }, missing},
        {"HP 0", [](BattleInputs& in) { in.EnemyHP = "0"; }, badHP},
        {"HP 0.0", [](BattleInputs& in) { in.EnemyHP = "0.0"; }, badHP},
        {"HP letters", [](BattleInputs& in) { in.EnemyHP = "abc"; }, badHP},
        {"HP rounding to 0", [](BattleInputs& in) { in.EnemyHP = "0.3"; }, badHP},
        {"HP -0.5 rounds to 0", [](BattleInputs& in) { in.EnemyHP = "-0.5"; }, badHP},
        {"HP before the species",
         [](BattleInputs& in) { in.EnemyHP = "0"; in.AttackPokemon = ""; }, badHP},
        {"no attacker", [](BattleInputs& in) { in.AttackPokemon = ""; },
         std::string(msg::kNoAttackingPokemon)},
        {"no defender", [](BattleInputs& in) { in.DefendPokemon = ""; },
         std::string(msg::kNoDefendingPokemon)},
        {"no move", [](BattleInputs& in) { in.Skill = ""; in.Skill2 = "Tackle"; },
         std::string(msg::kNoSkill)},
        {"Level above 16383", [](BattleInputs& in) { in.Level = "16383.5"; },
         "Please enter a number from -16384 to 16383 for the attacker's Level."},
        {"Level first among bad numbers",
         [](BattleInputs& in) { in.Level = "-16385"; in.Attack = "40000"; },
         "Please enter a number from -16384 to 16383 for the attacker's Level."},
        {"HP", [](BattleInputs& in) { in.HP = "32767.5"; },
         "Please enter a number from -32768 to 32767 for the attacker's HP."},
        {"Current HP", [](BattleInputs& in) { in.CurrentHP = "-32769"; },
         "Please enter a number from -32768 to 32767 for the attacker's Current HP."},
        {"Attack", [](BattleInputs& in) { in.Attack = "1e5"; },
         "Please enter a number from -32768 to 32767 for the attacker's Attack."},
        {"Special Attack", [](BattleInputs& in) { in.SpecialAttack = "99999"; },
         "Please enter a number from -32768 to 32767 for the attacker's Special Attack."},
        {"Special - RBY", [](BattleInputs& in) { in.SpecialRBY = "-1e400"; },
         "Please enter a number from -32768 to 32767 for the attacker's Special - RBY."},
        {"infinite enemy HP", [](BattleInputs& in) { in.EnemyHP = "1e400"; },
         "Please enter a number from -32768 to 32767 for the defender's HP."},
        {"Defense", [](BattleInputs& in) { in.Defense = "40000"; },
         "Please enter a number from -32768 to 32767 for the defender's Defense."},
        {"Special Defense", [](BattleInputs& in) { in.SpecialDefense = "40000"; },
         "Please enter a number from -32768 to 32767 for the defender's Special Defense."},
        {"enemy Special - RBY", [](BattleInputs& in) { in.EnemySpecialRBY = "40000"; },
         "Please enter a number from -32768 to 32767 for the defender's Special - RBY."},
        {"stage text no spinner writes", [](BattleInputs& in) { in.DefenseStage = "7"; },
         "Please enter a number from -6 to 6 for the defender's Defense Modifier."},
        {"counter outside its spinner", [](BattleInputs& in) { in.Magnitude = "11"; },
         "Please enter a number from 4 to 10 for the Magnitude Strength."},
        {"Happiness", [](BattleInputs& in) { in.Happiness = "32768"; },
         "Please enter a number from -32768 to 32767 for Happiness."},
        {"Rage builds above", [](BattleInputs& in) { in.RageBuilds = "32766.6"; },
         "Please enter a number from -32769 to 32766 for # of Rage builds."},
        {"Rage builds below", [](BattleInputs& in) { in.RageBuilds = "-32770"; },
         "Please enter a number from -32769 to 32766 for # of Rage builds."},
        {"Flail without HP", [](BattleInputs& in) { in.Skill = "Flail"; in.HP = ""; },
         std::string(msg::kFlailWithoutHP)},
        {"Reversal second, HP rounding to 0",
         [](BattleInputs& in) { in.Skill2 = "Reversal"; in.HP = "0.4"; },
         std::string(msg::kFlailWithoutHP)},
        {"Frustration without Happiness", [](BattleInputs& in) { in.Skill2 = "Frustration"; },
         std::string(msg::kFrustrationWithoutHappiness)},
        {"HP range before Flail", [](BattleInputs& in) { in.Skill = "Flail"; in.HP = "1e9"; },
         "Please enter a number from -32768 to 32767 for the attacker's HP."},
        {"damage beyond 32 bits",
         [](BattleInputs& in) {
             // Each of these numbers is within its own range; only the result is too large. 32766
             // Rage builds multiply generation 2 damage by 32767, so whole damage beyond 65538 in
             // size no longer fits 32 bits.
             in.Level = "-16384";
             in.Attack = "999";
             in.Defense = "1";
             in.Skill = "Tackle";
             in.RageBuilds = "32766";
         },
         std::string(msg::kDamageTooLarge)},
    };
    for (const ValidationCase& c : cases) {
        // A fresh record for each case, so that the changes do not add up.
        BattleInputs in = MewtwoAgainstChansey();
        c.change(in);
        DamageResults results = Sentinel();
        // A run that succeeds returns nullopt, which equals no message, so an input accepted by
        // mistake fails here.
        EXPECT_EQ(testing::CalculateRecord(in, results), c.message) << c.name;
        // Compares the whole record, names and enemy HP included: a refused run may not leave even
        // part of its results behind.
        EXPECT_EQ(results, Sentinel()) << c.name;
    }
}

TEST(CalculateDamage, AcceptsTheEdgesOfEachRange) {
    // Values that only just pass. 16383.4 and 32767.4 round down onto their limits. A negative
    // enemy HP is accepted, since only 0 is refused, and Flail needs HP but not Current HP. The
    // Rage limits are those of a 16-bit number less one, because the calculation uses builds + 1:
    // -32769 becomes -32768 and 32766 becomes 32767.
    const std::function<void(BattleInputs&)> edges[] = {
        [](BattleInputs& in) { in.Level = "-16384.5"; },  // to the even neighbour, -16384
        [](BattleInputs& in) { in.Level = "16383.4"; },
        [](BattleInputs& in) { in.HP = "32767.4"; in.Skill = "Flail"; in.CurrentHP = ""; },
        [](BattleInputs& in) { in.EnemyHP = "-5"; },
        [](BattleInputs& in) { in.Happiness = "-32768"; },
        [](BattleInputs& in) { in.RageBuilds = "-32769"; },
        [](BattleInputs& in) { in.RageBuilds = "32766"; },
        [](BattleInputs& in) { in.Repeat = "5"; in.Magnitude = "10"; in.Turn = "3"; },
        [](BattleInputs& in) { in.AttackStage = "-6"; in.SpecialDefenseStage = "6"; },
    };
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        BattleInputs in = MewtwoAgainstChansey();
        edges[i](in);
        DamageResults results;
        // The cases have no names, so a failure gives the index in the list, counted from 0.
        EXPECT_EQ(testing::CalculateRecord(in, results), std::nullopt) << "edge " << i;
    }
}

TEST(CalculateDamage, ThunderboltCannotTouchOnix) {
    // Starts from empty inputs rather than the shared ones, so it also shows which boxes a run can
    // do without: HP, Happiness, the item and the weather stay unset.
    BattleInputs in;
    in.AttackPokemon = "Pikachu";
    in.DefendPokemon = "Onix";
    in.Skill = "Thunderbolt";
    in.Level = "50";
    in.Attack = "75";
    in.SpecialAttack = "70";
    in.SpecialRBY = "70";
    in.EnemyHP = "110";
    in.Defense = "180";
    in.SpecialDefense = "50";
    in.EnemySpecialRBY = "50";
    DamageResults results = Sentinel();
    ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    // Onix is Rock and Ground, and Ground is immune to Electric, which makes the product 0 in both
    // generations. The expected array is twelve zeros, and they must have been written over the
    // -77 of the sentinel.
    EXPECT_EQ(FirstMove(results), (std::array<std::int32_t, 12>{}));
    EXPECT_EQ(SecondMove(results), SecondMove(Sentinel()));  // no second move: kept
    EXPECT_EQ(results.EnemyHP, 110);
    EXPECT_EQ(results.AttackPokemon, "Pikachu");
    EXPECT_EQ(results.DefendPokemon, "Onix");
    EXPECT_EQ(results.Skill, "Thunderbolt");
    // The name of the second move is written even when there is none, unlike its damage fields, so
    // it replaces "before".
    EXPECT_EQ(results.Skill2, "");
}

// One accepted input and the exact numbers of its first move.
struct RunCase {
    const char* name;
    std::function<void(BattleInputs&)> change;
    std::array<std::int32_t, 12> first;
};

TEST(CalculateDamage, BothGenerationsExactly) {
    // The expected numbers come in four groups of three. Within a group the first two are the
    // third times 217/255 and 236/255, rounded down: 153 gives 130 and 141, and 303 gives 257 and
    // 280. A changed rounding step shows up as a difference of one or more here.
    const RunCase cases[] = {
        {"special move with STAB, stats quartered", [](BattleInputs&) {},
         {130, 141, 153, 257, 280, 303, 130, 141, 153, 257, 280, 303}},
        {"Thick Club Marowak, Earthquake on Magneton",
         [](BattleInputs& in) {
             // Boxes not set here keep their values from the shared inputs. The sun is expected to
             // change nothing, since it affects only Fire and Water moves.
             in.AttackPokemon = "Marowak";
             in.DefendPokemon = "Magneton";
             in.Skill = "Earthquake";
             in.Item = "Thick Club";
             in.Weather = "Sunny Day";
             in.Level = "50";
             in.Attack = "200";
             in.AttackStage = "2";
             in.Defense = "150";
             in.EnemyHP = "100";
         },
         {297, 323, 350, 301, 327, 354, 1187, 1291, 1396, 2369, 2576, 2784}},
        {"Light Ball Pikachu, Stadium, Light Screen, badge",
         [](BattleInputs& in) {
             // Gyarados is Water and Flying, so an Electric move counts 2 x 2 = 4, and the highest
             // number of each group is a multiple of four, such as 328 = 4 x 82. Rain leaves
             // Electric moves at 1.
             in.AttackPokemon = "Pikachu";
             in.DefendPokemon = "Gyarados";
             in.Skill = "Thunderbolt";
             in.Item = "Light Ball";
             in.Weather = "Rain Dance";
             in.Mode = GameMode::Stadium;
             in.Level = "50";
             in.SpecialRBY = "300";
             in.SpecialAttack = "300";
             in.EnemySpecialRBY = "200";
             in.SpecialDefense = "200";
             in.SpecialDefenseStage = "-1";
             in.LightScreen = true;
             in.BadgeEffect = true;
             in.Burned = true;
         },
         {279, 303, 328, 367, 399, 432, 554, 603, 652, 1102, 1199, 1296}},
    };
    for (const RunCase& c : cases) {
        BattleInputs in = MewtwoAgainstChansey();
        c.change(in);
        DamageResults results;
        // A refused run ends the test here, because the numbers of an unwritten record would say
        // nothing.
        ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt) << c.name;
        EXPECT_EQ(FirstMove(results), c.first) << c.name;
    }
}

TEST(CalculateDamage, SecondMoveFieldsAreWrittenOnlyWhenASecondMoveIsChosen) {
    BattleInputs in = MewtwoAgainstChansey();
    in.Skill2 = "Ice Beam";
    DamageResults results;
    ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    // The array is used for both slots below: the same move must give the same numbers whether it
    // is chosen first or second.
    const std::array<std::int32_t, 12> iceBeam = {91, 99, 107, 180, 196, 212,
                                                  91, 99, 107, 180, 196, 212};
    EXPECT_EQ(SecondMove(results), iceBeam);
    EXPECT_EQ(results.Skill2, "Ice Beam");

    // The results record is reused on purpose. The next run has no second move and must leave the
    // twelve fields of this one in place, so a reader of the record has to look at Skill2 to know
    // whether they belong to the latest run.
    in.Skill2 = "";
    in.Skill = "Ice Beam";
    ASSERT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    EXPECT_EQ(FirstMove(results), iceBeam);
    EXPECT_EQ(SecondMove(results), iceBeam);  // left from the run that had one
    EXPECT_EQ(results.Skill2, "");
}

TEST(CalculateDamage, RageEffMultipliesEveryGeneration2Move) {
    BattleInputs in = MewtwoAgainstChansey();
    DamageResults plain;
    ASSERT_EQ(testing::CalculateRecord(in, plain), std::nullopt);
    // Two builds mean a factor of 3, since the factor is builds + 1; an empty box leaves the
    // damage unchanged.
    in.RageBuilds = "2";
    DamageResults raged;
    ASSERT_EQ(testing::CalculateRecord(in, raged), std::nullopt);
    // Psychic is special, so the Rage bonus to the Attack multiplier changes nothing in
    // generation 1; generation 2 multiplies by 3 after the other factors.
    EXPECT_EQ(raged.RBYMaxDamage, plain.RBYMaxDamage);
    // Exactly three times holds only because the factor is applied to the finished whole number:
    // 153 becomes 459 and, below, 303 becomes 909. Applied before a rounding step, it could be off
    // by a little.
    EXPECT_EQ(raged.GSCMaxDamage, 3 * plain.GSCMaxDamage);
    EXPECT_EQ(raged.GSCCHMaxDamage, 3 * plain.GSCCHMaxDamage);
}

TEST(CalculateDamage, NamesOutsideTheListsUseTheLookUpDefaults) {
    BattleInputs in = MewtwoAgainstChansey();
    // Only an empty species or move is refused. These texts miss their lists through case, a
    // trailing space or an invalid UTF-8 byte, and the run must still finish without a message.
    in.AttackPokemon = "mewtwo";
    in.DefendPokemon = "Missing";
    in.Skill = "Psychic ";
    in.Skill2 = "\xff";
    in.Item = "Nothing";
    in.Weather = "Hail";
    DamageResults results;
    EXPECT_EQ(testing::CalculateRecord(in, results), std::nullopt);
    // The move's text is handed back as it was entered, trailing space included, not replaced by a
    // name from the list.
    EXPECT_EQ(results.Skill, "Psychic ");
}

}  // namespace
}  // namespace vantorel
