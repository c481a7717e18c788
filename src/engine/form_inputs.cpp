// SPDX-License-Identifier: MIT
#include "engine/form_inputs.h"

namespace vantorel {
namespace {

// Carries a form into a BattleInputs through two tables that pair a field with a pointer to
// member, one for texts and one for ticks. ToBattleInputs walks both tables, then sets the members
// that have no row. Two checks at compile time hold the tables against the field descriptions, so
// a row that is forgotten, doubled or of the wrong kind stops the build.
struct TextTarget {
    Field Input;
    std::string_view BattleInputs::*Text;
};

// clang-format off
constexpr std::array<TextTarget, 25> kTextTargets = {{
    {Field::AttackPokemon,       &BattleInputs::AttackPokemon},
    {Field::DefendPokemon,       &BattleInputs::DefendPokemon},
    {Field::Skill,               &BattleInputs::Skill},
    {Field::Skill2,              &BattleInputs::Skill2},
    {Field::Level,               &BattleInputs::Level},
    {Field::HP,                  &BattleInputs::HP},
    {Field::CurrentHP,           &BattleInputs::CurrentHP},
    {Field::Attack,              &BattleInputs::Attack},
    {Field::SpecialAttack,       &BattleInputs::SpecialAttack},
    {Field::SpecialRBY,          &BattleInputs::SpecialRBY},
    {Field::EnemyHP,             &BattleInputs::EnemyHP},
    {Field::Defense,             &BattleInputs::Defense},
    {Field::SpecialDefense,      &BattleInputs::SpecialDefense},
    {Field::EnemySpecialRBY,     &BattleInputs::EnemySpecialRBY},
    {Field::AttackStage,         &BattleInputs::AttackStage},
    {Field::SpecialAttackStage,  &BattleInputs::SpecialAttackStage},
    {Field::DefenseStage,        &BattleInputs::DefenseStage},
    {Field::SpecialDefenseStage, &BattleInputs::SpecialDefenseStage},
    {Field::Repeat,              &BattleInputs::Repeat},
    {Field::Magnitude,           &BattleInputs::Magnitude},
    {Field::Turn,                &BattleInputs::Turn},
    {Field::Happiness,           &BattleInputs::Happiness},
    {Field::RageBuilds,          &BattleInputs::RageBuilds},
    {Field::Item,                &BattleInputs::Item},
    {Field::Weather,             &BattleInputs::Weather},
}};

// Ticks need a table of their own because a pointer to member is bound to one member type, here
// bool.
struct FlagTarget {
    Field Input;
    bool BattleInputs::*Flag;
};

constexpr std::array<FlagTarget, 6> kFlagTargets = {{
    {Field::Burned,           &BattleInputs::Burned},
    {Field::DittoMetalPowder, &BattleInputs::DittoMetalPowder},
    {Field::Reflect,          &BattleInputs::Reflect},
    {Field::LightScreen,      &BattleInputs::LightScreen},
    {Field::BadgeEffect,      &BattleInputs::BadgeEffect},
    {Field::DefCurl,          &BattleInputs::DefCurl},
}};
// clang-format on

constexpr bool CoversEveryReadField() {
    // Counts how often each field is named, then asks for exactly 1 where the calculation reads
    // the field and 0 elsewhere.
    std::array<int, kFieldCount> uses{};
    for (const TextTarget& target : kTextTargets) {
        if (!HoldsText(target.Input)) return false;
        ++uses[IndexOf(target.Input)];
    }
    for (const FlagTarget& target : kFlagTargets) {
        if (Info(target.Input).Kind != FieldKind::CheckBox) return false;
        ++uses[IndexOf(target.Input)];
    }
    // The game mode is copied through form.Game() and has no row, so its one use is counted by
    // hand.
    ++uses[IndexOf(Field::GameMode)];
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (uses[i] != (ReadByCalculation(FieldAt(i)) ? 1 : 0)) return false;
    }
    return true;
}
static_assert(CoversEveryReadField(),
              "each field the run reads has exactly one target, of the form's type for it");

// Keeps a default BattleInputs in step with the fields' initial texts: changing a default on one
// side alone fails the build. Ticks must start as false.
constexpr bool DefaultsAreInitialTexts() {
    constexpr BattleInputs kDefaults{};
    for (const TextTarget& target : kTextTargets) {
        if (kDefaults.*target.Text != Info(target.Input).InitialText) return false;
    }
    for (const FlagTarget& target : kFlagTargets) {
        if (kDefaults.*target.Flag) return false;
    }
    return kDefaults.Mode == GameMode::CartGame;
}
static_assert(DefaultsAreInitialTexts(), "BattleInputs{} is the freshly opened window");

}  // namespace

// The form must outlive the result, and its texts must stay unchanged while the result is in use.
BattleInputs ToBattleInputs(const Form& form) {
    BattleInputs inputs;
    // target.Text is taken first, then .* applies it, so this assigns the member that the row
    // names.
    for (const TextTarget& target : kTextTargets) inputs.*target.Text = form.Text(target.Input);
    for (const FlagTarget& target : kFlagTargets) inputs.*target.Flag = form.Ticked(target.Input);
    // Members without a table row are set one by one from here on; of these, CoversEveryReadField
    // counts only the game mode.
    inputs.Mode = form.Game();
    inputs.Rules = form.Rules();
    inputs.DefenderItem = form.DefenderItem();
    // Without a set on the attacking side, AttackerDVs keeps its default.
    if (const std::optional<Set>& set = form.SideSet(Side::Attacker)) inputs.AttackerDVs = set->DVs;
    return inputs;
}

}  // namespace vantorel
