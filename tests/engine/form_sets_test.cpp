// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantorel/form.h"
#include "marowak_set.h"
#include "vantorel/set.h"
#include "vantorel/sweep.h"

namespace vantorel {
namespace {

using Notes = std::vector<std::string>;

// Two tests below apply this text, so a change to the shared set moves the boxes they expect.
constexpr std::string_view kMarowak = ::vantorel::testing::kMarowakSet;

// Takes a copy of every field's text, so that the state before a call can be compared with the
// state after it. Check boxes and the game choice read as empty text, so their values do not show
// up here.
std::array<std::string, kFieldCount> Texts(const Form& form) {
    std::array<std::string, kFieldCount> texts;
    for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = form.Text(FieldAt(i));
    return texts;
}

// The expected numbers follow the second generation's stat formula with the values noted below.
// For HP, (60 + 15) x 2 + 63 = 213, x 74 / 100 = 157, and + 74 + 10 = 241; the 63 is a quarter of
// the 252 EVs. For Attack, (80 + 13) x 2 + 63 = 249, x 74 / 100 = 184, and + 5 = 189.
TEST(FormSets, AnAttackersSetFillsItsSideMovesItemAndHappiness) {
    Form form;
    const SetOutcome outcome = form.ApplySet(Side::Attacker, kMarowak);
    ASSERT_EQ(outcome.Error, "");
    EXPECT_EQ(outcome.Notes, Notes{"Swords Dance: not a damaging move here"});
    // Marowak 60 / 80 / Spc 50 and SpA 50, DVs 13 / 13 / 15 / 15 (HP DV 15), 252 EVs, level 74.
    const std::pair<Field, std::string_view> expected[] = {
        {Field::AttackPokemon, "Marowak"}, {Field::Level, "74"},
        {Field::HP, "241"},            {Field::Attack, "189"},
        {Field::SpecialAttack, "147"}, {Field::SpecialRBY, "147"},
        {Field::Skill, "Earthquake"},  {Field::Skill2, "HP Bug"},
        {Field::Item, "Thick Club"},   {Field::Happiness, "0"},
    };
    // Collected from the same table as the texts, so the comparison with Written fails both for a
    // box missing from the report and for one reported beyond these ten.
    FieldSet fields;
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(form.Text(field), text) << Info(field).Key;
        fields.set(IndexOf(field));
    }
    EXPECT_EQ(outcome.Written, fields);
    ASSERT_TRUE(form.SideSet(Side::Attacker));
    // The form remembers all four moves of the set, though it has only two move boxes to fill.
    EXPECT_EQ(form.SideSet(Side::Attacker)->Moves.size(), 4u);
    // Applying a set to one side must not make the form remember one for the other.
    EXPECT_FALSE(form.SideSet(Side::Defender));
    // While a set is remembered, the side's text is written from that set, not put together from
    // the boxes. Comparing with WriteSet keeps this check independent of the exact layout.
    EXPECT_EQ(form.SetTextOf(Side::Attacker).Text, WriteSet(*form.SideSet(Side::Attacker)));
}

// The attacker's box takes only items of its list, so Leftovers leaves it at "None" and gives a
// note. The defender's item is kept by name, even one the reader does not know, such as Banana.
// Whether a note appears depends on the side and the species as well as on the item.
TEST(FormSets, ItemsThatChangeNothingOnTheirSideAreNotes) {
    struct Case {
        Side On;
        std::string_view Text;
        // Compared whole and in order, so an empty list means that the set must give no note at
        // all.
        Notes Expected;
        std::string_view ItemBox;       // the attacker's list
        std::string_view DefenderItem;  // the form's member
        // Expected true only for Ditto holding Metal Powder; Mew with the same item gets a note
        // and no tick.
        bool DittoPowder;
    };
    const Case cases[] = {
        {Side::Attacker, "Snorlax @ Leftovers\n- Body Slam\n",
         {"Leftovers: no effect on its damage"}, "None", "None", false},
        // An item the reader does not know gets its note there, and only that one.
        {Side::Attacker, "Snorlax @ Unheard Of Charm\n",
         {"Unheard Of Charm: not a held item known here"}, "None", "None", false},
        {Side::Attacker, "Mewtwo @ Banana\n", {"Banana: not a held item known here"}, "None",
         "None", false},
        {Side::Attacker, "Pikachu @ Light Bal\n",
         {"Light Bal: not a held item of the list (closest: Light Ball, Pink Bow, Smoke Ball)"},
         "None", "None", false},
        {Side::Defender, "Mewtwo @ Banana\n", {"Banana: not a held item known here"}, "None",
         "Banana", false},
        // Listed, so the box holds them, but they double a stat of their own species only.
        {Side::Attacker, "Snorlax @ Thick Club\n", {"Thick Club: no effect on its damage"},
         "Thick Club", "None", false},
        {Side::Attacker, "Raichu @ Light Ball\n", {"Light Ball: no effect on its damage"},
         "Light Ball", "None", false},
        {Side::Attacker, "Cubone @ Thick Club\n", {}, "Thick Club", "None", false},
        {Side::Attacker, "Pikachu @ Light Ball\n", {}, "Light Ball", "None", false},
        {Side::Defender, "Charizard @ Charcoal\n", {"Charcoal: none on the damage it takes"},
         "None", "Charcoal", false},
        {Side::Defender, "Snorlax @ Leftovers\n", {}, "None", "Leftovers", false},
        {Side::Defender, "Ditto @ Metal Powder\n", {}, "None", "Metal Powder", true},
        {Side::Defender, "Mew @ Metal Powder\n", {"Metal Powder: none on the damage it takes"},
         "None", "Metal Powder", false},
        {Side::Defender, "Mew\nHappiness: 3\n", {}, "None", "None", false},
    };
    // Each case gets a new form, so an item or tick left by one case cannot satisfy the next.
    for (const Case& c : cases) {
        Form form;
        const SetOutcome outcome = form.ApplySet(c.On, c.Text);
        EXPECT_EQ(outcome.Error, "") << c.Text;
        EXPECT_EQ(outcome.Notes, c.Expected) << c.Text;
        EXPECT_EQ(form.Text(Field::Item), c.ItemBox) << c.Text;
        EXPECT_EQ(form.Text(Field::DefenderItem), c.DefenderItem) << c.Text;
        EXPECT_EQ(form.Ticked(Field::DittoMetalPowder), c.DittoPowder) << c.Text;
        EXPECT_EQ(form.Text(Field::Happiness), "") << c.Text;  // a defender's is ignored
    }
}

// What a table that runs the remembered set's moves tells beside them: the notes of applying
// the set, until the form forgets it.
TEST(FormSets, SetNotesAreThoseOfApplyingTheRememberedSet) {
    Form form;
    // With no set remembered there is nothing to tell, and the answer is an empty list, not an
    // error.
    EXPECT_TRUE(form.SetNotes(Side::Attacker).empty());
    // The set gives one note of each kind: a line that is ignored, a move without damage and an
    // item without effect. They come in that order, with the item last although it stands on the
    // first line.
    const SetOutcome applied =
        form.ApplySet(Side::Attacker, "Snorlax @ Leftovers\nAbility: Thick Fat\n- Body Slam\n- Rest\n");
    EXPECT_EQ(applied.Notes, (Notes{"Ability: Thick Fat: ignored", "Rest: not a damaging move here",
                                    "Leftovers: no effect on its damage"}));
    // The ignored line is not the set's; the rest is.
    EXPECT_EQ(form.SetNotes(Side::Attacker),
              (Notes{"Rest: not a damaging move here", "Leftovers: no effect on its damage"}));
    // Notes are kept by side, so the attacker's set must not show up here.
    EXPECT_TRUE(form.SetNotes(Side::Defender).empty());
    // The set wrote the level box, with 100 as it names no level. Another value makes the form
    // forget the set, and its notes go with it.
    form.Set(Field::Level, "50");
    EXPECT_TRUE(form.SetNotes(Side::Attacker).empty());
}

// A defending set's moves count for nothing: no notes on them; its item's notes stay.
TEST(FormSets, ADefendingTeamHasNoNotesOnItsMoves) {
    // Read for an attacker, Snorlax has three things to note, among them a Hidden Power type its
    // IVs do not give, and Zapdos has a misspelt move. Read for defenders, the same text leaves
    // only the unknown item.
    const std::string_view text =
        "Snorlax @ Banana\n- Rest\n- Hidden Power [Ice]\nIVs: 2 Atk\n\nZapdos\n- Thunderbolts\n";
    EXPECT_EQ(ReadTeamDefenders(text).Notes, Notes{"Banana: not a held item known here"});
    const TeamReading attacking = ReadTeam(text);
    // Stops the test here if the blank line did not split the text into two sets, since both are
    // indexed next.
    ASSERT_EQ(attacking.Sets.size(), 2U);
    EXPECT_EQ(attacking.Sets[0].Notes.size(), 3U);  // the item, Rest and Hidden Power's type
    EXPECT_EQ(attacking.Sets[1].Notes.size(), 1U);
}

// Curse and Rest stand on either side of Body Slam, so the first box must get the first damaging
// move and not simply the first line. Surf is typed beforehand to show that the set empties the
// second box instead of leaving an old move in it.
TEST(FormSets, OneMoveInTheListLeavesTheSecondEmptyAndMovesBesideItAreSkipped) {
    Form form;
    form.Set(Field::Skill2, "Surf");
    ASSERT_EQ(form.ApplySet(Side::Attacker, "Snorlax\n- Curse\n- Body Slam\n- Rest\n").Error, "");
    EXPECT_EQ(form.Text(Field::Skill), "Body Slam");
    EXPECT_EQ(form.Text(Field::Skill2), "");
}

// The fault stands on the last line, after a species and a level that read well. An implementation
// that wrote boxes while reading would already have changed the defender by then, so the test
// shows that the whole text is read before anything is written.
TEST(FormSets, AnErrorChangesNothing) {
    Form form;
    ASSERT_EQ(form.ApplySet(Side::Defender, "Chansey\n").Error, "");
    form.Set(Field::Reflect, "true");
    const auto before = Texts(form);
    const SetOutcome outcome = form.ApplySet(Side::Defender, "Snorlax\nLevel: 50\nIVs: 32 Atk\n");
    EXPECT_EQ(outcome.Error, "line 3: IVs: 32 is above 31");
    EXPECT_TRUE(outcome.Written.none());
    EXPECT_EQ(Texts(form), before);
    // The earlier set survives as well as the boxes, so the defender is still the Chansey applied
    // first.
    ASSERT_TRUE(form.SideSet(Side::Defender));
    EXPECT_EQ(form.SideSet(Side::Defender)->Species, "Chansey");
}

// The same stats as "Max Stat" where the two formulas agree (255 EVs give the same bonus as
// 65025 and 65535), so the run gives the numbers of the Max Stat example.
TEST(FormSets, SetsAtLevel100WithAll255EVsGiveMaxStatsNumbers) {
    // Kept as a view and turned into a string at each use, because a std::string and a
    // std::string_view cannot be joined with + in C++20.
    const std::string_view evs = "EVs: 255 HP / 255 Atk / 255 Def / 255 SpA / 255 Spe\n";
    Form sets;
    ASSERT_EQ(sets.ApplySet(Side::Attacker, std::string("Mewtwo\n") + std::string(evs) + "- Psychic\n").Error, "");
    ASSERT_EQ(sets.ApplySet(Side::Defender, std::string("Chansey\n") + std::string(evs)).Error, "");
    Form maxStat;
    maxStat.Set(Field::AttackPokemon, "Mewtwo");
    maxStat.Set(Field::DefendPokemon, "Chansey");
    maxStat.Set(Field::Skill, "Psychic");
    ASSERT_FALSE(maxStat.MaxStat(Side::Attacker).Refusal);
    ASSERT_FALSE(maxStat.MaxStat(Side::Defender).Refusal);
    // Neither set names a level, so this also shows that a missing one reads as 100, the level Max
    // Stat fills in.
    EXPECT_EQ(Texts(sets), Texts(maxStat));
    ASSERT_FALSE(sets.Calculate());
    EXPECT_EQ(sets.Results().RBYMinDamage, 130);
    EXPECT_EQ(sets.Results().RBYMaxDamage, 153);
}

// What counts is whether a box written by the set ends up with another value, not whether it was
// set again. Each case makes one change, then asks for each side separately, so a change that
// drops the wrong side's set fails too.
TEST(FormSets, TheSetIsForgottenWhenABoxItWroteChanges) {
    // Builds a new form with a set on both sides. It uses EXPECT because a failing ASSERT returns
    // without a value, which a function returning a Form does not allow.
    const auto withSets = [] {
        Form form;
        EXPECT_EQ(form.ApplySet(Side::Attacker, kMarowak).Error, "");
        EXPECT_EQ(form.ApplySet(Side::Defender, "Snorlax @ Leftovers\n").Error, "");
        return form;
    };
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Change)(Form&);
        bool AttackerKept;
        bool DefenderKept;
    };
    const Case cases[] = {
        {"every box copied in unchanged", [](Form& f) {
             // The copy is made before Set is called, so the text passed in does not depend on the
             // box being rewritten.
             for (std::size_t i = 0; i < kFieldCount; ++i) f.Set(FieldAt(i), std::string(f.Text(FieldAt(i))));
             f.Set(Field::DefenderItem, "Leftovers");
         }, true, true},
        {"a box no set wrote", [](Form& f) { f.Set(Field::Reflect, "true"); }, true, true},
        {"a step of a stage box", [](Form& f) { f.Step(Field::AttackStage, StepDirection::Up); },
         true, true},
        {"the attacker's Attack by hand", [](Form& f) { f.Set(Field::Attack, "190"); }, false, true},
        {"the attacker's second move", [](Form& f) { f.Set(Field::Skill2, "Rock Slide"); }, false,
         true},
        {"the defender's level", [](Form& f) { f.Set(Field::EnemyLevel, "99"); }, true, false},
        {"the defender's Ditto box", [](Form& f) { f.SetTicked(Field::DittoMetalPowder, true); },
         true, false},
        {"the defender's item", [](Form& f) { f.Set(Field::DefenderItem, "None"); }, true, false},
        {"Max Stat of the attacker", [](Form& f) { f.MaxStat(Side::Attacker); }, false, true},
        {"Max Stat of the defender", [](Form& f) { f.MaxStat(Side::Defender); }, true, false},
        {"the attacker's reset", [](Form& f) { f.ResetAttacker(); }, false, true},
        {"the defender's reset", [](Form& f) { f.ResetDefender(); }, true, false},
        // It empties Happiness and sets both items to "None": each set wrote its side's.
        {"the conditions' reset", [](Form& f) { f.ResetConditions(); }, false, false},
        {"the whole form's reset", [](Form& f) { f.Reset(); }, false, false},
    };
    for (const Case& c : cases) {
        Form form = withSets();
        c.Change(form);
        // A null pointer means that the side has no remembered set.
        EXPECT_EQ((form.SideSet(Side::Attacker) != nullptr), c.AttackerKept) << c.Name;
        EXPECT_EQ((form.SideSet(Side::Defender) != nullptr), c.DefenderKept) << c.Name;
    }
}

