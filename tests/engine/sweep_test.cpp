// SPDX-License-Identifier: MIT
// The table against many defenders: each row is its pairing's own calculation, the roster's
// level, the ranking, the attacker's refusals and the texts.

#include "vantorel/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "vantorel/lists.h"
#include "vantorel/rules.h"
#include "vantorel/set.h"
#include "vantorel/report.h"
#include "vantorel/sweep_report.h"

namespace vantorel {
namespace {

// Builds the attacker most tests share. The species goes in before MaxStat, which fills the
// attacker's stat boxes from it. The defender's boxes stay empty, so a sweep of this form must
// take its defenders from the list it is given.
Form TaurosBodySlam() {
    Form form;
    form.Set(Field::AttackPokemon, "Tauros");
    form.MaxStat(Side::Attacker);
    form.Set(Field::Skill, "Body Slam");
    return form;
}

SweepDefender Typed(std::string_view species, std::int16_t hp, std::int16_t defense,
                    std::int16_t specialDefense = 200, std::int16_t special = 200) {
    SweepDefender defender;
    defender.Species = *FindSpecies(species);
    defender.Level = 100;
    defender.HP = hp;
    defender.Defense = defense;
    defender.SpecialDefense = specialDefense;
    defender.SpecialRBY = special;
    return defender;
}

// Flattens the rows to "Defender Move" in the order the sweep returned them, so one comparison
// checks the whole ranking.
std::vector<std::string> Order(const SweepOutcome& outcome) {
    std::vector<std::string> order;
    for (const SweepRow& row : outcome.Rows) order.push_back(row.Defender + " " + row.Move);
    return order;
}

// Fewest hits first, then the higher chance, then the higher minimum share, then the list's
// order; a move that does no damage last. Tauros's Body Slam (Max Stat, 136-160 here) is a
// 74.3% OHKO on the frail Abra; a guaranteed 3HKO on a Defense-200 Snorlax of 400 HP and of
// 390 HP (whose larger minimum share puts it first); a 97.2% 3HKO on the bulkier Lapras; and
// nothing on Gengar. The two equal Snorlaxes keep their order.
TEST(Sweep, RanksAHandMadeTeamByHitsThenChanceThenShare) {
    const std::vector<SweepDefender> team = {
        Typed("Gengar", 323, 218),  Typed("Snorlax", 400, 200),
        Typed("Lapras", 420, 200),  Typed("Abra", 253, 113),
        Typed("Snorlax", 400, 200), Typed("Snorlax", 390, 200),
    };
    const SweepOutcome outcome = Sweep(TaurosBodySlam(), team);
    ASSERT_FALSE(outcome.Refusal);
    EXPECT_EQ(Order(outcome),
              (std::vector<std::string>{"Abra Body Slam", "Snorlax Body Slam", "Snorlax Body Slam",
                                        "Snorlax Body Slam", "Lapras Body Slam",
                                        "Gengar Body Slam"}));
    EXPECT_EQ(outcome.Rows[1].Order, 5u);
    EXPECT_EQ(outcome.Rows[2].Order, 1u);
    EXPECT_EQ(outcome.Rows[3].Order, 4u);
    EXPECT_EQ(KoHeadline(outcome.Rows.back().Of(Generation::GSC).Ko), "does no damage");
    for (std::size_t i = 0; i + 1 < outcome.Rows.size(); ++i)
        EXPECT_FALSE(SweepBefore(outcome.Rows[i + 1], outcome.Rows[i], SweepKey::GSC)) << i;
    // The chance decides between equal numbers of hits.
    const SweepGeneration& snorlax = outcome.Rows[2].Of(Generation::GSC);
    const SweepGeneration& lapras = outcome.Rows[4].Of(Generation::GSC);
    ASSERT_EQ(HeadlineHits(snorlax.Ko), HeadlineHits(lapras.Ko));
    EXPECT_GT(snorlax.Ko.Steps.front().Chance.ToDouble(), lapras.Ko.Steps.front().Chance.ToDouble());
}

TEST(Sweep, SortsByEveryColumnWithTheListsOrderBetweenEquals) {
    Form form = TaurosBodySlam();
    form.Set(Field::Skill2, "Earthquake");
    const SweepOutcome outcome =
        Sweep(form, {Typed("Snorlax", 400, 200), Typed("Abra", 253, 113),
                     Typed("Chikorita", 300, 150)});
    ASSERT_EQ(outcome.Rows.size(), 6u);
    std::vector<SweepRow> rows = outcome.Rows;
    const auto sorted = [&rows](SweepKey key) {
        std::sort(rows.begin(), rows.end(),
                  [key](const SweepRow& a, const SweepRow& b) { return SweepBefore(a, b, key); });
        std::vector<std::string> order;
        for (const SweepRow& row : rows) order.push_back(row.Defender + " " + row.Move);
        return order;
    };
    EXPECT_EQ(sorted(SweepKey::Defender),
              (std::vector<std::string>{"Abra Body Slam", "Abra Earthquake", "Chikorita Body Slam",
                                        "Chikorita Earthquake", "Snorlax Body Slam",
                                        "Snorlax Earthquake"}));
    EXPECT_EQ(sorted(SweepKey::Move),
              (std::vector<std::string>{"Snorlax Body Slam", "Abra Body Slam", "Chikorita Body Slam",
                                        "Snorlax Earthquake", "Abra Earthquake",
                                        "Chikorita Earthquake"}));
    // Chikorita is not in generation 1: last in both RBY columns.
    for (const SweepKey key : {SweepKey::RBY, SweepKey::RBYWithCriticals}) {
        const std::vector<std::string> order = sorted(key);
        EXPECT_EQ(order[4], "Chikorita Body Slam");
        EXPECT_EQ(order[5], "Chikorita Earthquake");
    }
}

TEST(Sweep, RosterLevelIsTheDefendersLevelBoxFrom1To100ElseLevel100) {
    const struct {
        const char* Text;
        int Level;
    } cases[] = {{"", 100},  {"1", 1},     {"50", 50},    {"100", 100}, {"0", 100},
                 {"101", 100}, {"-5", 100}, {"50.5", 100}, {" 50", 100}, {"abc", 100}};
    for (const auto& c : cases) {
        Form form = TaurosBodySlam();
        form.Set(Field::EnemyLevel, c.Text);
        EXPECT_EQ(RosterLevel(form), c.Level) << '"' << c.Text << '"';
        const std::vector<SweepDefender> roster = RosterDefenders(form);
        ASSERT_EQ(roster.size(), SpeciesNames().size());
        for (const SweepDefender& defender : roster) EXPECT_EQ(defender.Level, c.Level);
        // "Max Stat" worked by hand: floor(((base + 15) x 2 + 63) x level / 100) + 5, the HP
        // + level + 10 instead of 5. Bulbasaur (45 HP, 49 Def, 65 Spc), Snorlax (160, 65, 110
        // Sp. Def, 65 Spc), Celebi (100 each, but no generation-1 Special: base 0).
        const struct {
            int Level;
            std::size_t At;
            std::int16_t HP, Defense, SpecialDefense, Special;
        } expected[] = {{100, 0, 293, 196, 228, 228}, {100, 142, 523, 228, 318, 228},
                        {100, 250, 403, 298, 298, 98}, {50, 0, 151, 100, 116, 116},
                        {50, 142, 266, 116, 161, 116},  {50, 250, 206, 151, 151, 51},
                        {1, 0, 12, 6, 7, 7},             {1, 142, 15, 7, 8, 7},
                        {1, 250, 13, 7, 7, 5}};
        for (const auto& e : expected) {
            if (e.Level != c.Level) continue;
            const SweepDefender& defender = roster[e.At];
            EXPECT_EQ(SpeciesName(defender.Species), SpeciesNames()[e.At]);
            EXPECT_EQ(defender.HP, e.HP) << c.Text << " " << e.At;
            EXPECT_EQ(defender.Defense, e.Defense) << c.Text << " " << e.At;
            EXPECT_EQ(defender.SpecialDefense, e.SpecialDefense) << c.Text << " " << e.At;
            EXPECT_EQ(defender.SpecialRBY, e.Special) << c.Text << " " << e.At;
        }
    }
}

// The conditions between uses apply to each defender with its own HP and types; the HP now does
// not (each starts full); a set's own item wins over the form's.
TEST(Sweep, BetweenUsesApplyToEachDefender) {
    Form form = TaurosBodySlam();
    form.Set(Field::DefenderStatus, "Poison");
    form.Set(Field::DefenderHPNow, "1");
    form.Set(Field::DefenderItem, "Leftovers");
    SweepDefender zapdos = Typed("Zapdos", 383, 185);
    zapdos.Item = FindItem("Bright Powder");
    const SweepOutcome outcome = Sweep(form, {Typed("Snorlax", 400, 200),
                                              Typed("Weezing", 333, 276), zapdos});
    ASSERT_EQ(outcome.Rows.size(), 3u);
    for (const SweepRow& row : outcome.Rows) {
        const TurnPlan& gsc = row.Of(Generation::GSC).Turns;
        EXPECT_EQ(gsc.StartHP, gsc.MaxHP) << row.Defender;
        const bool leftovers = !gsc.EndOfTurn.empty();
        EXPECT_EQ(leftovers, row.Defender != "Zapdos") << row.Defender;
        // A Poison type is not poisoned.
        EXPECT_EQ(gsc.Own.empty(), row.Defender == "Weezing") << row.Defender;
        if (row.Defender == "Snorlax") {
            EXPECT_EQ(gsc.Own.front().HP, -50);
            EXPECT_TRUE(SweepCellText(row, 4).ends_with("after poison damage and Leftovers recovery"))
                << SweepCellText(row, 4);
        }
    }
}

TEST(Sweep, DittoMetalPowderGoesToDittoOnly) {
    Form form = TaurosBodySlam();
    form.SetTicked(Field::DittoMetalPowder, true);
    const std::vector<SweepDefender> roster = RosterDefenders(form);
    for (const SweepDefender& defender : roster)
        EXPECT_EQ(defender.DittoMetalPowder, SpeciesName(defender.Species) == "Ditto")
            << SpeciesName(defender.Species);
    form.SetTicked(Field::DittoMetalPowder, false);
    for (const SweepDefender& defender : RosterDefenders(form))
        EXPECT_FALSE(defender.DittoMetalPowder);
}

TEST(Sweep, NotInRBYForItsHundredSpeciesAndForMovesWithoutAGeneration1Power) {
    Form form = TaurosBodySlam();
    // Crunch has no generation 1 power, so its rows fall outside RBY even against generation 1
    // species, while Body Slam's rows depend on the species alone.
    form.Set(Field::Skill2, "Crunch");
    const SweepOutcome outcome = Sweep(form, RosterDefenders(form));
    ASSERT_FALSE(outcome.Refusal);
    ASSERT_EQ(outcome.Rows.size(), 2 * SpeciesNames().size());
    std::size_t outside = 0;
    for (const SweepRow& row : outcome.Rows) {
        // The roster follows SpeciesNames, whose first 151 entries are the generation 1 species.
        // Order counts defenders, not rows, so both moves against one species share the same
        // value.
        const bool gen1Species = row.Order < 151;
        const bool expected = gen1Species && row.Move == "Body Slam";
        EXPECT_EQ(row.Of(Generation::RBY).InGeneration, expected) << row.Defender << row.Move;
        EXPECT_TRUE(row.Of(Generation::GSC).InGeneration);
        if (!expected) {
            ++outside;
            // Cell columns count from 0: Defender, Move, RBY, RBY with crits, GSC, GSC with crits.
            // Both RBY cells, 2 and 3, must carry the notice.
            EXPECT_EQ(SweepCellText(row, 2), kNotInRBY);
            EXPECT_EQ(SweepCellText(row, 3), kNotInRBY);
        }
    }
    // Body Slam is outside for the 100 species after the first 151, and Crunch for all 251, which
    // makes 351 of the 502 rows.
    EXPECT_EQ(outside, 100u + 251u);
}

// A generation-2 attacker has no generation-1 numbers against anyone, its move's generation-1
// power notwithstanding.
TEST(Sweep, NotInRBYForEveryDefenderOfAGeneration2Attacker) {
    Form form;
    form.Set(Field::AttackPokemon, "Tyranitar");
    form.MaxStat(Side::Attacker);
    form.Set(Field::Skill, "Rock Slide");
    const SweepOutcome outcome = Sweep(form, RosterDefenders(form));
    ASSERT_FALSE(outcome.Refusal);
    ASSERT_EQ(outcome.Rows.size(), SpeciesNames().size());
    for (const SweepRow& row : outcome.Rows) {
        EXPECT_FALSE(row.Of(Generation::RBY).InGeneration) << row.Defender;
        EXPECT_EQ(SweepCellText(row, 2), kNotInRBY) << row.Defender;
        EXPECT_EQ(SweepCellText(row, 3), kNotInRBY) << row.Defender;
        EXPECT_TRUE(row.Of(Generation::GSC).InGeneration) << row.Defender;
        EXPECT_NE(SweepCellText(row, 4), kNotInRBY) << row.Defender;
    }
}

// The attacker and the conditions are refused exactly as "Calculate Damage" refuses them,
// whatever the defender's boxes hold; they are never read.
TEST(Sweep, RefusesTheAttackerAsCalculateDamageDoes) {
    const auto change = [](Field field, std::string text) {
        Form form = TaurosBodySlam();
        form.Set(field, text);
        return form;
    };
    const Form forms[] = {
        change(Field::Attack, ""),          change(Field::Skill, ""),
        change(Field::AttackPokemon, ""),   change(Field::Level, "20000"),
        change(Field::AttackStage, "7"),    change(Field::Happiness, "40000"),
        change(Field::Skill, "Frustration"), change(Field::RageBuilds, "40000"),
    };
    const std::vector<SweepDefender> team = {Typed("Snorlax", 400, 200)};
    for (const Form& form : forms) {
        Form window = form;
        window.Set(Field::DefendPokemon, "Snorlax");
        window.Set(Field::EnemyHP, "400");
        window.Set(Field::Defense, "200");
        window.Set(Field::SpecialDefense, "200");
        window.Set(Field::EnemySpecialRBY, "200");
        const std::optional<Refusal> expected = window.Calculate();
        ASSERT_TRUE(expected);
        const SweepOutcome outcome = Sweep(form, team);
        EXPECT_EQ(outcome.Refusal, expected) << RefusalMessage(*expected);
        EXPECT_TRUE(outcome.Rows.empty());
    }
    Form emptyDefender = TaurosBodySlam();  // the form's own defender boxes are empty
    EXPECT_FALSE(Sweep(emptyDefender, team).Refusal);
}

// A generated form: the attacker's side and the conditions drawn at random within what the
// run accepts, one or two moves.
Form GeneratedForm(std::mt19937& random) {
    // The distribution includes both ends, hence size() - 1. The list must not be empty, or that
    // subtraction would wrap around.
    const auto pick = [&random](const std::vector<std::string>& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    const auto number = [&random](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    Form form;
    form.Set(Field::AttackPokemon, pick(SpeciesNames()));
    form.Set(Field::Level, number(1, 100));
    // Comes after species and level, which it needs, and before the Attack override below, which
    // it would otherwise overwrite. About one form in three therefore carries an Attack that is
    // not the species' maximum.
    form.MaxStat(Side::Attacker);
    if (random() % 3 == 0) form.Set(Field::Attack, number(5, 999));
    form.Set(Field::Skill, pick(MoveNames()));
    if (random() % 2 == 0) form.Set(Field::Skill2, pick(MoveNames()));
    form.Set(Field::Happiness, number(1, 255));
    form.Set(Field::CurrentHP, number(1, 300));
    for (const Field stage : {Field::AttackStage, Field::SpecialAttackStage, Field::DefenseStage,
                              Field::SpecialDefenseStage})
        form.Set(stage, number(-6, 6));
    form.Set(Field::Repeat, number(1, 5));
    form.Set(Field::Magnitude, number(4, 10));
    form.Set(Field::Turn, number(1, 3));
    form.Set(Field::RageBuilds, number(0, 5));
    for (const Field box : {Field::Burned, Field::DittoMetalPowder, Field::Reflect,
                            Field::LightScreen, Field::BadgeEffect, Field::DefCurl})
        form.SetTicked(box, random() % 2 == 0);
    form.Set(Field::Item, pick(HeldItemNames()));
    form.Set(Field::Weather, pick(WeatherNames()));
    form.SetGame(random() % 2 == 0 ? GameMode::CartGame : GameMode::Stadium);
    // Half of the forms draw from -5 to 200, so many hold a level the roster does not accept and
    // must fall back to 100.
    form.Set(Field::EnemyLevel, random() % 2 == 0 ? number(1, 100) : number(-5, 200));
    return form;
}

// A table's chance against the details' own: the same headline, and the same exact chance of
// its number of hits (the table counts no further than the headline).
void ExpectSameHeadline(const KoChance& table, const KoChance& details) {
    // The text alone could hide a difference, since it shows a rounded percentage; the steps below
    // compare the exact fraction.
    EXPECT_EQ(KoHeadline(table), KoHeadline(details));
    EXPECT_EQ(table.FirstHits, details.FirstHits);
    // Looks the step up by its number of hits and not by position, because the details may list
    // more steps than the table. The result is empty when no step matches FirstHits.
    const auto step = [](const KoChance& ko) -> std::optional<Probability> {
        for (const KoStep& s : ko.Steps)
            if (s.Hits == ko.FirstHits) return s.Chance;
        return std::nullopt;
    };
    const std::optional<Probability> a = step(table);
    const std::optional<Probability> b = step(details);
    // In a helper function ASSERT leaves the helper, not the calling test, so the caller goes on
    // with its next check.
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
        // Numerator and denominator are compared separately, so both sides must hold the same
        // fraction in the same terms: 1/2 against 2/4 would fail.
        EXPECT_EQ(a->Numerator, b->Numerator);
        EXPECT_EQ(a->Denominator, b->Denominator);
    }
}

// Rows against fixed numbers. Worked by hand: Tauros (Attack 298) on Snorlax (Defense 228, HP
// 523) in generation 1 scales both stats above 255 by 4, 74 and 57: floor(42 x 85 x 74 / 57) =
// 4635, / 50 = 92, + 2 = 94, x 1.5 = 141 at the highest roll, floor(141 x 217 / 255) = 119 at
// the lowest; four of the 39 rolls reach 523 in 980,143 of 39^4 = 2,313,441 draws, five always.
// Abra (HP 253) takes 212-250: two always, one never. The rest are fixed numbers recorded from
// the program, so that any change to them shows (a multi-hit move, the conditions between uses,
// a type that stops the move).
TEST(Sweep, RowsHoldFixedNumbers) {
    struct Expected {
        std::string_view Defender, Move;
        Generation In;
        std::int64_t Minimum, Maximum;
        std::string_view Headline;
        std::string_view Numerator, Denominator;  // the headline's chance
        std::string_view WithCriticals;
    };
    const struct {
        std::string_view Attacker, Move, Move2;
        bool PoisonInSandstorm;
        std::vector<Expected> Rows;
    } tables[] = {
        {"Tauros", "Body Slam", "Earthquake", false,
         {{"Snorlax", "Body Slam", Generation::RBY, 119, 141, "42.3% chance to 4HKO", "980143",
           "2313441", "1.6% chance to 2HKO"},
          {"Snorlax", "Body Slam", Generation::GSC, 119, 141, "42.3% chance to 4HKO", "980143",
           "2313441", "0.1% chance to 2HKO"},
          {"Abra", "Body Slam", Generation::RBY, 212, 250, "guaranteed 2HKO", "1521", "1521",
           "21.4% chance to OHKO"},
          {"Gengar", "Earthquake", Generation::GSC, 199, 234, "guaranteed 2HKO", "1521", "1521",
           "6.6% chance to OHKO"},
          {"Skarmory", "Earthquake", Generation::GSC, 0, 0, "does no damage", "", "",
           "does no damage"}}},
        {"Nidoking", "Double Kick", "Fury Attack", false,
         {{"Snorlax", "Double Kick", Generation::RBY, 108, 128, "guaranteed 5HKO", "90224199",
           "90224199", "7.1% chance to 3HKO"},
          {"Snorlax", "Fury Attack", Generation::RBY, 28, 85, "< 0.1% chance to 7HKO",
           "600619975182", "287794280118878208", "< 0.1% chance to 4HKO"}}},
        {"Mewtwo", "Psychic", "", true,
         {{"Chansey", "Psychic", Generation::RBY, 130, 153, "99.6% chance to 4HKO", "2305570",
           "2313441", "27.4% chance to 3HKO"},
          {"Chansey", "Psychic", Generation::GSC, 130, 153, "guaranteed 3HKO", "59319", "59319",
           "12.8% chance to 2HKO"}}},
    };
    for (const auto& t : tables) {
        Form form;
        form.Set(Field::AttackPokemon, t.Attacker);
        form.MaxStat(Side::Attacker);
        form.Set(Field::Skill, t.Move);
        form.Set(Field::Skill2, t.Move2);
        if (t.PoisonInSandstorm) {
            form.Set(Field::DefenderStatus, "Poison");
            form.SetTicked(Field::Sandstorm, true);
        }
        const SweepOutcome outcome = Sweep(form, RosterDefenders(form));
        ASSERT_FALSE(outcome.Refusal) << t.Attacker;
        for (const Expected& e : t.Rows) {
            const auto row = std::find_if(outcome.Rows.begin(), outcome.Rows.end(),
                                          [&e](const SweepRow& r) {
                                              return r.Defender == e.Defender && r.Move == e.Move;
                                          });
            ASSERT_NE(row, outcome.Rows.end()) << e.Defender << " " << e.Move;
            const SweepGeneration& cell = row->Of(e.In);
            const std::string what = std::string(e.Defender) + " " + std::string(e.Move);
            EXPECT_EQ(cell.Minimum, e.Minimum) << what;
            EXPECT_EQ(cell.Maximum, e.Maximum) << what;
            EXPECT_EQ(KoHeadline(cell.Ko), e.Headline) << what;
            EXPECT_EQ(KoHeadline(cell.KoWithCriticals), e.WithCriticals) << what;
            const auto step = std::find_if(cell.Ko.Steps.begin(), cell.Ko.Steps.end(),
                                           [&cell](const KoStep& s) { return s.Hits == cell.Ko.FirstHits; });
            if (e.Numerator.empty()) {
                EXPECT_EQ(step, cell.Ko.Steps.end()) << what;
                continue;
            }
            ASSERT_NE(step, cell.Ko.Steps.end()) << what;
            EXPECT_EQ(step->Chance.Numerator.ToString(), e.Numerator) << what;
            EXPECT_EQ(step->Chance.Denominator.ToString(), e.Denominator) << what;
        }
    }
}

// The table runs each defender on the attacker's typed battle, checked once; a single
// "Calculate Damage" reads every text of its pairing: the same numbers either way.
// A row holds the numbers of one "Calculate Damage" of its pairing, the defender "Max Stat"
// at the roster's level, with the same form.
TEST(Sweep, EachRowIsItsPairingsOwnCalculation) {
    std::mt19937 random(20);
    for (int trial = 0; trial < 40; ++trial) {
        const Form form = GeneratedForm(random);
        const SweepOutcome outcome = Sweep(form, RosterDefenders(form));
        if (outcome.Refusal) continue;
        ASSERT_EQ(outcome.Rows.size(), SweepMoves(form).size() * SpeciesNames().size());
        for (int sample = 0; sample < 4; ++sample) {
            const SweepRow& row = outcome.Rows[random() % outcome.Rows.size()];
            Form single = form;
            single.Set(Field::DefendPokemon, row.Defender);
            single.Set(Field::EnemyLevel, std::to_string(RosterLevel(form)));
            single.SetTicked(Field::DittoMetalPowder,
                             form.Ticked(Field::DittoMetalPowder) && row.Defender == "Ditto");
            single.MaxStat(Side::Defender);
            ASSERT_FALSE(single.Calculate());
            const std::size_t move = row.MoveIndex;
            const MoveDetails& m = single.Result().Details().Moves.at(move);
            ASSERT_EQ(single.Result().MoveName(move), row.Move);
            EXPECT_EQ(row.DefenderHP, single.Results().EnemyHP);
            EXPECT_EQ(row.DefenderLevel, RosterLevel(form));
            for (const Generation generation : {Generation::RBY, Generation::GSC}) {
                const Column column = generation == Generation::RBY ? Column::RBY : Column::GSC;
                const SweepGeneration& cell = row.Of(generation);
                // One use's range: the run's minimum and maximum for a single strike.
                EXPECT_EQ(cell.Minimum, m.UseRangeOf(column).Lowest);
                EXPECT_EQ(cell.Maximum, m.UseRangeOf(column).Highest);
                if (m.Of(generation).Use.Count == Strikes::One) {
                    EXPECT_EQ(cell.Minimum, single.Result().Move(move).Of(column).Minimum());
                    EXPECT_EQ(cell.Maximum, single.Result().Move(move).Of(column).Maximum());
                }
                if (generation == Generation::RBY && !m.Of(generation).InGeneration) {
                    EXPECT_FALSE(cell.InGeneration);
                }
                if (!cell.InGeneration) continue;
                ExpectSameHeadline(cell.Ko, m.KoOf(column));
                ExpectSameHeadline(cell.KoWithCriticals, m.Of(generation).WithCriticals);
            }
        }
    }
}

TEST(SweepReport, CellsCopyTextAndCsv) {
    Form form = TaurosBodySlam();
    form.Set(Field::Skill2, "Earthquake");
    const SweepOutcome outcome =
        Sweep(form, {Typed("Snorlax", 400, 200), Typed("Mr. Mime", 253, 113)});
    ASSERT_EQ(outcome.Rows.size(), 4u);
    const SweepRow& row = *std::find_if(outcome.Rows.begin(), outcome.Rows.end(),
                                        [](const SweepRow& r) {
                                            return r.Defender == "Snorlax" && r.Move == "Body Slam";
                                        });
    const SweepGeneration& gsc = row.Of(Generation::GSC);
    const std::string range = std::to_string(gsc.Minimum) + "-" + std::to_string(gsc.Maximum);
    EXPECT_EQ(SweepCellText(row, 4).substr(0, range.size()), range);
    EXPECT_EQ(SweepCellText(row, 4),
              SweepRangeText(gsc, 400) + " -- " + KoHeadline(gsc.Ko));
    EXPECT_EQ(SweepCellText(row, 5), KoHeadline(gsc.KoWithCriticals));
    EXPECT_EQ(RosterCaption(form, 50),
              "Tauros's Body Slam & Earthquake vs. every species at level 50 (Max Stat)");
    EXPECT_EQ(TeamCaption(form, 1), "Tauros's Body Slam & Earthquake vs. the team (1 set)");

    // A name with quotes and a comma, as a CSV cell must quote it.
    std::vector<SweepRow> quoted = outcome.Rows;
    for (SweepRow& r : quoted)
        if (r.Defender == "Mr. Mime") r.Defender = "Mr. \"Mime\", Jr";
    const std::vector<const SweepRow*> rows = RowPointers(quoted);
    const std::string tab = SweepTabText("Caption", rows);
    EXPECT_EQ(tab.substr(0, tab.find('\n', tab.find('\n') + 1) + 1),
              "Caption\nDefender\tMove\tRBY\tRBY with crits\tGSC\tGSC with crits\n");
    EXPECT_EQ(std::count(tab.begin(), tab.end(), '\n'), 6);
    const std::string csv = SweepCsv(rows);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Defender,Move,RBY,RBY with crits,GSC,GSC with crits");
    EXPECT_NE(csv.find("\"Mr. \"\"Mime\"\", Jr\",Body Slam,"), std::string::npos) << csv;
    // Quoted cells keep the commas of the chances' texts inside them.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// Sets are separated by blank lines. The three cover an item without an effect flag, a set with
// its own level, EVs and IVs but no item, and an item that turns into the Metal Powder flag.
constexpr std::string_view kTeam = R"(=== [gen2ou] Sample ===

Snorlax @ Leftovers
Level: 100
- Body Slam

Zapdos
Level: 80
EVs: 252 HP / 252 Def
IVs: 26 Def

Ditto @ Metal Powder
Level: 50
)";

TEST(SweepTeam, EachSetIsADefenderWithItsOwnStatsLevelAndItem) {
    const TeamDefenders team = ReadTeamDefenders(kTeam);
    ASSERT_EQ(team.Error, "");
    ASSERT_EQ(team.Sets.size(), 3u);
    const TeamReading reading = ReadTeam(kTeam);
    for (std::size_t i = 0; i < 3; ++i) {
        const Set& set = reading.Sets[i].Set;
        const SetStats stats = StatsOf(set);
        const SweepDefender& defender = team.Sets[i];
        EXPECT_EQ(SpeciesName(defender.Species), set.Species);
        EXPECT_EQ(defender.Level, set.Level);
        EXPECT_EQ(defender.HP, stats.HP);
        EXPECT_EQ(defender.Defense, stats.Defense);
        EXPECT_EQ(defender.SpecialDefense, stats.SpecialDefense);
        EXPECT_EQ(defender.SpecialRBY, stats.Special);
    }
    // Zapdos: DV 13 Defense, no stat experience in Special, at level 80.
    EXPECT_EQ(team.Sets[1].Level, 80);
    EXPECT_EQ(team.Sets[1].SpecialRBY, CartridgeStat(125, 15, 0, 80));
    EXPECT_EQ(team.Sets[1].Defense, CartridgeStat(85, 13, 63504, 80));
    EXPECT_EQ(team.Sets[0].Item, FindItem("Leftovers"));
    EXPECT_EQ(team.Sets[1].Item, std::nullopt);  // the form's
    EXPECT_FALSE(team.Sets[0].DittoMetalPowder);
    EXPECT_TRUE(team.Sets[2].DittoMetalPowder);

    const SweepOutcome outcome = Sweep(TaurosBodySlam(), team.Sets);
    ASSERT_FALSE(outcome.Refusal);
    // The level-50 Ditto is a guaranteed OHKO (its Metal Powder only in generation 2: 183-216
    // there, 271-319 in generation 1), Zapdos a guaranteed 3HKO, Snorlax a 42.3% 4HKO.
    EXPECT_EQ(Order(outcome), (std::vector<std::string>{"Ditto Body Slam", "Zapdos Body Slam",
                                                        "Snorlax Body Slam"}));
    EXPECT_EQ(outcome.Rows[0].DefenderLevel, 50);
    EXPECT_EQ(outcome.Rows[1].DefenderLevel, 80);
    EXPECT_EQ(SweepRangeText(outcome.Rows[0].Of(Generation::GSC), outcome.Rows[0].DefenderHP),
              "183-216 (118.8 - 140.2%)");
    EXPECT_EQ(SweepRangeText(outcome.Rows[0].Of(Generation::RBY), outcome.Rows[0].DefenderHP),
              "271-319 (175.9 - 207.1%)");
}

TEST(SweepTeam, ATeamThatDoesNotReadGivesTheReadersErrorAndNoSets) {
    // An IV ends at 31, so 32 makes the whole team unreadable. The error must be the reader's own
    // text, and no defenders come back with it.
    EXPECT_EQ(ReadTeamDefenders("Snorlax\nIVs: 32 Atk\n").Error, ReadTeam("Snorlax\nIVs: 32 Atk\n").Error);
    EXPECT_NE(ReadTeamDefenders("Snorlax\nIVs: 32 Atk\n").Error, "");
    EXPECT_TRUE(ReadTeamDefenders("Snorlax\nIVs: 32 Atk\n").Sets.empty());
    // An empty text is an error rather than a team of no sets, and so is an unknown species name.
    EXPECT_NE(ReadTeamDefenders("").Error, "");
    EXPECT_NE(ReadTeamDefenders("Pikachoo\n").Error, "");
}

TEST(SweepReport, CaptionsSayWhenTheCartridgesRulesWereUsed) {
    Form form = TaurosBodySlam();
    form.SetRules(Rules::Cartridge);
    EXPECT_EQ(RosterCaption(form, 99),
              "Tauros's Body Slam vs. every species at level 99 (Max Stat) (cartridge rules)");
    EXPECT_EQ(TeamCaption(form, 2), "Tauros's Body Slam vs. the team (2 sets) (cartridge rules)");
    // "Max Stat" of the roster follows the rules: Mewtwo's Special at level 99.
    form.Set(Field::EnemyLevel, "99");
    const std::vector<SweepDefender> cartridge = RosterDefenders(form);
    Form classic = form;
    classic.SetRules(Rules::Classic);
    const std::vector<SweepDefender> classicRoster = RosterDefenders(classic);
    const std::size_t mewtwo = 149;
    ASSERT_EQ(SpeciesName(cartridge[mewtwo].Species), "Mewtwo");
    EXPECT_EQ(cartridge[mewtwo].Defense, CartridgeStat(90, 15, 65535, 99));
    EXPECT_NE(cartridge[mewtwo].SpecialRBY, classicRoster[mewtwo].SpecialRBY);
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// While the form remembers the attacker's set, the table runs the set's moves that the move
// list has, all of them; once a box the set wrote changes, the form's two moves again.
TEST(SweepMoves, AreTheAttackersSetsWhileTheFormRemembersIt) {
    Form form;
    // Swords Dance is in the set but not in the move list, so it gets no rows and leaves no gap in
    // the numbering.
    const SetOutcome applied = form.ApplySet(
        Side::Attacker, "Tauros\n- Body Slam\n- Earthquake\n- Swords Dance\n- Blizzard\n");
    ASSERT_EQ(applied.Error, "");
    EXPECT_EQ(SweepMoves(form),
              (std::vector<std::string>{"Body Slam", "Earthquake", "Blizzard"}));
    const SweepOutcome outcome = Sweep(form, RosterDefenders(form));
    ASSERT_FALSE(outcome.Refusal);
    ASSERT_EQ(outcome.Rows.size(), 3 * SpeciesNames().size());
    // The third move runs alone in the second run; each row still knows its move's place.
    for (const SweepRow& row : outcome.Rows) {
        // MoveIndex is the place in SweepMoves, not in the run that computed the row: Blizzard is
        // the first move of its own run but must still report 2.
        const std::size_t expected = row.Move == "Body Slam" ? 0 : row.Move == "Earthquake" ? 1 : 2;
        EXPECT_EQ(row.MoveIndex, expected) << row.Move;
    }
    form.Set(Field::Skill2, "Hyper Beam");  // by hand: the set is forgotten
    // Body Slam is still in the first box, where the set wrote it. Blizzard had no box of its own
    // and disappears with the set.
    EXPECT_EQ(SweepMoves(form), (std::vector<std::string>{"Body Slam", "Hyper Beam"}));
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// A team's Leftovers count in generation 2: Tauros's Body Slam is a 42.3% 4HKO on a plain
// Snorlax and takes longer on one with Leftovers; generation 1 has no Leftovers.
TEST(SweepTeam, LeftoversCountInGeneration2Only) {
    const TeamDefenders team = ReadTeamDefenders("Snorlax\n\nSnorlax @ Leftovers\n");
    ASSERT_EQ(team.Error, "");
    const SweepOutcome outcome = Sweep(TaurosBodySlam(), team.Sets);
    ASSERT_EQ(outcome.Rows.size(), 2u);
    // Rows come ranked, not in team order. The plain Snorlax falls in fewer hits and so stands
    // first.
    const SweepRow& plain = outcome.Rows[0];
    const SweepRow& leftovers = outcome.Rows[1];
    EXPECT_EQ(plain.Order, 0u);  // the plain one ranks first
    EXPECT_EQ(KoHeadline(plain.Of(Generation::GSC).Ko), "42.3% chance to 4HKO");
    EXPECT_GT(HeadlineHits(leftovers.Of(Generation::GSC).Ko), 4);
    EXPECT_TRUE(leftovers.Of(Generation::GSC).AfterLeftovers);
    EXPECT_FALSE(leftovers.Of(Generation::RBY).AfterLeftovers);
    // Column 5 is GSC with crits, where the cell adds the recovery note to the headline. Column 3,
    // its RBY counterpart, must stay without it.
    EXPECT_EQ(SweepCellText(leftovers, 5),
              KoHeadline(leftovers.Of(Generation::GSC).KoWithCriticals) + " after Leftovers recovery");
    EXPECT_EQ(SweepCellText(leftovers, 3), KoHeadline(leftovers.Of(Generation::RBY).KoWithCriticals));
    ExpectSameHeadline(leftovers.Of(Generation::RBY).Ko, plain.Of(Generation::RBY).Ko);
    // The same as one calculation with the defender holding Leftovers.
    Form single = TaurosBodySlam();
    // Applying the set fills the defender's stats and also brings in the item, which typing the
    // stat boxes alone would not do.
    single.ApplySet(Side::Defender, "Snorlax @ Leftovers\n");
    ASSERT_FALSE(single.Calculate());
    ExpectSameHeadline(leftovers.Of(Generation::GSC).Ko,
                       single.Result().Details().Moves[0].KoOf(Column::GSC));
}

// A move of two strikes: the range is one use's, both strikes.
TEST(Sweep, AMultiHitMovesRangeIsOneUses) {
    Form form;
    form.Set(Field::AttackPokemon, "Nidoking");
    form.MaxStat(Side::Attacker);
    form.Set(Field::Skill, "Double Kick");
    const SweepOutcome outcome = Sweep(form, {Typed("Snorlax", 400, 200)});
    ASSERT_EQ(outcome.Rows.size(), 1u);
    Form single = form;
    single.Set(Field::DefendPokemon, "Snorlax");
    for (const auto& [field, text] : {std::pair{Field::EnemyHP, "400"}, {Field::Defense, "200"},
                                      {Field::SpecialDefense, "200"}, {Field::EnemySpecialRBY, "200"}})
        single.Set(field, text);
    ASSERT_FALSE(single.Calculate());
    for (const Generation generation : {Generation::RBY, Generation::GSC}) {
        const Column column = generation == Generation::RBY ? Column::RBY : Column::GSC;
        const ColumnDamage& strike = single.Result().Move(0).Of(column);
        EXPECT_EQ(outcome.Rows[0].Of(generation).Minimum, 2 * std::int64_t{strike.Minimum()});
        EXPECT_EQ(outcome.Rows[0].Of(generation).Maximum, 2 * std::int64_t{strike.Maximum()});
    }
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// Defenders of the same HP and stats share their counts only where nothing else differs:
// Mewtwo's Psychic deals Snorlax and Golem the same, but the sandstorm hurts only Snorlax.
TEST(Sweep, EqualRollsAndHPShareNothingThatDiffersBetweenUses) {
    Form form;
    form.Set(Field::AttackPokemon, "Mewtwo");
    form.MaxStat(Side::Attacker);
    form.Set(Field::Skill, "Psychic");
    form.SetTicked(Field::Sandstorm, true);
    const SweepOutcome outcome =
        Sweep(form, {Typed("Snorlax", 400, 200), Typed("Golem", 400, 200), Typed("Snorlax", 400, 200)});
    ASSERT_EQ(outcome.Rows.size(), 3u);
    const auto cell = [&outcome](std::size_t order) {
        return SweepCellText(*std::find_if(outcome.Rows.begin(), outcome.Rows.end(),
                                           [order](const SweepRow& r) { return r.Order == order; }),
                             4);
    };
    EXPECT_EQ(cell(0), "199-234 (49.7 - 58.5%) -- guaranteed 2HKO after sandstorm damage");
    EXPECT_EQ(cell(1), "199-234 (49.7 - 58.5%) -- 99.6% chance to 2HKO");
    EXPECT_EQ(cell(2), cell(0));
}

}  // namespace
}  // namespace vantorel
