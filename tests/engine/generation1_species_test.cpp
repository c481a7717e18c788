// SPDX-License-Identifier: MIT
// A species that generation 1 lacks, on either side: the RBY texts of a single run say "not in
// RBY" (as the tables do), while the results window's numbers stay as computed.
#include <gtest/gtest.h>

#include <string>

#include "data/species.h"
#include "vantorel/form.h"
#include "vantorel/report.h"

namespace vantorel {
namespace {

// Checks that membership in generation 1 decides the wording of the RBY texts but leaves the
// computed numbers alone. The first test settles membership by name. The second sends three
// pairings through one helper, which fills a form, runs it and returns it, then reads the report
// texts from the run's result and the damage numbers from the same form.
TEST(Generation1Species, AreTheRostersFirst151) {
    for (const char* species : {"Bulbasaur", "Tauros", "Mew"})
        EXPECT_TRUE(IsGeneration1Species(species)) << species;
    // Names match exactly, so "mew" fails where "Mew" passes, and an empty name is no species.
    for (const char* species : {"Chikorita", "Skarmory", "Celebi", "mew", ""})
        EXPECT_FALSE(IsGeneration1Species(species)) << species;
}

Form Calculated(const char* attacker, const char* defender, const char* skill) {
    Form form;
    form.Set(Field::AttackPokemon, attacker);
    form.Set(Field::DefendPokemon, defender);
    form.Set(Field::Skill, skill);
    // MaxStat works from the species already in the form, so both sides are set first, and
    // Calculate needs the stats it fills in.
    EXPECT_FALSE(form.MaxStat(Side::Attacker).Refusal);
    EXPECT_FALSE(form.MaxStat(Side::Defender).Refusal);
    EXPECT_FALSE(form.Calculate());
    return form;
}

TEST(Generation1Species, ALaterSpeciesOnEitherSideIsNotInRBY) {
    const Form defender = Calculated("Tauros", "Skarmory", "Body Slam");
    const RunResult& result = defender.Result();
    EXPECT_EQ(DescriptionLine(result, 0, Column::RBY),
              "RBY: Tauros Body Slam vs. Skarmory: not in RBY");
    EXPECT_EQ(DescriptionLine(result, 0, Column::RBYCritical),
              "RBY: Tauros Body Slam vs. Skarmory on a critical hit: not in RBY");
    EXPECT_EQ(ColumnHeadline(result, 0, Column::RBY), "not in RBY");
    // The size is asserted, not just expected, because the next line indexes the first group.
    ASSERT_EQ(KoGroups(result, 0, Column::RBYCritical).size(), 1u);
    EXPECT_EQ(KoGroups(result, 0, Column::RBYCritical)[0].Heading, "not in RBY");
    EXPECT_TRUE(DescriptionLine(result, 0, Column::GSC)
                    .starts_with("GSC: Tauros Body Slam vs. Skarmory: 36-43 (10.8 - 12.9%) -- "));
    // The results window's numbers stay: (298, 378) -> (74, 94); 42 x 74 x 85 / 94 -> 2810,
    // / 50 -> 56, + 2, x 1.5 -> 87.
    EXPECT_EQ(defender.Results().RBYMinDamage, 74);
    EXPECT_EQ(defender.Results().RBYMaxDamage, 87);

    const Form attacker = Calculated("Skarmory", "Tauros", "Drill Peck");
    EXPECT_EQ(DescriptionLine(attacker.Result(), 0, Column::RBY),
              "RBY: Skarmory Drill Peck vs. Tauros: not in RBY");
    // Skarmory has no RBY entry, yet its RBY damage is still computed and not zero.
    EXPECT_NE(attacker.Results().RBYMaxDamage, 0);

    // The counter-check: with both species in generation 1 the headline must be a real one.
    const Form both = Calculated("Tauros", "Snorlax", "Body Slam");
    EXPECT_NE(ColumnHeadline(both.Result(), 0, Column::RBY), "not in RBY");
}

}  // namespace
}  // namespace vantorel
