// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/formulas/damage_class.h"
#include "engine/formulas/generation2_factors.h"
#include "engine/formulas/scale_stat_pair.h"
#include "engine/formulas/stage_multiplier.h"
#include "engine/formulas/stat_pairs.h"
#include "run_fixture.h"

namespace vantorel {
namespace {

using testing::MewtwoAgainstChansey;
using testing::Prepared;

// Below stage 0 the factor is 2 / (2 - n), above it (2 + n) / 2: stage -5 gives 2 / 7 and stage 3
// gives 2.5. The floats are compared exactly, so a change in how they are computed may show in the
// last bit.
TEST(StageMultiplier, FollowsTheStageTable) {
    const float expected[] = {0.25f, 0.2857143f, 0.33333334f, 0.4f, 0.5f, 0.6666667f, 1.0f,
                              1.5f,  2.0f,       2.5f,        3.0f, 3.5f, 4.0f};
    for (int n = kMinStage; n <= kMaxStage; ++n)
        EXPECT_EQ(StageMultiplier(n), expected[n - kMinStage]) << n;
}

// The text must be exactly what std::to_string gives for a stage. "+1", "01" and "-0" are numbers
// to most parsers, but here they give no value, as do blanks and anything beyond 6 either way.
TEST(ParseStage, AcceptsOnlyWhatTheSpinnerWrites) {
    for (int n = kMinStage; n <= kMaxStage; ++n) EXPECT_EQ(ParseStage(std::to_string(n)), n);
    for (const char* text : {"", "7", "-7", "+1", "01", " 1", "1 ", "-0", "1.0", "a", "-"})
        EXPECT_EQ(ParseStage(text), std::nullopt) << '"' << text << '"';
}

// If either number is above 255, both are divided by 4 and rounded, halves to the even neighbour.
// CartGame then keeps the low 8 bits, and a result below 1 becomes 1. So 1998 gives 499.5, then
// 500, then 500 - 256 = 244, while Stadium keeps 500. The minimum also holds for a pair that was
// never quartered, such as 0 and -7.
TEST(ScaleStatPair, QuartersBothWhenEitherIsAbove255) {
    const struct {
        StatPair in;
        GameMode mode;
        StatPair out;
    } cases[] = {
        {{300, 100}, GameMode::CartGame, {75, 25}},
        {{255, 255}, GameMode::CartGame, {255, 255}},
        {{250, 1998}, GameMode::CartGame, {62, 244}},  // 62.5 goes to 62
        {{999, 1998}, GameMode::CartGame, {250, 244}},  // 500 wraps to 244
        {{999, 1998}, GameMode::Stadium, {250, 500}},
        {{256, 2}, GameMode::CartGame, {64, 1}},      // 0.5 rounds to 0, then raised to 1
        {{0, -7}, GameMode::CartGame, {1, 1}},
        {{4000, 10}, GameMode::CartGame, {232, 2}},   // 1000 - 3 x 256
        {{-131072, 300}, GameMode::Stadium, {1, 75}},
    };
    for (const auto& c : cases) {
        const StatPair out = ScaleStatPair(c.in, c.mode);
        EXPECT_EQ(out, c.out) << c.in.Attacking << ", " << c.in.Defending;
    }
}

// Both fixed moves are passed as Typeless, so the name alone must decide. The other seventeen
// types go with the name "x", which matches neither move.
TEST(DamageClass, StruggleAndFutureSightAreFixedOtherwiseTheTypeDecides) {
    EXPECT_EQ(DecideDamageClass("Struggle", Type::Typeless), DamageClass::Physical);
    EXPECT_EQ(DecideDamageClass("Future Sight", Type::Typeless), DamageClass::Special);
    for (Type t : {Type::Normal, Type::Fighting, Type::Flying, Type::Poison, Type::Ground,
                   Type::Rock, Type::Bug, Type::Ghost, Type::Steel})
        EXPECT_EQ(DecideDamageClass("x", t), DamageClass::Physical) << TypeName(t);
    for (Type t : {Type::Fire, Type::Water, Type::Grass, Type::Electric, Type::Psychic, Type::Ice,
                   Type::Dragon, Type::Dark})
        EXPECT_EQ(DecideDamageClass("x", t), DamageClass::Special) << TypeName(t);
}

// Each build of Rage adds 0.5 to the generation-1 multiplier, up to 4: stage -6 with one build
// gives 0.25 + 0.5 = 0.75, and eight builds at stage 0 would give 5 but stop at 4. Negative builds
// subtract, so 4 - 4 x 0.5 = 2. The generation-2 multiplier follows the stage alone.
TEST(BattleContext, RageRaisesOnlyTheGeneration1AttackMultiplier) {
    const struct {
        const char* rage;
        const char* stage;
        float gen1Attack;
        float gen2Attack;
        // The builds plus 1, rounded with halves to even. It has no cap, so eight builds give 9
        // although the multiplier has stopped at 4.
        std::int16_t rageEff;
    } cases[] = {
        {"", "0", 1.0f, 1.0f, 1},     {"1", "-6", 0.75f, 0.25f, 2}, {"8", "0", 4.0f, 1.0f, 9},
        {"2", "0", 2.0f, 1.0f, 3},    {"1.5", "0", 1.75f, 1.0f, 2},  // 2.5 rounds to 2
        {"-4", "6", 2.0f, 4.0f, -3},
    };
    for (const auto& c : cases) {
        BattleInputs in = MewtwoAgainstChansey();
        in[Field::RageBuilds] = c.rage;
        in[Field::AttackStage] = c.stage;
        const Prepared p(in);
        // An empty message means that the inputs were accepted; without that, the values in Battle
        // would say nothing.
        ASSERT_EQ(p.Message, "");
        EXPECT_EQ(p.Battle.Gen1AttackMultiplier, c.gen1Attack) << c.rage;
        EXPECT_EQ(p.Battle.Gen2AttackMultiplier, c.gen2Attack) << c.rage;
        EXPECT_EQ(p.Battle.RageEff, c.rageEff) << c.rage;
    }
}

// One row of inputs and the pairs it must give for normal and critical hits in both generations.
// Stats and stages are text, as typed into the fields, so a row can also hold a blank.
struct PairCase {
    const char* name;
    const char* skill;
    const char* attack;
    const char* attackStage;
    const char* defense;
    const char* defenseStage;
    bool reflect;
    GameMode mode;
    // All four pairs are in the order attacking, defending, and are the numbers after the scaling.
    StatPair gen1Normal;
    StatPair gen1Critical;
    StatPair gen2Normal;
    StatPair gen2Critical;
};

// The rows fix the order of the steps, since each step rounds. Defense 5000 is first capped to
// 999, halved to 499.5, rounded to 500 and quartered to 125; halving before the cap would end at
// 250. Generation-1 critical hits leave out the stages, so Attack 3 at stage 1 gives 4 normally
// and 3 on a critical hit, but Reflect still counts for them.
TEST(StatPairs, PhysicalPipelines) {
    const PairCase cases[] = {
        {"stage 1 rounds 4.5 to 4", "Tackle", "3", "1", "10", "0", false, GameMode::CartGame,
         {4, 10}, {3, 10}, {4, 10}, {4, 10}},
        {"stage 1 rounds 7.5 to 8", "Tackle", "5", "1", "10", "0", false, GameMode::CartGame,
         {8, 10}, {5, 10}, {8, 10}, {8, 10}},
        {"Explosion halves 301 to 150", "Explosion", "10", "0", "301", "0", false,
         GameMode::CartGame, {10, 150}, {10, 150}, {10, 150}, {10, 150}},
        {"Self Destruct halves 303 to 152", "Self Destruct", "10", "0", "303", "0", false,
         GameMode::CartGame, {10, 152}, {10, 152}, {10, 152}, {10, 152}},
        {"Reflect then cartridge wrap", "Tackle", "999", "0", "999", "0", true,
         GameMode::CartGame, {250, 244}, {250, 244}, {250, 244}, {250, 500}},
        {"Reflect under Stadium", "Tackle", "999", "0", "999", "0", true, GameMode::Stadium,
         {250, 500}, {250, 500}, {250, 500}, {250, 500}},
        {"both quartered", "Tackle", "300", "0", "100", "0", false, GameMode::CartGame,
         {75, 25}, {75, 25}, {75, 25}, {75, 25}},
        {"255 is left alone", "Tackle", "255", "0", "255", "0", false, GameMode::CartGame,
         {255, 255}, {255, 255}, {255, 255}, {255, 255}},
        {"blank and negative reach the formula as 1", "Tackle", " ", "0", "-5", "0", false,
         GameMode::CartGame, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {"capped at 999 before the halving", "Explosion", "10", "0", "5000", "0", false,
         GameMode::Stadium, {2, 125}, {2, 125}, {2, 125}, {2, 125}},
        {"critical prefers the plain pair when stages hurt", "Tackle", "200", "2", "150", "0",
         false, GameMode::CartGame, {100, 38}, {200, 150}, {100, 38}, {200, 150}},
        {"critical keeps a staged pair that helps", "Tackle", "100", "1", "100", "0", false,
         GameMode::CartGame, {150, 100}, {100, 100}, {150, 100}, {150, 100}},
        {"critical drops a raised Defense", "Tackle", "100", "1", "100", "1", false,
         GameMode::CartGame, {150, 150}, {100, 100}, {150, 150}, {100, 100}},
        {"critical Reflect doubles after the scaling", "Tackle", "100", "0", "200", "0", true,
         GameMode::CartGame, {25, 100}, {25, 100}, {25, 100}, {100, 400}},
    };
    for (const PairCase& c : cases) {
        // Each row starts from fresh inputs, so a Reflect tick or a mode does not carry over to
        // the next.
        BattleInputs in = MewtwoAgainstChansey();
        in[Field::Skill] = c.skill;
        in[Field::Attack] = c.attack;
        in[Field::AttackStage] = c.attackStage;
        in[Field::Defense] = c.defense;
        in[Field::DefenseStage] = c.defenseStage;
        in.SetTicked(Field::Reflect, c.reflect);
        in.Mode = c.mode;
        const Prepared p(in);
        ASSERT_EQ(p.Message, "") << c.name;
        const MoveContext move = p.Move(c.skill);
        // The rows set Attack and Defense, which count for physical moves; with a special move the
        // pairs would come from other fields.
        ASSERT_EQ(move.Class, DamageClass::Physical);
        EXPECT_EQ(Gen1Pair(p.Battle, move, false), c.gen1Normal) << c.name;
        EXPECT_EQ(Gen1Pair(p.Battle, move, true), c.gen1Critical) << c.name;
        EXPECT_EQ(Gen2Pair(p.Battle, move, true, true), c.gen2Normal) << c.name;
        // Here Reflect doubles after the scaling, so the result may pass 255 without a wrap: 999
        // is quartered to 250 and doubled to 500, while the normal pair doubles first and wraps to
        // 244.
        EXPECT_EQ(Gen2CriticalPair(p.Battle, move), c.gen2Critical) << c.name;
        // The same normal pair must come out whether it is asked for alone or together with the
        // critical one.
        EXPECT_EQ(Gen2Pairs(p.Battle, move).Normal, c.gen2Normal) << c.name;
    }
}

// The halved 50 and the 100 stay below 256, so no quartering hides the effect of the burn.
TEST(StatPairs, BurnHalvesTheAttackOnlyOfPhysicalMoves) {
    BattleInputs in = MewtwoAgainstChansey();
    in.SetTicked(Field::Burned, true);
    in[Field::Attack] = "101";  // 50.5 goes to 50
    in[Field::Defense] = "100";
    const Prepared p(in);
    EXPECT_EQ(Gen1Pair(p.Battle, p.Move("Tackle"), false), (StatPair{50, 100}));
    EXPECT_EQ(Gen2Pair(p.Battle, p.Move("Tackle"), true, true), (StatPair{50, 100}));
    // Psychic is special: 406 and 308 are quartered untouched by the burn.
    EXPECT_EQ(Gen1Pair(p.Battle, p.Move("Psychic"), false), (StatPair{102, 77}));
}

// Thick Club doubles the Attack of Cubone and Marowak, Light Ball the Special Attack of Pikachu;
// with another holder they do nothing. Metal Powder multiplies both defending stats by 1.5. Even
// 200 stays under 256, so the expected numbers show the factors without the quartering.
TEST(StatPairs, Generation2HeldItemsAndMetalPowder) {
    BattleInputs in = MewtwoAgainstChansey();
    in[Field::Attack] = "100";
    in[Field::Defense] = "100";
    in[Field::SpecialAttack] = "100";
    in[Field::SpecialDefense] = "101";
    in.SetTicked(Field::DittoMetalPowder, true);  // the defender need not be Ditto
    const struct {
        const char* attacker;
        const char* item;
        StatPair physical;
        StatPair special;
    } cases[] = {
        {"Cubone", "Thick Club", {200, 150}, {100, 152}},   // 151.5 goes to 152
        {"Marowak", "Thick Club", {200, 150}, {100, 152}},
        {"Pikachu", "Thick Club", {100, 150}, {100, 152}},
        {"Pikachu", "Light Ball", {100, 150}, {200, 152}},
        {"Cubone", "Light Ball", {100, 150}, {100, 152}},
    };
    for (const auto& c : cases) {
        // The same inputs serve all rows; attacker and item are both overwritten each time, before
        // Prepared takes them in.
        in[Field::AttackPokemon] = c.attacker;
        in[Field::Item] = c.item;
        const Prepared p(in);
        EXPECT_EQ(Gen2Pair(p.Battle, p.Move("Tackle"), true, true), c.physical)
            << c.attacker << " " << c.item;
        EXPECT_EQ(Gen2Pair(p.Battle, p.Move("Psychic"), true, true), c.special)
            << c.attacker << " " << c.item;
        // Items play no part in generation 1, and neither does the Metal Powder.
        EXPECT_EQ(Gen1Pair(p.Battle, p.Move("Tackle"), false), (StatPair{100, 100}));
    }
}

// The power includes the item boost but not STAB, weather or type effectiveness, which are
// separate factors: Bite with Black Glasses gives 60 x 1.1 = 66, and Surf in sunshine stays at 95
// with a weather factor of 0.5. An item of another type does nothing, as Mystic Water shows with
// Ember.
TEST(Generation2Factors, TypingItemsAndWeather) {
    const struct {
        const char* name;
        const char* attacker;
        const char* defender;
        const char* skill;
        const char* item;
        const char* weather;
        Type moveType;
        // typeEff is the product over both types of the defender: Vine Whip against Onix, Rock and
        // Ground, gives 2 x 2 = 4.
        float stab, itemBoost, weatherFactor, typeEff, power;
    } cases[] = {
        {"Bite is Dark and boosted by Black Glasses", "Rattata", "Mewtwo", "Bite",
         "Black Glasses", "None", Type::Dark, 1.0f, 1.1f, 1.0f, 2.0f, 66.0f},
        {"Bite gets nothing from Pink Bow", "Rattata", "Mewtwo", "Bite", "Pink Bow", "None",
         Type::Dark, 1.0f, 1.0f, 1.0f, 2.0f, 60.0f},
        {"Karate Chop is Fighting", "Machop", "Chansey", "Karate Chop", "Black Belt", "None",
         Type::Fighting, 1.5f, 1.1f, 1.0f, 2.0f, 55.0f},
        {"Magnemite defends as Electric and Steel", "Charmander", "Magnemite", "Ember", "None",
         "None", Type::Fire, 1.5f, 1.0f, 1.0f, 2.0f, 40.0f},
        {"Magneton attacks with Steel STAB", "Magneton", "Onix", "Metal Claw", "Metal Coat",
         "None", Type::Steel, 1.5f, 1.1f, 1.0f, 2.0f, 55.0f},
        {"Fire in sunshine with Charcoal", "Charmander", "Chansey", "Flamethrower", "Charcoal",
         "Sunny Day", Type::Fire, 1.5f, 1.1f, 1.5f, 1.0f,
         static_cast<float>(95.0 * static_cast<double>(1.1f))},
        {"Water in sunshine", "Squirtle", "Chansey", "Surf", "None", "Sunny Day", Type::Water,
         1.5f, 1.0f, 0.5f, 1.0f, 95.0f},
        {"rain", "Squirtle", "Charmander", "Ember", "Mystic Water", "Rain Dance", Type::Fire,
         1.0f, 1.0f, 0.5f, 0.5f, 40.0f},
        {"Grass in sunshine is unchanged", "Bulbasaur", "Onix", "Vine Whip", "None", "Sunny Day",
         Type::Grass, 1.5f, 1.0f, 1.0f, 4.0f, 35.0f},
        {"Typeless never gets STAB", "Mewtwo", "Chansey", "Future Sight", "None", "None",
         Type::Typeless, 1.0f, 1.0f, 1.0f, 1.0f, 80.0f},
    };
    for (const auto& c : cases) {
        BattleInputs in = MewtwoAgainstChansey();
        in[Field::AttackPokemon] = c.attacker;
        in[Field::DefendPokemon] = c.defender;
        in[Field::Skill] = c.skill;
        in[Field::Item] = c.item;
        in[Field::Weather] = c.weather;
        const Prepared p(in);
        ASSERT_EQ(p.Message, "") << c.name;
        const Gen2Factors f = ComputeGen2Factors(p.Battle, p.Move(c.skill));
        EXPECT_EQ(f.MoveType, c.moveType) << c.name;
        EXPECT_EQ(f.STAB, c.stab) << c.name;
        EXPECT_EQ(f.ItemBoost, c.itemBoost) << c.name;
        EXPECT_EQ(f.WeatherFactor, c.weatherFactor) << c.name;
        EXPECT_EQ(f.TypeEff, c.typeEff) << c.name;
        // Compared exactly. The Flamethrower row therefore multiplies in double by the float 1.1
        // and narrows at the end; a plain 104.5f could differ in the last bit.
        EXPECT_EQ(f.BaseGSCPow, c.power) << c.name;
    }
}

// The generation-1 types in Battle hold a single type twice, and the generation-2 typing is found
// in the result of ComputeGen2Factors. Reading the defender from the wrong one of the two would
// lose or invent the Steel type.
TEST(Generation2Factors, MagnemiteKeepsItsGeneration1TypesInGeneration1) {
    BattleInputs in = MewtwoAgainstChansey();
    in[Field::DefendPokemon] = "Magnemite";
    const Prepared p(in);
    EXPECT_EQ(p.Battle.Defender.First, Type::Electric);
    EXPECT_EQ(p.Battle.Defender.Second, Type::Electric);
    const Gen2Factors f = ComputeGen2Factors(p.Battle, p.Move("Psychic"));
    EXPECT_EQ(f.Defender.Second, Type::Steel);
    // Psychic is neutral against Electric and halved by Steel: 1 x 0.5.
    EXPECT_EQ(f.TypeEff, 0.5f);
}

}  // namespace
}  // namespace vantorel
