// SPDX-License-Identifier: MIT
// The typed battle: built from typed values and run without texts, checked with the form's
// refusals, kept by its result; the items' rules as data.

#include "vantorel/battle.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "data/items.h"
#include "vantorel/form.h"
#include "vantorel/report.h"
#include "vantorel/run_result.h"

namespace vantorel {
namespace {

// Takes a name the move list is sure to hold: value() on a lookup that found nothing throws, so a
// misspelt name ends the test there instead of running it with some other move.
MoveId MoveNamed(std::string_view name) {
    return FindMove(name).value();
}

// Pikachu with a Light Ball against Gyarados in the Stadium games, behind Light Screen.
Battle LightBallPikachu() {
    // Built anew on each call, so a test may change its copy freely. The battle must pass every
    // check as it stands, because the refusal cases each spoil one thing in it and expect the
    // message for that thing alone.
    Battle battle;
    battle.Attacker.Species = FindSpecies("Pikachu").value();
    battle.Attacker.Level = 50;
    battle.Attacker.Special = 300;
    battle.Attacker.SpecialRBY = 300;
    battle.Attacker.Item = FindItem("Light Ball").value();
    battle.Defender.Species = FindSpecies("Gyarados").value();
    battle.Defender.HP = 703;
    battle.Defender.Physical = 108;
    battle.Defender.Special = 200;
    battle.Defender.SpecialRBY = 200;
    battle.Defender.SpecialStage = -1;
    battle.Move = MoveNamed("Thunderbolt");
    battle.Conditions.Weather = Weather::RainDance;
    battle.Conditions.LightScreen = true;
    battle.Conditions.BadgeEffect = true;
    battle.Conditions.Burned = true;
    battle.Mode = GameMode::Stadium;
    return battle;
}

// Flattens the first move's columns into one list, each column's values kept together, so a single
// comparison covers them all. The size 12 is also the limit: i is not checked against it, so more
// shown values than that would write past the array, and fewer would leave zeros at the end.
std::array<std::int32_t, 12> FirstMove(const RunResult& result) {
    std::array<std::int32_t, 12> numbers{};
    std::size_t i = 0;
    for (const ColumnDamage& column : result.Move(0).Columns)
        for (const std::int32_t shown : column.Shown) numbers[i++] = shown;
    return numbers;
}

TEST(Battle, RunsFromTypedValuesAndTheResultKeepsIt) {
    RunResult result;
    // No refusal comes back as nullopt. ASSERT stops here otherwise, since the lines below read
    // move 0 of a result that would hold no move.
    ASSERT_EQ(Calculate(LightBallPikachu(), result), std::nullopt);
    // The numbers of the same battle typed into the window's boxes.
    EXPECT_EQ(FirstMove(result), (std::array<std::int32_t, 12>{279, 303, 328, 367, 399, 432, 554,
                                                                603, 652, 1102, 1199, 1296}));
    EXPECT_EQ(result.AttackPokemon(), "Pikachu");
    EXPECT_EQ(result.DefendPokemon(), "Gyarados");
    EXPECT_EQ(result.MoveName(0), "Thunderbolt");
    EXPECT_EQ(result.MoveCount(), 1u);
    // The battle passed to Calculate was a temporary and is gone by now, so these values can only
    // come from what the result itself keeps.
    EXPECT_EQ(result.Battle().Defender.SpecialStage, -1);
    EXPECT_EQ(result.Battle().Attacker.Item, FindItem("Light Ball"));
    EXPECT_TRUE(result.Battle().Conditions.LightScreen);
}

TEST(Battle, TypedValuesAreRefusedAsTheirTextsWouldBe) {
    // Change is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        std::string_view Name;
        void (*Change)(Battle&);
        std::string_view Message;
    };
    // Numeric cases sit just outside their range: 16384 against a top of 16383, 7 against 6, 11
    // against 10. Flail is refused because the shared battle sets no HP for the attacker, and
    // Frustration goes in as the second move, so that slot is checked too.
    const std::array<Case, 8> cases = {{
        {"level", [](Battle& b) { b.Attacker.Level = 16384; },
         "Please enter a number from -16384 to 16383 for the attacker's Level."},
        {"defender's HP", [](Battle& b) { b.Defender.HP = 0; },
         "Please input a correct HP value for\r\nDamage Percentage Calculation."},
        {"stage", [](Battle& b) { b.Defender.PhysicalStage = 7; },
         "Please enter a number from -6 to 6 for the defender's Defense Modifier."},
        {"counter", [](Battle& b) { b.Conditions.Magnitude = 11; },
         "Please enter a number from 4 to 10 for the Magnitude Strength."},
        {"Flail without HP", [](Battle& b) { b.Move = MoveNamed("Flail"); },
         "Please input the attacker's HP for Flail and Reversal."},
        {"Frustration", [](Battle& b) { b.SecondMove = MoveNamed("Frustration"); },
         "Please input a Happiness other than 0 for Frustration."},
        {"species outside the roster", [](Battle& b) { b.Attacker.Species = SpeciesId{251}; },
         "Please Select an Attacking Pokemon."},
        {"move outside the list", [](Battle& b) { b.Move = MoveId{160}; },
         "Please Select a Skill for Damage Calculation."},
    }};
    for (const Case& c : cases) {
        // A fresh battle and result for each case: a change left over from the case before could
        // be refused first and give the wrong message.
        Battle battle = LightBallPikachu();
        c.Change(battle);
        RunResult result;
        const std::optional<Refusal> refusal = Calculate(battle, result);
        // The refusal is dereferenced on the next line, so a missing one has to end the test, and
        // the remaining cases with it.
        ASSERT_TRUE(refusal.has_value()) << c.Name;
        EXPECT_EQ(RefusalMessage(*refusal), c.Message) << c.Name;
        EXPECT_EQ(result.MoveCount(), 0u) << c.Name;  // nothing changed
    }
}

// The form's texts are checked into the same battle: the fields without a control of the
// window (the defender's item) and the defender's level box included.
TEST(Battle, TheFormsTextsAreCheckedIntoIt) {
    Form form;
    form.Set(Field::AttackPokemon, "Tauros");
    form.Set(Field::DefendPokemon, "Chansey");
    form.MaxStat(Side::Attacker);
    form.Set(Field::EnemyLevel, "50");
    form.MaxStat(Side::Defender);
    form.Set(Field::Skill, "Body Slam");
    form.Set(Field::AttackStage, "2");
    form.Set(Field::DefenderItem, "Leftovers");
    form.SetTicked(Field::Reflect, true);
    ASSERT_EQ(form.Calculate(), std::nullopt);
    const Battle& battle = form.Result().Battle();
    EXPECT_EQ(battle.Attacker.Species, FindSpecies("Tauros"));
    // The test sets no level for the attacker, so this 100 is the form's own, while the defender's
    // 50 was set above.
    EXPECT_EQ(battle.Attacker.Level, 100);
    EXPECT_EQ(battle.Attacker.PhysicalStage, 2);
    EXPECT_EQ(battle.Defender.Level, 50);
    EXPECT_EQ(battle.Defender.Item, FindItem("Leftovers"));
    EXPECT_EQ(battle.Move, FindMove("Body Slam"));
    // Only one skill was set, and the second must stay empty rather than become some default move.
    EXPECT_FALSE(battle.SecondMove.has_value());
    EXPECT_TRUE(battle.Conditions.Reflect);
    EXPECT_TRUE(form.Result().DefenderHoldsLeftovers());
    EXPECT_EQ(Info(Field::DefenderItem).Key, "DefenderItem");
    EXPECT_FALSE(HasWindowControl(Field::DefenderItem));
}

TEST(Items, EachRuleNamesItsHolders) {
    struct Case {
        std::string_view Item;
        ItemRule Rule;
        std::array<std::string_view, 2> Holders;
    };
    const std::array<Case, 5> cases = {{
        {"Thick Club", ItemRule::DoublesAttack, {"Cubone", "Marowak"}},
        {"Light Ball", ItemRule::DoublesSpecialAttack, {"Pikachu", ""}},
        {"Metal Powder", ItemRule::RaisesDefenses, {"Ditto", ""}},
        {"Leftovers", ItemRule::RecoversAfterEachUse, {"", ""}},
        {"Charcoal", ItemRule::BoostsType, {"", ""}},
    }};
    for (const Case& c : cases) {
        const ItemEffect& effect = EffectOf(FindItem(c.Item).value());
        EXPECT_EQ(effect.Rule, c.Rule) << c.Item;
        for (std::size_t i = 0; i < 2; ++i) {
            // A slot without a holder becomes an empty view, so one comparison serves filled and
            // unfilled slots and an unset holder is never dereferenced.
            const std::string_view holder =
                effect.Holders[i] ? SpeciesName(*effect.Holders[i]) : std::string_view();
            EXPECT_EQ(holder, c.Holders[i]) << c.Item;
        }
    }
    EXPECT_EQ(EffectOf(FindItem("Charcoal").value()).Boosted, Type::Fire);
    // The answer hangs on the holder as well as the item: Marowak counts for Thick Club, Pikachu
    // does not. For Leftovers the last argument decides, with the same Snorlax giving false and
    // then true.
    EXPECT_TRUE(ChangesDamage("Thick Club", "Marowak", true));
    EXPECT_FALSE(ChangesDamage("Thick Club", "Pikachu", true));
    EXPECT_FALSE(ChangesDamage("Leftovers", "Snorlax", true));
    EXPECT_TRUE(ChangesDamage("Leftovers", "Snorlax", false));
    EXPECT_TRUE(RaisesDefenses("Metal Powder", "Ditto"));
    EXPECT_FALSE(RaisesDefenses("Metal Powder", "Mew"));
    // An item name outside the list is answered with false.
    EXPECT_FALSE(ChangesDamage("Banana", "Mew", true));
    EXPECT_EQ(ItemName(kNoItem), "None");
    // Pins the place of Scope Lens counted from the end of the list, so adding or removing an item
    // behind it makes this line fail.
    EXPECT_EQ(FindItem("Scope Lens").value().Index, kItemCount - 3);
}

}  // namespace
}  // namespace vantorel