// A set's item goes with the set: "Max Stat" for another species leaves no Leftovers behind
// (nor in the set text, the chances or a saved setup); the resets clear the item.
TEST(FormSets, TheDefendersItemGoesWithItsSet) {
    Form form;
    ASSERT_EQ(form.ApplySet(Side::Defender, "Zapdos @ Leftovers\n").Error, "");
    EXPECT_EQ(form.Text(Field::DefenderItem), "Leftovers");
    form.Set(Field::DefendPokemon, "Chansey");
    // The species box no longer names the set's Pokemon at this point, yet the item the set
    // brought must still go. The form therefore has to tell it apart from an item chosen by hand,
    // which the later steps expect to stay.
    form.MaxStat(Side::Defender);
    EXPECT_EQ(form.Text(Field::DefenderItem), "None");
    EXPECT_EQ(form.SetTextOf(Side::Defender).Text.find("Leftovers"), std::string::npos);
    // "Max Stat" on the set's own species forgets it too, and says it wrote the item.
    ASSERT_EQ(form.ApplySet(Side::Defender, "Zapdos @ Leftovers\n").Error, "");
    // Written has to name the item too, or a caller that refreshes only the reported fields would
    // go on showing Leftovers.
    EXPECT_TRUE(form.MaxStat(Side::Defender).Written.test(IndexOf(Field::DefenderItem)));
    EXPECT_EQ(form.Text(Field::DefenderItem), "None");
    // An item chosen by hand stays through "Max Stat"; either reset clears it.
    form.Set(Field::DefenderItem, "Leftovers");
    form.MaxStat(Side::Defender);
    EXPECT_EQ(form.Text(Field::DefenderItem), "Leftovers");
    form.ResetConditions();
    EXPECT_EQ(form.Text(Field::DefenderItem), "None");
    // Item, status and Spikes are all moved off their initial values, so the checks after the
    // reset cannot pass on fields that were never changed.
    form.Set(Field::DefenderItem, "Leftovers");
    form.Set(Field::DefenderStatus, "Toxic");
    form.SetTicked(Field::Spikes, true);
    form.ResetDefender();
    EXPECT_EQ(form.Text(Field::DefenderItem), "None");
    EXPECT_EQ(form.Text(Field::DefenderStatus), "None");
    EXPECT_FALSE(form.Ticked(Field::Spikes));
}

