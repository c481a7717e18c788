// SPDX-License-Identifier: MIT
#include "vantorel/form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/run/calculation_run.h"
#include "engine/form/messages.h"
#include "run_fixture.h"
#include "vantorel/ids.h"
#include "vantorel/report.h"

namespace vantorel {
namespace {

// The fixture's texts typed into a form.
Form MewtwoForm() {
    Form form;
    // Only these twelve fields are copied; the rest keep their initial texts. Later tests count on
    // the values: Mewtwo at level 100 with 415 HP, Psychic as the only move, and a Chansey with
    // 703 HP.
    const BattleInputs in = testing::MewtwoAgainstChansey();
    form.Set(Field::AttackPokemon, in[Field::AttackPokemon]);
    form.Set(Field::DefendPokemon, in[Field::DefendPokemon]);
    form.Set(Field::Skill, in[Field::Skill]);
    form.Set(Field::Level, in[Field::Level]);
    form.Set(Field::HP, in[Field::HP]);
    form.Set(Field::Attack, in[Field::Attack]);
    form.Set(Field::SpecialAttack, in[Field::SpecialAttack]);
    form.Set(Field::SpecialRBY, in[Field::SpecialRBY]);
    form.Set(Field::EnemyHP, in[Field::EnemyHP]);
    form.Set(Field::Defense, in[Field::Defense]);
    form.Set(Field::SpecialDefense, in[Field::SpecialDefense]);
    form.Set(Field::EnemySpecialRBY, in[Field::EnemySpecialRBY]);
    return form;
}

// Looking a field up by its own key must lead back to the same field, which fails if two fields
// share a key. The sets show that accessible names, options and object names are each used once.
TEST(FieldTable, KeysAccessibleNamesAndOptionsAreUniqueAndFound) {
    // Holds strings where the other two hold views, since an accessible name is put together from
    // parts, as in "Attacking Pokemon, Level".
    std::set<std::string> names;
    std::set<std::string_view> options;
    std::set<std::string_view> objects;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = FieldAt(i);
        EXPECT_EQ(FindField(Info(field).Key), field);
        EXPECT_TRUE(names.insert(AccessibleName(field)).second) << AccessibleName(field);
        EXPECT_TRUE(options.insert(Info(field).Option).second) << Info(field).Option;
        // Object names are compared only among fields that have a control in the window.
        if (HasWindowControl(field)) {
            EXPECT_TRUE(objects.insert(Info(field).ObjectName).second) << Info(field).ObjectName;
        }
    }
    // A key that matches no field gives an empty optional, not a near match.
    EXPECT_FALSE(FindField("level").has_value());
    EXPECT_FALSE(FindField("FillMaxStats").has_value());
    EXPECT_EQ(AccessibleName(Field::Level), "Attacking Pokemon, Level");
    EXPECT_EQ(AccessibleName(Field::EnemyHP), "Defending Pokemon, HP");
    EXPECT_EQ(AccessibleName(Field::Repeat), "Rollout/Fury Cutter Turns");
    // The help text carries the range and the default, so a change of a field's limits has to show
    // up here.
    EXPECT_EQ(HelpText(Field::AttackStage), "Attack Modifier, -6 to 6 (default 0)");
    EXPECT_EQ(HelpText(Field::Magnitude), "Magnitude Strength, 4 to 10 (default 4)");
}

TEST(Refusal, EveryReasonGivesTheMessageBoxText) {
    using enum RefusalReason;
    // The message depends on the field as well as on the reason: LevelNotNumber has one text for
    // the attacker's level and another for the defender's. For OutOfRange the sentence is built
    // from the two limits and the field's name, with the side in front where the field belongs to
    // one.
    const struct {
        Refusal Refused;
        std::string_view Message;
    } cases[] = {
        {{RequiredMissing, std::nullopt}, messages::kRequiredMissing},
        {{EnemyHPInvalid, Field::EnemyHP}, messages::kEnemyHPInvalid},
        {{NoAttackingPokemon, Field::AttackPokemon}, messages::kNoAttackingPokemon},
        {{NoDefendingPokemon, Field::DefendPokemon}, messages::kNoDefendingPokemon},
        {{NoSkill, Field::Skill}, messages::kNoSkill},
        {{FlailWithoutHP, Field::HP}, messages::kFlailWithoutHP},
        {{FrustrationWithoutHappiness, Field::Happiness}, messages::kFrustrationWithoutHappiness},
        {{DamageTooLarge, std::nullopt}, messages::kDamageTooLarge},
        {{LevelNotNumber, Field::Level}, messages::kLevelNotNumber},
        {{LevelNotNumber, Field::EnemyLevel}, messages::kEnemyLevelNotNumber},
        {{LevelOutOfRange, Field::Level}, messages::kLevelOutOfRange},
        {{LevelOutOfRange, Field::EnemyLevel}, messages::kEnemyLevelOutOfRange},
        {{OutOfRange, Field::Level, -16384, 16383},
         "Please enter a number from -16384 to 16383 for the attacker's Level."},
        {{OutOfRange, Field::SpecialDefenseStage, -6, 6},
         "Please enter a number from -6 to 6 for the defender's Special Defense Modifier."},
        {{OutOfRange, Field::Turn, 1, 3},
         "Please enter a number from 1 to 3 for the Triple Kick Hit Turn."},
        {{OutOfRange, Field::RageBuilds, -32769, 32766},
         "Please enter a number from -32769 to 32766 for # of Rage builds."},
    };
    for (const auto& c : cases) EXPECT_EQ(RefusalMessage(c.Refused), c.Message);
}

// One move's numbers in the record's order (kDamageFields): minimum, average and maximum of the
// normal and the critical column, the same in both generations for these moves.
struct MoveNumbers {
    std::array<std::int32_t, 3> Normal;
    std::array<std::int32_t, 3> Critical;
};

// Checks the twelve numbers of one move, where move is 0 or 1. Columns run RBY, RBY critical, GSC,
// GSC critical, and rows run minimum, average, maximum. The second move's GSC average is 1 x 12 +
// 2 x 3 + 1 = 19, which is GSCAvgDamage2; the last index reached is 23.
void ExpectMove(const DamageResults& record, std::size_t move, const MoveNumbers& expected) {
    for (std::size_t column = 0; column < 4; ++column) {
        // Columns 0 and 2 are the normal ones of the two generations, 1 and 3 the critical ones.
        const auto& numbers = column % 2 == 0 ? expected.Normal : expected.Critical;
        for (std::size_t row = 0; row < 3; ++row) {
            const DamageField& field = kDamageFields[move * 12 + column * 3 + row];
            EXPECT_EQ(record.*field.Member, numbers[row]) << field.Name;
        }
    }
}

// Worked by hand from the damage formulas; the minimum and the average are the maximum times
// 217 and 236 over 255. Psychic: both stats are above 255 and quartered, 406 -> 102 (101.5
// rounds to even) and 308 -> 77; 42 x 102 x 90 / 77 = 5007, / 50 = 100; + 2 = 102, x 1.5 for
// the same type = 153; a critical hit doubles the 100: 202 x 1.5 = 303.
constexpr MoveNumbers kPsychic = {{130, 141, 153}, {257, 280, 303}};
// Body Slam under Reflect: 108 doubled to 216, then quartered with 318: 54 and 80 (79.5 rounds
// to even); 42 x 80 x 85 / 54 = 5288, / 50 = 105; + 2 = 107 with no same-type factor; a
// critical hit doubles the 105: 212.
constexpr MoveNumbers kBodySlamUnderReflect = {{91, 99, 107}, {180, 196, 212}};

// One form goes through four runs, and each step builds on what the one before left behind, so the
// order matters: a good run, a refused one, a run with two moves and a run with the second move
// taken away.
TEST(Form, CalculatesAndRefusesWithATypedValue) {
    Form form = MewtwoForm();
    // An empty optional means that the run went through; a value is the reason it was refused.
    ASSERT_FALSE(form.Calculate().has_value());
    ExpectMove(form.Results(), 0, kPsychic);
    EXPECT_EQ(form.Results().EnemyHP, 703);
    EXPECT_EQ(form.Results().Skill, "Psychic");
    // A copy, so that the comparison after the refused run is with the numbers as they were and
    // not with the form's current record.
    const DamageResults psychic = form.Results();

    // A refusal names the field and range, and keeps the earlier results.
    form.Set(Field::Magnitude, "11");
    // Magnitude is checked although the chosen move is Psychic: 11 is above the limit of 10 and
    // stops the run.
    const std::optional<Refusal> refused = form.Calculate();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, (Refusal{RefusalReason::OutOfRange, Field::Magnitude, 4, 10}));
    EXPECT_EQ(form.Results(), psychic);

