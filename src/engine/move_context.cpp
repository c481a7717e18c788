// SPDX-License-Identifier: MIT
#include <optional>

#include "data/moves.h"
#include "data/species.h"
#include "engine/cartridge_pairs.h"
#include "engine/move_pass.h"
#include "engine/rounding.h"
#include "engine/stage_multiplier.h"
#include "engine/stat_steps.h"
#include "engine/variable_power.h"

namespace vantorel {

namespace {

// An unknown name is not refused here: it gets None for both types, which GetsSTAB never matches.
TypePair TypesOf(std::string_view pokemon) {
    const std::optional<SpeciesId> id = FindSpecies(pokemon);
    return id ? SpeciesTypes(*id) : TypePair{Type::None, Type::None};
}

// Overrides the table for these two names only; the table's types stay in use for generation 1.
TypePair Gen2Types(std::string_view pokemon, TypePair types) {
    if (pokemon == "Magnemite" || pokemon == "Magneton") return {Type::Electric, Type::Steel};
    return types;
}

}  // namespace

// None has to be ruled out before the comparison: an unknown attacker has None for both types, and
// an unknown move has type None too, so the two would otherwise match and earn the bonus.
bool GetsSTAB(Type moveType, TypePair attacker) {
    if (moveType == Type::None || moveType == Type::Typeless) return false;
    return moveType == attacker.First || moveType == attacker.Second;
}

// The comparison is exact, so the name must have this case and spacing; "Self-Destruct" with a
// hyphen would not match.
bool HalvesDefense(std::string_view skill) {
    return skill == "Explosion" || skill == "Self Destruct";
}

BattleContext MakeBattleContext(const BattleSetup& setup) {
    BattleContext battle{};
    // Only the address is kept, and MakeMoveContext reads through it later, so the setup must
    // outlive the context.
    battle.Setup = &setup;
    battle.Attacker = TypesOf(setup.AttackPokemon);
    battle.Defender = TypesOf(setup.DefendPokemon);
    battle.Gen2Attacker = Gen2Types(setup.AttackPokemon, battle.Attacker);
    battle.Gen2Defender = Gen2Types(setup.DefendPokemon, battle.Defender);
    battle.BadgEff = setup.BadgeEffect ? 9.0f / 8.0f : 8.0f / 8.0f;
    battle.RageEff = static_cast<std::int16_t>(RoundHalfEven(1 + setup.RageBuilds));

    // The Rage bonus raises only generation 1's Attack multiplier, and never beyond 4.
    const float attackStage = StageMultiplier(setup.AttackStage);
    // The bonus is added in double and narrowed to float once, before the cap.
    float gen1Attack = static_cast<float>(static_cast<double>(attackStage) + setup.RageBuilds / 2);
    if (gen1Attack > 4) gen1Attack = 4;
    battle.Gen1AttackMultiplier = gen1Attack;
    battle.Gen2AttackMultiplier = attackStage;
    battle.SpecialAttackMultiplier = StageMultiplier(setup.SpecialAttackStage);
    battle.DefenseMultiplier = StageMultiplier(setup.DefenseStage);
    battle.SpecialDefenseMultiplier = StageMultiplier(setup.SpecialDefenseStage);

    // Stage 0 is the commonest: times 1 leaves a 16-bit stat as it is.
    const auto staged = [](std::int16_t stat, float multiplier) -> std::int64_t {
        if (multiplier == 1.0f) return stat;
        return stat_steps::Times(stat, static_cast<double>(multiplier));
    };
    // Attack is staged twice because only generation 1's multiplier carries the Rage bonus. The
    // RBY specials have no stages of their own: the attacker's follows the Special Attack stage
    // and the enemy's the Special Defense stage.
    battle.Gen1StagedAttack = staged(setup.Attack, battle.Gen1AttackMultiplier);
    battle.Gen2StagedAttack = staged(setup.Attack, battle.Gen2AttackMultiplier);
    battle.StagedSpecialAttack = staged(setup.SpecialAttack, battle.SpecialAttackMultiplier);
    battle.StagedSpecialRBY = staged(setup.SpecialRBY, battle.SpecialAttackMultiplier);
    battle.StagedDefense = staged(setup.Defense, battle.DefenseMultiplier);
    battle.StagedSpecialDefense = staged(setup.SpecialDefense, battle.SpecialDefenseMultiplier);
    battle.StagedEnemySpecialRBY = staged(setup.EnemySpecialRBY, battle.SpecialDefenseMultiplier);
    // This must stay below the assignments above, which would overwrite any staged value it sets.
    if (setup.Rules == Rules::Cartridge) [[unlikely]]
        StageByCartridgeTable(battle);

    // An item or weather that is not found counts as None instead of stopping the calculation.
    battle.Item = FindHeldItem(setup.Item).value_or(HeldItem::None);
    battle.CurrentWeather = FindWeather(setup.Weather).value_or(Weather::None);
    return battle;
}

// A skill that is not in the catalogue still gives a context, with type None and both powers 0. A
// caller that must refuse such a name has to check it separately.
MoveContext MakeMoveContext(const BattleContext& battle, std::string_view skill) {
    const BattleSetup& s = *battle.Setup;
    MoveContext move{};
    move.Skill = skill;
    const std::optional<MoveId> id = FindMove(skill);
    move.MoveType = id ? Move(*id).MoveType : Type::None;
    move.BaseRBYPow = id ? Move(*id).RBYPower : std::int16_t{0};
    move.GSCPower = id ? GetGSCBasePow(*id, s.CurrentHP, s.HP, s.Happiness, s.Repeat, s.DefCurl,
                                       s.Magnitude, s.Turn)
                       : 0.0f;
    // These replace the power worked out above, so they must come after it. For the "HP " names
    // only the power follows the DVs; the type stays the catalogue's.
    if (id && s.Rules == Rules::Cartridge) [[unlikely]] {
        const PowerRule rule = Move(*id).Rule;
        if (rule == PowerRule::Return || rule == PowerRule::Frustration)
            move.GSCPower = CartridgeHappinessPower(rule, s.Happiness);
        // Without a set the boxes give no DVs, and Hidden Power keeps the list's 70.
        if (s.AttackerDVs && skill.starts_with("HP "))
            move.GSCPower = static_cast<float>(HiddenPowerBasePower(*s.AttackerDVs));
    }
    // Takes the type looked up above, so it cannot move ahead of that lookup.
    move.Class = DecideDamageClass(skill, move.MoveType);
    move.HalvesDefense = HalvesDefense(skill);
    return move;
}

}  // namespace vantorel
