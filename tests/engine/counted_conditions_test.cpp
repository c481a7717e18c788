// SPDX-License-Identifier: MIT
// The description lines state what was counted: the attacker's stage, level, item and move,
// the defender's level and item, the screen and the weather, each where it counts.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "vantorel/form.h"
#include "vantorel/report.h"

namespace vantorel {
namespace {

// Checks the description text produced for the RBY and GSC columns and for a GSC critical hit.
// Each case edits a default Tauros against Chansey form, which then gets its max stats, is
// calculated and is rendered as lines, and only the text ahead of the numbers is compared. Several
// cases set something that does not affect the move and expect it to be left out, so the expected
// strings pin both what is stated and what is omitted.
struct Case {
    std::string_view Name;
    std::function<void(Form&)> Change;
    std::string_view Rby;  // the RBY line up to its numbers; "" where not in RBY
    std::string_view Gsc;
};

// Both sides at their "Max Stat" of level 100 with Body Slam, then the case's change.
Form Counted(const Case& c) {
    Form form;
    form.Set(Field::AttackPokemon, "Tauros");
    form.Set(Field::DefendPokemon, "Chansey");
    form.Set(Field::Skill, "Body Slam");
    // Runs after the defaults so a case can replace them, and before MaxStat so the stats are
    // filled for the species and level the case chose.
    c.Change(form);
    form.MaxStat(Side::Attacker);
    form.MaxStat(Side::Defender);
    return form;
}

// The search starts at index 5, past the "RBY: " or "GSC: " label, whose own colon would otherwise
// end the prefix at three characters. If no later ": " exists, find gives npos and the whole line
// is returned.
std::string Prefix(const std::string& line) {
    return line.substr(0, line.find(": ", 5));
}

TEST(DescriptionLines, StateWhatWasCounted) {
    const std::array<Case, 8> cases = {{
        {"nothing beyond the names", [](Form&) {}, "RBY: Tauros Body Slam vs. Chansey",
         "GSC: Tauros Body Slam vs. Chansey"},
        {"stage, levels, Leftovers, Reflect, rain",
         [](Form& f) {
             f.Set(Field::AttackStage, "1");
             f.Set(Field::SpecialAttackStage, "-2");  // not the stat Body Slam uses
             f.Set(Field::Level, "70");
             f.Set(Field::EnemyLevel, "50");
             // Leftovers and the rain are expected in the GSC line only, as generation 1 has
             // neither held items nor weather.
             f.Set(Field::DefenderItem, "Leftovers");
             f.SetTicked(Field::Reflect, true);
             f.SetTicked(Field::LightScreen, true);  // not the screen against Body Slam
             f.Set(Field::Weather, "Rain Dance");
         },
         "RBY: +1 Lv. 70 Tauros Body Slam vs. Lv. 50 Chansey behind Reflect",
         "GSC: +1 Lv. 70 Tauros Body Slam vs. Lv. 50 Chansey @ Leftovers behind Reflect in Rain "
         "Dance"},
        {"a special move's stage and screen",
         [](Form& f) {
             f.Set(Field::Skill, "Thunderbolt");
             f.Set(Field::SpecialAttackStage, "-1");
             f.SetTicked(Field::LightScreen, true);
         },
         "RBY: -1 Tauros Thunderbolt vs. Chansey behind Light Screen",
         "GSC: -1 Tauros Thunderbolt vs. Chansey behind Light Screen"},
        {"Light Ball on Pikachu",
         [](Form& f) {
             f.Set(Field::AttackPokemon, "Pikachu");
             f.Set(Field::Skill, "Thunderbolt");
             f.Set(Field::Item, "Light Ball");
         },
         "RBY: Pikachu Thunderbolt vs. Chansey",
         "GSC: Pikachu @ Light Ball Thunderbolt vs. Chansey"},
        {"Thick Club on a species it does not double",
         [](Form& f) { f.Set(Field::Item, "Thick Club"); }, "RBY: Tauros Body Slam vs. Chansey",
         "GSC: Tauros Body Slam vs. Chansey"},
        {"a booster of another type", [](Form& f) { f.Set(Field::Item, "Charcoal"); },
         "RBY: Tauros Body Slam vs. Chansey", "GSC: Tauros Body Slam vs. Chansey"},
        {"Bite is Dark in generation 2",
         [](Form& f) {
             // In generation 1 Bite is a Normal move and there are no held items, so the glasses
             // show only in the GSC line.
             f.Set(Field::Skill, "Bite");
             f.Set(Field::Item, "Black Glasses");
         },
         "RBY: Tauros Bite vs. Chansey", "GSC: Tauros @ Black Glasses Bite vs. Chansey"},
        {"Metal Powder counts with its box",
         [](Form& f) {
             f.Set(Field::DefendPokemon, "Ditto");
             f.Set(Field::DefenderItem, "Metal Powder");
             f.SetTicked(Field::DittoMetalPowder, true);
             f.Set(Field::Weather, "Sunny Day");
         },
         "RBY: Tauros Body Slam vs. Ditto",
         "GSC: Tauros Body Slam vs. Ditto @ Metal Powder in Sunny Day"},
    }};
    for (const Case& c : cases) {
        Form form = Counted(c);
        // An empty optional means the calculation succeeded. ASSERT ends the whole test on an
        // error, so no result is read after a failed run.
        ASSERT_EQ(form.Calculate(), std::nullopt) << c.Name;
        const RunResult& result = form.Result();
        EXPECT_EQ(Prefix(DescriptionLine(result, 0, Column::RBY)), c.Rby) << c.Name;
        EXPECT_EQ(Prefix(DescriptionLine(result, 0, Column::GSC)), c.Gsc) << c.Name;
        // The critical suffix comes before the numbers, so it survives Prefix. The view is copied
        // into a string because the suffix is appended with +.
        EXPECT_EQ(Prefix(DescriptionLine(result, 0, Column::GSCCritical)),
                  std::string(c.Gsc) + " on a critical hit")
            << c.Name;
    }
}

}  // namespace
}  // namespace vantorel