    // Ticks and the game option reach the run.
    form.Set(Field::Magnitude, "4");
    // A changed tick has no effect on the record until the next Calculate.
    form.SetTicked(Field::Reflect, true);
    form.Set(Field::Skill, "Body Slam");
    form.Set(Field::Skill2, "Psychic");
    ASSERT_FALSE(form.Calculate().has_value());
    ExpectMove(form.Results(), 0, kBodySlamUnderReflect);
    ExpectMove(form.Results(), 1, kPsychic);
    EXPECT_EQ(form.Results().Skill2, "Psychic");

    // Without a second move its numbers stay from the run before, as in the window.
    form.Set(Field::Skill2, "");
    ASSERT_FALSE(form.Calculate().has_value());
    // The numbers are old but the name is empty, so it is the name that tells a reader of the
    // record whether the second move belongs to this run.
    ExpectMove(form.Results(), 1, kPsychic);
    EXPECT_EQ(form.Results().Skill2, "");
}

// The record is written when asked for: runs in between still leave it as the window keeps it.
TEST(Form, RecordKeepsTheSecondMoveWhenNotAskedBetweenRuns) {
    // No call to Results stands between the two runs. The first run's second move has to be
    // carried over all the same, so a record filled only from the latest run would fail here.
    Form form = MewtwoForm();
    form.Set(Field::Skill2, "Psychic");
    ASSERT_FALSE(form.Calculate().has_value());
    form.Set(Field::Skill, "Body Slam");
    form.Set(Field::Skill2, "");
    form.SetTicked(Field::Reflect, true);
    ASSERT_FALSE(form.Calculate().has_value());
    ExpectMove(form.Results(), 0, kBodySlamUnderReflect);
    ExpectMove(form.Results(), 1, kPsychic);
    EXPECT_EQ(form.Results().Skill2, "");
    // Made before the reset to show that a copy has results of its own: the form's record goes
    // back to the default one while the copy keeps its numbers.
    const Form copy = form;
    form.Reset();
    EXPECT_EQ(form.Results(), DamageResults{});
    ExpectMove(copy.Results(), 0, kBodySlamUnderReflect);
}

