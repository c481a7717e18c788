// SPDX-License-Identifier: MIT
// The details per use: multi-hit moves, Leftovers and moves without a generation-1 power, in
// the description lines, the tooltips and the chances a run keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/report.h"
#include "vantorel/run_result.h"

namespace vantorel {
namespace {

// Both sides at "Max Stat" (level 100).
Form MaxStatForm(std::string_view attacker, std::string_view defender, std::string_view skill,
                 std::string_view skill2 = "") {
    Form form;
    form.Set(Field::AttackPokemon, attacker);
    form.Set(Field::DefendPokemon, defender);
    form.Set(Field::Skill, skill);
    form.Set(Field::Skill2, skill2);
    EXPECT_FALSE(form.MaxStat(Side::Attacker).Refusal.has_value());
    EXPECT_FALSE(form.MaxStat(Side::Defender).Refusal.has_value());
    return form;
}

TEST(PerUseDetails, MultiHitMovesCountUsesAndMovesWithoutGeneration1PowerSaySo) {
    Form form = MaxStatForm("Tauros", "Snorlax", "Fury Attack", "Ancient Power");
    ASSERT_FALSE(form.Calculate().has_value());
    const RunResult& result = form.Result();
    // 22-27 a strike: a use takes 2 x 22 to 5 x 27 of Snorlax's 523 HP.
    EXPECT_EQ(DescriptionLines(result),
              (std::vector<std::string>{
                  "RBY: Tauros Fury Attack (2-5 hits) vs. Snorlax: 44-135 (8.4 - 25.8%) -- < 0.1% "
                  "chance to 4HKO; 0.3% chance to 3HKO with critical hits; 0.1% chance to 3HKO "
                  "with critical hits and misses",
                  "RBY: Tauros Fury Attack (2-5 hits) vs. Snorlax on a critical hit: 86-255 (16.4 - "
                  "48.7%) -- 11.8% chance to 3HKO",
                  "GSC: Tauros Fury Attack (2-5 hits) vs. Snorlax: 44-135 (8.4 - 25.8%) -- < 0.1% "
                  "chance to 4HKO; < 0.1% chance to 3HKO with critical hits; < 0.1% chance to "
                  "3HKO with critical hits and misses",
                  "GSC: Tauros Fury Attack (2-5 hits) vs. Snorlax on a critical hit: 86-255 (16.4 - "
                  "48.7%) -- 10.2% chance to 3HKO",
                  "RBY: Tauros Ancient Power vs. Snorlax: not in RBY",
                  "RBY: Tauros Ancient Power vs. Snorlax on a critical hit: not in RBY",
                  "GSC: Tauros Ancient Power vs. Snorlax: 57-67 (10.8 - 12.8%) -- < 0.1% chance "
                  "to 8HKO; < 0.1% chance to 4HKO with critical hits",
                  "GSC: Tauros Ancient Power vs. Snorlax on a critical hit: 112-132 (21.4 - 25.2%) "
                  "-- < 0.1% chance to 4HKO",
              }));
    // The rolls stay the 39 of a strike; the chances are of uses, the tooltip gives both.
    const MoveDetails& fury = result.Details().Moves[0];
    EXPECT_EQ(fury.RollsOf(Column::GSC).front(), 22);
    EXPECT_EQ(fury.RollsOf(Column::GSC).back(), 27);
    EXPECT_EQ(fury.KoOf(Column::GSC).FirstHits, 4);
    const std::string gsc = CellTooltip(result, 0, Column::GSC);
    EXPECT_NE(gsc.find("\nPer use (2-5 hits): 44-135\nWithout critical hits:\n"), std::string::npos)
        << gsc;
    EXPECT_NE(gsc.find("\nWith critical hits (17/256 a strike):\n"), std::string::npos) << gsc;
    // Generation 1 decides a critical hit once a use (Tauros: base Speed 110, 55/256).
    EXPECT_NE(CellTooltip(result, 0, Column::RBYCritical)
                  .find("\nEvery strike critical:\n"),
              std::string::npos);
    EXPECT_NE(CellTooltip(result, 0, Column::RBY).find("(55/256 a use)"), std::string::npos);
    // No generation-1 power: the rolls as computed, "not in RBY" in place of the chances.
    const std::string rby = CellTooltip(result, 1, Column::RBY);
    EXPECT_TRUE(rby.starts_with("RBY Ancient Power, the 39 rolls (random factor 217 to 255):\n"));
    EXPECT_TRUE(rby.ends_with("\nnot in RBY")) << rby;
    EXPECT_EQ(ColumnHeadline(result, 1, Column::RBYCritical), "not in RBY");
    EXPECT_EQ(result.Details().Moves[1].KoOf(Column::RBY).Kind, KoKind::NoStatement);
    EXPECT_EQ(PerUseText(result, 1, Column::GSC), "");
}

TEST(PerUseDetails, TwoStrikesAndStrikesCountedOneByOne) {
    Form form = MaxStatForm("Hitmontop", "Snorlax", "Double Kick", "Triple Kick");
    ASSERT_FALSE(form.Calculate().has_value());
    const std::vector<std::string> lines = DescriptionLines(form.Result());
    ASSERT_EQ(lines.size(), 8u);
    // Generation 1 has no Hitmontop; Mankey (Fighting too, base Speed 70 too) with the same
    // boxes shows its numbers. One roll for both strikes in generation 1, one each in
    // generation 2: the spread of a use is narrower there, so three uses knock out more often.
    EXPECT_EQ(lines[0], "RBY: Hitmontop Double Kick (2 hits) vs. Snorlax: not in RBY");
    Form mankey = form;
    mankey.Set(Field::AttackPokemon, "Mankey");
    ASSERT_FALSE(mankey.Calculate().has_value());
    EXPECT_EQ(DescriptionLine(mankey.Result(), 0, Column::RBY),
              "RBY: Mankey Double Kick (2 hits) vs. Snorlax: 166-196 (31.7 - 37.4%) -- 88.2% "
              "chance to 3HKO; 18.3% chance to 2HKO with critical hits");
    EXPECT_EQ(lines[2],
              "GSC: Hitmontop Double Kick (2 hits) vs. Snorlax: 166-196 (31.7 - 37.4%) -- 96.1% "
              "chance to 3HKO; 1.9% chance to 2HKO with critical hits");
    EXPECT_EQ(lines[4], "RBY: Hitmontop Triple Kick (per strike) vs. Snorlax: not in RBY");
    EXPECT_EQ(lines[6],
              "GSC: Hitmontop Triple Kick (per strike) vs. Snorlax: 30-36 (5.7 - 6.8%) -- "
              "possible 15HKO; < 0.1% chance to 8HKO with critical hits; < 0.1% chance to 8HKO "
              "with critical hits and misses");
}

TEST(PerUseDetails, LeftoversTurnsA2HkoIntoA3Hko) {
    Form form = MaxStatForm("Machamp", "Steelix", "Cross Chop");
    ASSERT_FALSE(form.Calculate().has_value());
    EXPECT_EQ(DescriptionLine(form.Result(), 0, Column::GSC),
              "GSC: Machamp Cross Chop vs. Steelix: 158-186 (44.7 - 52.6%) -- 22.8% chance to "
              "2HKO; 6.4% chance to OHKO with critical hits; 5.1% chance to OHKO with critical "
              "hits and misses");
    // 353 HP regain 22 after each use: 186 + 186 - 22 = 350 falls short of 353; three uses of
    // 158 always reach it. A one-use knock-out stays as it was, and names nothing: Leftovers
    // acts after the use.
    form.Set(Field::DefenderItem, "Leftovers");
    ASSERT_FALSE(form.Calculate().has_value());
    const RunResult& result = form.Result();
    EXPECT_EQ(DescriptionLine(result, 0, Column::GSC),
              "GSC: Machamp Cross Chop vs. Steelix @ Leftovers: 158-186 (44.7 - 52.6%) -- "
              "guaranteed 3HKO after Leftovers recovery; 6.4% chance to OHKO with critical hits; "
              "5.1% chance to OHKO with critical hits and misses");
    EXPECT_EQ(DescriptionLine(result, 0, Column::GSCCritical),
              "GSC: Machamp Cross Chop vs. Steelix @ Leftovers on a critical hit: 311-366 (88.1 - "
              "103.6%) -- 25.6% chance to OHKO");
    EXPECT_EQ(result.Details().Moves[0].Of(Generation::GSC).Use.Recovery, 22);
    const std::string tooltip = CellTooltip(result, 0, Column::GSC);
    EXPECT_NE(tooltip.find("\nWithout critical hits, after Leftovers recovery:\nguaranteed 3HKO"),
              std::string::npos)
        << tooltip;
    EXPECT_NE(tooltip.find("\nWith critical hits (64/256 a hit), after Leftovers recovery:\n"),
              std::string::npos)
        << tooltip;
    // Generation 1 has no Leftovers; another item changes nothing.
    EXPECT_EQ(result.Details().Moves[0].Of(Generation::RBY).Use.Recovery, 0);
    form.Set(Field::DefenderItem, "Charcoal");
    ASSERT_FALSE(form.Calculate().has_value());
    EXPECT_EQ(ColumnHeadline(form.Result(), 0, Column::GSC), "22.8% chance to 2HKO");
    form.Reset();
    EXPECT_EQ(form.Text(Field::DefenderItem), "None");
}

}  // namespace
}  // namespace vantorel