TEST(FormSets, WithoutASetTheTextIsMadeOfTheBoxes) {
    Form form;
    // Without a species there is no set to write, so the text is empty and has no header line.
    EXPECT_EQ(form.SetTextOf(Side::Attacker).Text, "");
    form.Set(Field::AttackPokemon, "Tauros");
    form.Set(Field::Level, "74");
    // The expected text has no line for this number; a set's text carries level, happiness, item
    // and moves here, but not the typed Attack.
    form.Set(Field::Attack, "250");
    form.Set(Field::Skill, "Body Slam");
    form.Set(Field::Skill2, "Earthquake");
    form.Set(Field::Item, "Pink Bow");
    form.Set(Field::Happiness, "255");
    const SideSetText attacker = form.SetTextOf(Side::Attacker);
    EXPECT_EQ(attacker.Text,
              "Tauros @ Pink Bow\nLevel: 74\nHappiness: 255\n- Body Slam\n- Earthquake\n");
    EXPECT_EQ(attacker.Notes.size(), 1u);

    form.Set(Field::DefendPokemon, "Ditto");
    // A level that is not a number is left out of the text, which still gets written.
    form.Set(Field::EnemyLevel, "abc");
    // With no item chosen, the tick alone makes the text name Metal Powder.
    form.SetTicked(Field::DittoMetalPowder, true);
    EXPECT_EQ(form.SetTextOf(Side::Defender).Text, "Ditto @ Metal Powder\n");
    // A chosen item goes before the tick, which is still set here.
    form.Set(Field::DefenderItem, "Leftovers");
    EXPECT_EQ(form.SetTextOf(Side::Defender).Text, "Ditto @ Leftovers\n");
}

}  // namespace
}  // namespace vantorel