// A reset keeps the texts' storage but shows every initial text; a text set after it is whole.
TEST(Form, ResetShowsEveryInitialTextAndLaterTextsReplaceThem) {
    Form form = MewtwoForm();
    // These three fields have initial texts that are not empty, "1" and twice "None", so a reset
    // that merely emptied the boxes would fail.
    form.Set(Field::Repeat, "3");
    form.Set(Field::Item, "Magnet");
    form.Set(Field::DefenderItem, "Leftovers");
    form.Reset();
    // A reset also clears the marks for fields that were set and for choices given by list
    // position, not only the texts.
    EXPECT_TRUE(form.SetSinceReset().none());
    EXPECT_TRUE(form.ListedFields().none());
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = FieldAt(i);
        // Fields that hold no text, such as the check boxes, must read as empty whatever the table
        // lists for them.
        EXPECT_EQ(form.Text(field), HoldsText(field) ? Info(field).InitialText : "")
            << Info(field).Key;
    }
    // Shorter than the "100" the box held before the reset, so characters left over in the kept
    // storage would show.
    form.Set(Field::Level, "7");
    form.Set(Field::Repeat, "2");
    EXPECT_EQ(form.Text(Field::Level), "7");
    EXPECT_EQ(form.Text(Field::Repeat), "2");
    EXPECT_EQ(form.Text(Field::Item), "None");
}

