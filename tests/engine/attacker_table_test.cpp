// SPDX-License-Identifier: MIT
// The table against every attacker: each row is its pairing's own calculation, seen from
// either side; the roster's learnsets and left-out species; the ranking on a hand-made team;
// the best-move view and the filter; refusals.

#include "vantorel/attacker_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "vantorel/lists.h"
#include "vantorel/report.h"
#include "vantorel/sweep_report.h"

namespace vantorel {
namespace {

Form Defending(std::string_view species, std::string_view level = "100") {
    Form form;
    form.Set(Field::DefendPokemon, species);
    form.Set(Field::EnemyLevel, level);
    form.MaxStat(Side::Defender);
    return form;
}

std::vector<std::string> Order(const std::vector<const SweepRow*>& rows) {
    std::vector<std::string> order;
    for (const SweepRow* row : rows)
        order.push_back(std::to_string(row->Order) + " " + row->Defender + " " + row->Move);
    return order;
}

const SweepRow* Find(const AttackerTable& table, std::string_view attacker, std::string_view move) {
    for (const SweepRow& row : table.Rows)
        if (row.Defender == attacker && row.Move == move) return &row;
    return nullptr;
}

// The row's pairing as one calculation of the main window: its attacker at "Max Stat" and full
// HP with the row's move, on the form's defender.
Form SingleOf(const Form& form, const SweepRow& row) {
    Form single = form;
    single.Set(Field::AttackPokemon, row.Defender);
    single.Set(Field::Level, std::to_string(row.DefenderLevel));
    single.MaxStat(Side::Attacker);
    single.Set(Field::CurrentHP, single.Text(Field::HP));
    single.Set(Field::Skill, row.Move);
    return single;
}

// The other way: the row's attacker against the form's defender alone, as the table against
// many defenders has it; the same cells (but RBY where the learnset decides).
void ExpectTheOtherWay(const Form& form, const Form& single, const SweepRow& row) {
    SweepDefender defender;
    const auto box = [&form](Field field) {
        return static_cast<std::int16_t>(std::stoi(form.Text(field)));
    };
    defender.Species = *FindSpecies(form.Text(Field::DefendPokemon));
    defender.Level = box(Field::EnemyLevel);
    defender.HP = box(Field::EnemyHP);
    defender.Defense = box(Field::Defense);
    defender.SpecialDefense = box(Field::SpecialDefense);
    defender.SpecialRBY = box(Field::EnemySpecialRBY);
    defender.Item = FindItem(form.Text(Field::DefenderItem));
    const SweepOutcome other = Sweep(single, {defender});
    ASSERT_EQ(other.Rows.size(), 1u);
    for (std::size_t column = 2; column < kSweepColumnCount; ++column) {
        const bool rby = column < 4;
        if (rby && !row.Of(Generation::RBY).InGeneration) continue;
        EXPECT_EQ(SweepCellText(row, column), SweepCellText(other.Rows[0], column))
            << row.Defender << " " << row.Move << " column " << column;
    }
}

// Generated forms: a defender, a level and conditions at random; a sampled row of the roster
// table equals the single calculation of its pairing in the main window (its description
// lines), and the same row of the table against many defenders, made for that attacker.
TEST(AttackerTable, SampledRowsAreTheirPairingsOwnCalculationBothWays) {
    std::mt19937 random(27);
    const std::vector<std::string> roster = SpeciesNames();
    const std::vector<std::string> weather = WeatherNames();
    for (int sample = 0; sample < 6; ++sample) {
        Form form = Defending(roster[random() % roster.size()], std::to_string(20 + random() % 81));
        form.Set(Field::Level, std::to_string(30 + random() % 71));
        form.SetTicked(Field::Reflect, random() % 2 == 0);
        form.Set(Field::Weather, weather[random() % weather.size()]);
        form.Set(Field::Happiness, "255");
        const AttackerTable table = AgainstEveryAttacker(form, AttackerSource::Roster);
        ASSERT_FALSE(table.Refusal);
        ASSERT_GT(table.Rows.size(), 9000u);
        for (int pick = 0; pick < 8; ++pick) {
            const SweepRow& row = table.Rows[random() % table.Rows.size()];
            Form single = SingleOf(form, row);
            ASSERT_FALSE(single.Calculate()) << row.Defender << " " << row.Move;
            const std::string gsc = DescriptionLine(single.Result(), 0, Column::GSC);
            EXPECT_NE(gsc.find(SweepRangeText(row.Of(Generation::GSC), row.DefenderHP)),
                      std::string::npos)
                << gsc;
            EXPECT_NE(gsc.find(KoHeadline(row.Of(Generation::GSC).Ko)), std::string::npos) << gsc;
            ExpectTheOtherWay(form, single, row);
        }
    }
}

// Hidden Power's sixteen types, several of which deal the same against a Steel and Flying
// defender that regains HP: each row is still its own type's calculation.
TEST(AttackerTable, EveryHiddenPowerRowIsItsOwnCalculation) {
    Form form = Defending("Skarmory");
    form.Set(Field::DefenderItem, "Leftovers");
    const AttackerTable table = AgainstEveryAttacker(form, AttackerSource::Roster);
    std::size_t hiddenPowers = 0;
    for (const SweepRow& row : table.Rows) {
        if (row.Defender != "Mew" || !row.Move.starts_with("HP ")) continue;
        ++hiddenPowers;
        ExpectTheOtherWay(form, SingleOf(form, row), row);
    }
    EXPECT_EQ(hiddenPowers, 16u);
}

TEST(AttackerTable, TheRosterLearnsetsWithTheirGenerations) {
    Form form = Defending("Snorlax");
    form.Set(Field::Level, "50");
    const AttackerTable table = AgainstEveryAttacker(form, AttackerSource::Roster);
    ASSERT_FALSE(table.Refusal);
    EXPECT_EQ(table.Caption, "Every species at level 50 (Max Stat) vs. Snorlax");
    EXPECT_EQ(table.Rows.front().DefenderLevel, 50);
    EXPECT_EQ(Find(table, "Ditto", "Struggle"), nullptr);
    EXPECT_NE(std::find(table.Notes.begin(), table.Notes.end(),
                        "Ditto left out: it learns no damaging move"),
              table.Notes.end());
    // Happiness 0 refuses Frustration: left out once, with the run's message.
    EXPECT_NE(std::find(table.Notes.begin(), table.Notes.end(),
                        "Frustration left out: Please input a Happiness other than 0 for "
                        "Frustration."),
              table.Notes.end());
    EXPECT_EQ(Find(table, "Snorlax", "Frustration"), nullptr);
    ASSERT_NE(Find(table, "Snorlax", "Return"), nullptr);
    // Generation 1: the species, the move, and whether the species learns it there.
    struct Case {
        std::string_view Attacker, Move;
        bool InRBY;
    };
    for (const Case& c :
         {Case{"Bulbasaur", "Vine Whip", true}, Case{"Bulbasaur", "Petal Dance", false},
          Case{"Bulbasaur", "Giga Drain", false}, Case{"Chikorita", "Body Slam", false},
          Case{"Mew", "Surf", true}}) {
        const SweepRow* row = Find(table, c.Attacker, c.Move);
        ASSERT_NE(row, nullptr) << c.Attacker << " " << c.Move;
        EXPECT_EQ(row->Of(Generation::RBY).InGeneration, c.InRBY) << c.Attacker << " " << c.Move;
        EXPECT_EQ(SweepCellText(*row, 2) == kNotInRBY, !c.InRBY);
    }
    // A generation-2 defender: nothing in RBY.
    const AttackerTable skarmory =
        AgainstEveryAttacker(Defending("Skarmory"), AttackerSource::Roster);
    EXPECT_FALSE(Find(skarmory, "Bulbasaur", "Vine Whip")->Of(Generation::RBY).InGeneration);
}

// Tauros's Hyper Beam knocks Snorlax out in fewer hits than Body Slam; three equal Body Slams
// keep the team's order; the level-90 one has the lower chance (or more hits) and comes after.
TEST(AttackerTable, RanksAHandMadeTeamAndShowsTheBestMoveOfEach) {
    const std::string team =
        "Tauros\n- Body Slam\n\n"
        "Tauros\n- Hyper Beam\n- Body Slam\n\n"
        "Tauros\nLevel: 90\n- Body Slam\n\n"
        "Tauros\n- Body Slam\n- Swords Dance\n";
    const AttackerTable table =
        AgainstEveryAttacker(Defending("Snorlax"), AttackerSource::Team, team);
    ASSERT_TRUE(table.Error.empty()) << table.Error;
    ASSERT_FALSE(table.Refusal);
    EXPECT_EQ(table.Caption, "The team (4 sets) vs. Snorlax");
    const std::vector<const SweepRow*> ranked = ShownAttackerRows(table, SweepKey::GSC, false, "");
    EXPECT_EQ(Order(ranked), (std::vector<std::string>{"1 Tauros Hyper Beam", "0 Tauros Body Slam",
                                                       "1 Tauros Body Slam", "3 Tauros Body Slam",
                                                       "2 Tauros Body Slam"}));
    EXPECT_EQ(Order(ShownAttackerRows(table, SweepKey::GSC, true, "")),
              (std::vector<std::string>{"1 Tauros Hyper Beam", "0 Tauros Body Slam",
                                        "3 Tauros Body Slam", "2 Tauros Body Slam"}));
    EXPECT_EQ(Order(ShownAttackerRows(table, SweepKey::GSC, true, "  hyper ")),
              (std::vector<std::string>{"1 Tauros Hyper Beam"}));
    // The move column sorts by name, the team's order between equals.
    EXPECT_EQ(Order(ShownAttackerRows(table, SweepKey::Move, true, "")).front(),
              "0 Tauros Body Slam");
    EXPECT_EQ(SweepTextTable(table.Caption, ranked, kAttackerHeaders).substr(0, 39),
              "The team (4 sets) vs. Snorlax\n\nAttacker");
}

TEST(AttackerTable, TheAttackersItemCounts) {
    const std::string team = "Marowak @ Thick Club\n- Earthquake\n\nMarowak\n- Earthquake\n";
    const AttackerTable table =
        AgainstEveryAttacker(Defending("Snorlax"), AttackerSource::Team, team);
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[0].Order, 0u);
    EXPECT_GT(table.Rows[0].Of(Generation::GSC).Minimum,
              2 * table.Rows[1].Of(Generation::GSC).Minimum - 2);
}

// A set's Hidden Power with DVs of another type is what the main window makes of the set.
TEST(AttackerTable, ASetsHiddenPowerTakesItsDVs) {
    const std::string weak = "Zapdos\nIVs: 2 Atk / 4 Def\n- Hidden Power [Ice]\n";
    const std::string strong = "Zapdos\n- Hidden Power [Ice]\n";
    const Form form = Defending("Dragonite");
    const AttackerTable table =
        AgainstEveryAttacker(form, AttackerSource::Team, weak + "\n" + strong);
    ASSERT_EQ(table.Rows.size(), 2u);
    for (const SweepRow& row : table.Rows) {
        Form single = form;
        ASSERT_TRUE(single.ApplySet(Side::Attacker, row.Order == 0 ? weak : strong).Error.empty());
        ASSERT_FALSE(single.Calculate());
        EXPECT_NE(DescriptionLine(single.Result(), 0, Column::GSC)
                      .find(SweepRangeText(row.Of(Generation::GSC), row.DefenderHP)),
                  std::string::npos)
            << row.Order;
    }
}

TEST(AttackerTable, ErrorsAndRefusals) {
    EXPECT_EQ(AgainstEveryAttacker(Defending("Snorlax"), AttackerSource::Team, "").Error,
              "The team has no set: paste one or more sets in team-export form.");
    EXPECT_EQ(AgainstEveryAttacker(Defending("Snorlax"), AttackerSource::Team,
                                   "Tauros\nIVs: 32 Atk\n- Body Slam\n")
                  .Error.substr(0, 7),
              "line 2:");
    // The defender's boxes empty: every run refused as "Calculate Damage" refuses it.
    Form empty;
    empty.Set(Field::DefendPokemon, "Snorlax");
    const AttackerTable refused = AgainstEveryAttacker(empty, AttackerSource::Roster);
    ASSERT_TRUE(refused.Refusal);
    EXPECT_TRUE(refused.Rows.empty());
    EXPECT_TRUE(refused.Notes.empty());
    EXPECT_TRUE(refused.Caption.empty());
    // No defender, and no attacker of the team with a damaging move: refused, not an empty
    // table against no one.
    const AttackerTable nobody = AgainstEveryAttacker(Form(), AttackerSource::Team, "Raticate\n");
    ASSERT_TRUE(nobody.Refusal);
    EXPECT_EQ(nobody.Refusal->Reason, RefusalReason::NoDefendingPokemon);
    EXPECT_TRUE(nobody.Caption.empty());
}

}  // namespace
}  // namespace vantorel
