// SPDX-License-Identifier: MIT
// The table's ranking beyond the exact range of ten hits, where the headlines carry no chance:
// a guarantee before a mere possibility of the same number of hits, then the higher minimum
// share of the HP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/report.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"

namespace vantorel {
namespace {

std::vector<std::string> Defenders(const SweepOutcome& outcome) {
    std::vector<std::string> order;
    for (const SweepRow& row : outcome.Rows) order.push_back(row.Defender);
    return order;
}

// The attacker's side typed in, HP 100, both special boxes alike.
Form Attacker(Rules rules, const char* species, const char* level, const char* attack,
              const char* special, const char* skill) {
    Form form;
    form.SetRules(rules);
    form.Set(Field::AttackPokemon, species);
    for (const auto& [field, text] : {std::pair{Field::Level, level},
                                      {Field::HP, "100"},
                                      {Field::Attack, attack},
                                      {Field::SpecialAttack, special},
                                      {Field::SpecialRBY, special},
                                      {Field::Skill, skill}})
        form.Set(field, text);
    return form;
}

// Both are possible 11HKOs in generation 2; Chansey's minimum is 4.8% of its HP, Snorlax's
// 3.0%, so Chansey comes first although it is the team's second set.
TEST(SweepRanking, BeyondTenHitsTheHigherMinimumShareFirst) {
    const Form spearow = Attacker(Rules::Classic, "Spearow", "50", "199", "50", "Fury Attack");
    const TeamDefenders team = ReadTeamDefenders("Snorlax\n\nChansey @ Leftovers\n");
    ASSERT_EQ(team.Error, "");
    const SweepOutcome outcome = Sweep(spearow, team.Sets);
    ASSERT_FALSE(outcome.Refusal);
    ASSERT_EQ(Defenders(outcome), (std::vector<std::string>{"Chansey", "Snorlax"}));
    const SweepRow& chansey = outcome.Rows[0];
    const SweepRow& snorlax = outcome.Rows[1];
    EXPECT_EQ(KoHeadline(chansey.Of(Generation::GSC).Ko), "possible 11HKO");
    EXPECT_EQ(KoHeadline(snorlax.Of(Generation::GSC).Ko), "possible 11HKO");
    EXPECT_TRUE(SweepRangeText(chansey.Of(Generation::GSC), chansey.DefenderHP).find("(4.8 - ") !=
                std::string::npos);
    EXPECT_TRUE(SweepRangeText(snorlax.Of(Generation::GSC), snorlax.DefenderHP).find("(3.0 - ") !=
                std::string::npos);
    EXPECT_TRUE(SweepBefore(chansey, snorlax, SweepKey::GSC));
    EXPECT_FALSE(SweepBefore(snorlax, chansey, SweepKey::GSC));
}

SweepDefender Typed(std::string_view species, std::int16_t hp, std::int16_t defense,
                    std::optional<ItemId> item = std::nullopt) {
    SweepDefender defender;
    defender.Species = *FindSpecies(species);
    defender.Level = 100;
    defender.HP = hp;
    defender.Defense = defense;
    defender.SpecialDefense = 100;
    defender.SpecialRBY = 100;
    defender.Item = item;
    return defender;
}

// Pikachu's Tackle (Attack 30, no same-type bonus) under the cartridge's rules. On Onix,
// (30, 999) -> (7, 249): 42 x 7 x 35 / 249 -> 41, / 50 -> 0, + 2, x 0.5 -> 1, which the random
// factor leaves: every roll 1 against 11 HP, a guaranteed 11HKO at 9.0% a hit. On a Snorlax
// of 33 HP holding Leftovers (2 a use), 42 x 30 x 35 / 240 -> 183, / 50 -> 3, + 2 = 5: rolls 4
// to 5, 5 + 10 x 3 = 35 reach 33, 4 + 15 x 2 = 34 only after 16: a possible 11HKO, at 12.1%
// a hit. The guarantee ranks first although its share is the smaller.
TEST(SweepRanking, BeyondTenHitsAGuaranteeBeforeAPossibility) {
    const Form pikachu = Attacker(Rules::Cartridge, "Pikachu", "100", "30", "30", "Tackle");
    const SweepOutcome outcome =
        Sweep(pikachu, {Typed("Snorlax", 33, 240, FindItem("Leftovers")), Typed("Onix", 11, 999)});
    ASSERT_FALSE(outcome.Refusal);
    ASSERT_EQ(Defenders(outcome), (std::vector<std::string>{"Onix", "Snorlax"}));
    const SweepRow& onix = outcome.Rows[0];
    const SweepRow& snorlax = outcome.Rows[1];
    EXPECT_EQ(KoHeadline(onix.Of(Generation::GSC).Ko), "guaranteed 11HKO");
    EXPECT_EQ(KoHeadline(snorlax.Of(Generation::GSC).Ko), "possible 11HKO");
    EXPECT_EQ(onix.Of(Generation::GSC).Minimum, 1);
    EXPECT_EQ(snorlax.Of(Generation::GSC).Minimum, 4);
    EXPECT_TRUE(SweepBefore(onix, snorlax, SweepKey::GSC));
    EXPECT_FALSE(SweepBefore(snorlax, onix, SweepKey::GSC));
}

}  // namespace
}  // namespace vantorel