// A referred text is the field's until it is set again; Text copies it, so the form keeps it
// once asked.
TEST(Form, ReferredTextIsTheFieldsUntilSetAgain) {
    Form form = MewtwoForm();
    std::string level = "42";
    // Refer only points at the string, so the string must stay alive and unchanged until the form
    // has its own copy or the field is set again.
    form.Refer(Field::Level, level);
    EXPECT_EQ(form.TextView(Field::Level), "42");
    // Equal addresses prove that nothing has been copied yet.
    EXPECT_EQ(form.TextView(Field::Level).data(), level.data());
    // This call is what makes the form keep its own copy; the change of the string that follows
    // would otherwise show through as 99.
    EXPECT_EQ(form.Text(Field::Level), "42");
    level = "99";
    EXPECT_EQ(form.Text(Field::Level), "42");
    EXPECT_EQ(form.TextView(Field::Level), "42");
    // A literal lives as long as the program, so it can be referred to without a variable behind
    // it.
    form.Refer(Field::Level, "7");
    EXPECT_EQ(form.Text(Field::Level), "7");
    form.Set(Field::Level, "8");
    EXPECT_EQ(form.TextView(Field::Level), "8");
    // The reset drops a text however it came in, and Level's initial text is empty.
    form.Reset();
    EXPECT_EQ(form.Text(Field::Level), "");
    form.Refer(Field::Burned, "true");  // a check box holds no text
    EXPECT_EQ(form.TextView(Field::Burned), "");
}

// A list position given with the name is the run's until the field is set again by name.
TEST(Form, ListedChoiceHoldsUntilItsFieldIsSetAgain) {
    Form form = MewtwoForm();
    const std::optional<MoveId> bodySlam = FindMove("Body Slam");
    // The index is read from the optional below, so the test has to stop if the move is not found.
    ASSERT_TRUE(bodySlam.has_value());
    // Gives the name for display and the index for the run. The two must belong to the same move,
    // which is why the index comes from a lookup of that name.
    form.SetListed(Field::Skill, "Body Slam", bodySlam->Index);
    form.SetTicked(Field::Reflect, true);
    EXPECT_TRUE(form.ListedFields().test(IndexOf(Field::Skill)));
    ASSERT_FALSE(form.Calculate().has_value());
    ExpectMove(form.Results(), 0, kBodySlamUnderReflect);
    // The result still names the move when the choice was made by position.
    EXPECT_EQ(form.Result().MoveName(0), "Body Slam");

    // Setting the name must drop the stored position. If it stayed, the next run would still use
    // Body Slam while the box shows Psychic.
    form.Set(Field::Skill, "Psychic");
    EXPECT_FALSE(form.ListedFields().test(IndexOf(Field::Skill)));
    ASSERT_FALSE(form.Calculate().has_value());
    ExpectMove(form.Results(), 0, kPsychic);
}

// Goes through one success and two refusals. A refused fill reports its reason, lists no written
// field and leaves the boxes alone.
TEST(Form, MaxStatWritesOneSideOrNothing) {
    Form form;
    form.Set(Field::DefendPokemon, "Chansey");
    // An empty level is not refused; it is taken as 100 and written back, which is why the level
    // counts among the five written fields.
    form.Set(Field::EnemyLevel, "");
    const FormOutcome filled = form.MaxStat(Side::Defender);
    ASSERT_FALSE(filled.Refusal.has_value());
    EXPECT_EQ(form.Text(Field::EnemyLevel), "100");
    // From Chansey's base HP of 250 and the highest DV of 15: (250 + 15) x 2 + 63 = 593, and + 100
    // + 10 = 703. Defense has a base of 5: (5 + 15) x 2 + 63 = 103, and + 5 = 108.
    EXPECT_EQ(form.Text(Field::EnemyHP), "703");
    EXPECT_EQ(form.Text(Field::Defense), "108");
    EXPECT_EQ(form.Text(Field::SpecialDefense), "308");
    EXPECT_EQ(form.Text(Field::EnemySpecialRBY), "308");
    EXPECT_EQ(filled.Written.count(), 5u);
    EXPECT_TRUE(filled.Written.test(IndexOf(Field::EnemyLevel)));

    // The defender is filled by now, but the attacker has no species, and each side is judged on
    // its own.
    const FormOutcome noSpecies = form.MaxStat(Side::Attacker);
    ASSERT_TRUE(noSpecies.Refusal.has_value());
    EXPECT_EQ(noSpecies.Refusal->Reason, RefusalReason::NoAttackingPokemon);
    EXPECT_TRUE(noSpecies.Written.none());
    form.Set(Field::AttackPokemon, "Mewtwo");
    // Unlike an empty level, one that is not a number is refused, and the text stays in the box
    // for the user to correct.
    form.Set(Field::Level, "x");
    const FormOutcome badLevel = form.MaxStat(Side::Attacker);
    ASSERT_TRUE(badLevel.Refusal.has_value());
    EXPECT_EQ(RefusalMessage(*badLevel.Refusal), messages::kLevelNotNumber);
    EXPECT_EQ(form.Text(Field::Level), "x");
    EXPECT_EQ(form.Text(Field::HP), "");
}

TEST(Form, StepsStayWithinTheSpinnersBounds) {
    Form form;
    EXPECT_EQ(form.Text(Field::Repeat), "1");
    // Repeat starts at its lower bound, so this step changes nothing, and the empty set says that
    // no field was written.
    EXPECT_TRUE(form.Step(Field::Repeat, StepDirection::Down).none());
    // Four steps lead from 1 to 5; the last two must stop there without wrapping or passing the
    // bound.
    for (int i = 0; i < 6; ++i) form.Step(Field::Repeat, StepDirection::Up);
    EXPECT_EQ(form.Text(Field::Repeat), "5");
    EXPECT_EQ(form.Step(Field::Repeat, StepDirection::Down).count(), 1u);
    EXPECT_EQ(form.Text(Field::Repeat), "4");
    // One step more than the six from 0 down to -6, so the lower bound is tried as well.
    for (int i = 0; i < 7; ++i) form.Step(Field::AttackStage, StepDirection::Down);
    EXPECT_EQ(form.Text(Field::AttackStage), "-6");
    form.Step(Field::AttackStage, StepDirection::Up);
    EXPECT_EQ(form.Text(Field::AttackStage), "-5");
    // Only spinner boxes step.
    form.Set(Field::Level, "5");
    EXPECT_TRUE(form.Step(Field::Level, StepDirection::Up).none());
    EXPECT_EQ(form.Text(Field::Level), "5");
}

// Ticks and the game choice are values of their own: a text never sets them, and they reach
// the run.
TEST(Form, CheckBoxesAndTheGameChoiceAreTyped) {
    Form form = MewtwoForm();
    // The wrong kind of call does nothing in either direction: text does not tick a box or choose
    // a game, and a tick does not touch the level's text.
    form.Set(Field::Reflect, "true");
    form.Set(Field::GameMode, "Stadium");
    form.SetTicked(Field::Level, true);
    EXPECT_FALSE(form.Ticked(Field::Reflect));
    EXPECT_EQ(form.Text(Field::Reflect), "");
    EXPECT_EQ(form.Game(), GameMode::CartGame);
    EXPECT_EQ(form.Text(Field::GameMode), "");
    EXPECT_FALSE(form.Ticked(Field::Level));
    EXPECT_EQ(form.Text(Field::Level), "100");

    // Reflect doubles a Defense of 999 to 1998, quartered to 500: the cartridges wrap that
    // below 256 (244), Stadium keeps it.
    form.Set(Field::Skill, "Body Slam");
    form.Set(Field::Attack, "999");
    form.Set(Field::Defense, "999");
    form.SetTicked(Field::Reflect, true);
    ASSERT_FALSE(form.Calculate().has_value());
    // The attack is quartered too: 999 / 4 rounds to 250. Then 42 x 250 x 85 / 244 = 3657, / 50 =
    // 73, + 2 = 75, and 75 x 217 / 255 = 63.
    EXPECT_EQ(form.Results().RBYMinDamage, 63);
    // Only the game changes between the two runs, so the difference in damage comes from the
    // wrapped defense alone.
    form.SetGame(GameMode::Stadium);
    ASSERT_FALSE(form.Calculate().has_value());
    // With the defense kept at 500: 42 x 250 x 85 / 500 = 1785, / 50 = 35, + 2 = 37, and 37 x 217
    // / 255 = 31.
    EXPECT_EQ(form.Results().RBYMinDamage, 31);
}

TEST(Form, ResetsWriteTheirFieldsOnly) {
    // Starts from filled boxes and moves fields of several kinds off their initial values: texts,
    // the game choice, a tick and a stepped box. Each reset then has something to clear and
    // something it must leave alone.
    Form form = MewtwoForm();
    form.Set(Field::EnemyLevel, "50");
    form.Set(Field::Happiness, "200");
    form.Set(Field::Item, "Charcoal");
    form.SetGame(GameMode::Stadium);
    form.SetTicked(Field::Burned, true);
    form.Step(Field::Turn, StepDirection::Up);

    const FieldSet conditions = form.ResetConditions();
    EXPECT_EQ(conditions.count(), 20u);  // the sandstorm and the defender's item too
    EXPECT_EQ(form.Text(Field::Happiness), "");
    EXPECT_EQ(form.Text(Field::Item), "None");
    EXPECT_EQ(form.Game(), GameMode::CartGame);
    EXPECT_FALSE(form.Ticked(Field::Burned));
    EXPECT_EQ(form.Text(Field::Turn), "1");
    // Level and move belong to the attacker and not to the conditions, so they stay.
    EXPECT_EQ(form.Text(Field::Level), "100");
    EXPECT_EQ(form.Text(Field::Skill), "Psychic");

    // The count is of the fields the reset writes, whether or not their values differed: the six
    // between uses were not changed by this test and still count.
    EXPECT_EQ(form.ResetDefender().count(), 11u);  // and the six between uses
    EXPECT_EQ(form.Text(Field::EnemyLevel), "");
    EXPECT_EQ(form.Text(Field::EnemyHP), "");
    // The attacker's HP shows that the defender's reset stays on its own side.
    EXPECT_EQ(form.Text(Field::HP), "415");
    EXPECT_EQ(form.ResetAttacker().count(), 5u);
    EXPECT_EQ(form.Text(Field::Level), "");
    EXPECT_EQ(form.Text(Field::CurrentHP), "");  // never filled; not the reset's
    // The reset empties the level and the four stats but keeps the chosen species.
    EXPECT_EQ(form.Text(Field::AttackPokemon), "Mewtwo");
}

// The same number can be reached in four ways: the record's field, the shown statistic, an entry
// in the list of rolls and a roll worked out from its factor. All of them must agree for each
// move, column and statistic.
TEST(RunResult, HoldsTheRecordsNumbersAndEveryRollOfTheirColumns) {
    Form form = MewtwoForm();
    form.Set(Field::Skill2, "Ice Beam");
    ASSERT_FALSE(form.Calculate().has_value());
    const DamageResults& record = form.Results();
    const RunResult& result = form.Result();
    ASSERT_EQ(result.MoveCount(), 2u);
    EXPECT_EQ(result.MoveName(1), "Ice Beam");
    EXPECT_EQ(result.EnemyHP(), record.EnemyHP);
    // Runs on through all three loops without starting again, so the test also holds the order of
    // moves, columns and statistics to that of kDamageFields.
    std::size_t field = 0;
    for (std::size_t move = 0; move < 2; ++move) {
        for (const Column column : kColumns) {
            const ColumnDamage& damage = result.Move(move).Of(column);
            const Rolls rolls = damage.AllRolls();
            for (std::size_t row = 0; row < kStatisticCount; ++row) {
                const DamageField& f = kDamageFields[field++];
                EXPECT_EQ(damage.Shown[row], record.*f.Member) << f.Name;
                // kRunRollIndex tells where in the full list of rolls the minimum, average and
                // maximum stand.
                EXPECT_EQ(rolls[kRunRollIndex[row]], record.*f.Member) << f.Name;
                EXPECT_EQ(damage.Roll(kStatisticFactors[row]), record.*f.Member) << f.Name;
            }
            // Starts at 1 because each roll is compared with the one before it. Equal neighbours
            // are allowed, since integer division can give two factors the same damage.
            for (std::size_t i = 1; i < rolls.size(); ++i) EXPECT_LE(rolls[i - 1], rolls[i]);
        }
    }
    // The details hold the rolls as well, and they must be the same list the column gives.
    EXPECT_EQ(result.Move(0).Of(Column::RBY).AllRolls(),
              result.Details().Moves[0].RollsOf(Column::RBY));
}

// The details are counted once, when first asked for, and kept with the result and its copies;
// a new run drops them, a refusal keeps the result as it was.
TEST(RunResult, CountsTheDetailsOnlyWhenAskedAndKeepsThem) {
    Form form = MewtwoForm();
    ASSERT_FALSE(form.Calculate().has_value());
    // The run itself must not count the details; only asking for something that needs them does.
    EXPECT_FALSE(form.Result().DetailsCounted());
    // Writing a description needs the details, so this call has them counted.
    const std::string line = DescriptionLine(form.Result(), 0, Column::RBY);
    EXPECT_TRUE(form.Result().DetailsCounted());
    // The copy is made after the counting and must bring the details along.
    const RunResult copy = form.Result();
    EXPECT_TRUE(copy.DetailsCounted());
    EXPECT_EQ(DescriptionLine(copy, 0, Column::RBY), line);

    // An empty level makes Calculate refuse, unlike Max Stat, which fills in 100.
    form.Set(Field::Level, "");
    ASSERT_TRUE(form.Calculate().has_value());
    // The result of the earlier run is still there as a whole, its details included.
    EXPECT_TRUE(form.Result().DetailsCounted());
    EXPECT_EQ(form.Result().MoveName(0), "Psychic");

    form.Set(Field::Level, "50");
    ASSERT_FALSE(form.Calculate().has_value());
    EXPECT_FALSE(form.Result().DetailsCounted());
    // A different line shows that the details were counted again for level 50 and that the old
    // ones were not used.
    EXPECT_NE(DescriptionLine(form.Result(), 0, Column::RBY), line);
}

TEST(Report, TableCaptionAndCopyTextComeFromTheResult) {
    Form form = MewtwoForm();
    form.Set(Field::Skill2, "Ice Beam");
    ASSERT_FALSE(form.Calculate().has_value());
    const RunResult& result = form.Result();
    EXPECT_EQ(ResultsCaption(result), "Mewtwo's Psychic & Ice Beam vs. Chansey");
    const std::vector<TableRow> rows = ResultsTable(result);
    // One header row, then three statistics with a row for each of the two moves.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0],
              (TableRow{"", "", "RBY Damage", "RBY CH Damage", "GSC Damage", "GSC CH Damage"}));
    // The percentage is of Chansey's 703 HP, rounded down: 130 of 703 is 18.49 and shows 18, 257
    // of 703 is 36.56 and shows 36.
    EXPECT_EQ(rows[1],
              (TableRow{"Minimum", "Psychic", "130, 18%", "257, 36%", "130, 18%", "257, 36%"}));
    // The statistic's name stands only in the row of the first move; the second leaves that cell
    // empty.
    EXPECT_EQ(rows[2][0], "");
    EXPECT_EQ(rows[2][1], "Ice Beam");
    EXPECT_EQ(rows[6][1], "Ice Beam");
    // The first two cells of a row are labels, so the last of the four damage columns is cell 5.
    EXPECT_EQ(rows[6][5], CellText(result, 1, Column::GSCCritical, Statistic::Maximum));
    EXPECT_EQ(CellText(result, 1, Column::GSC, Statistic::Maximum),
              DamageCellText(form.Results().GSCMaxDamage2, form.Results().EnemyHP));

    const std::string summary = PlainTextSummary(result);
    EXPECT_TRUE(
        summary.starts_with("Mewtwo's Psychic & Ice Beam vs. Chansey\n"
                            "\t\tRBY Damage\tRBY CH Damage\tGSC Damage\tGSC CH Damage\n"
                            "Minimum\tPsychic\t130, 18%\t257, 36%\t130, 18%\t257, 36%\n"
                            "\tIce Beam\t"))
        << summary;
    // Starts with a line break because an empty line separates the table from the descriptions;
    // each description then ends with a break of its own.
    std::string lines = "\n";
    for (const std::string& line : DescriptionLines(result)) lines += line + "\n";
    EXPECT_TRUE(summary.ends_with("\n" + lines)) << summary;

    // Without a second move its rows, cells and name are gone, whatever an earlier run had.
    form.Set(Field::Skill2, "");
    ASSERT_FALSE(form.Calculate().has_value());
    // The result counts the moves of this run only, while the record may still carry a second
    // move's numbers from the run before.
    EXPECT_EQ(form.Result().MoveCount(), 1u);
    // The header and one row for each of the three statistics.
    EXPECT_EQ(ResultsTable(form.Result()).size(), 4u);
    // Asking for a move the run does not have gives an empty text instead of an old number.
    EXPECT_EQ(CellText(form.Result(), 1, Column::GSC, Statistic::Maximum), "");
    // The separator stays when the second name is empty, which leaves two spaces after the
    // ampersand.
    EXPECT_EQ(ResultsCaption(form.Result()), "Mewtwo's Psychic &  vs. Chansey");
    // One description for each of the four damage columns of the single move.
    EXPECT_EQ(DescriptionLines(form.Result()).size(), 4u);
}

}  // namespace
}  // namespace vantorel
