// SPDX-License-Identifier: MIT
#include <optional>

#include "data/moves.h"
#include "data/species.h"
#include "engine/formulas/cartridge_pairs.h"
#include "engine/formulas/move_pass.h"
#include "engine/formulas/rounding.h"
#include "engine/formulas/stage_multiplier.h"
#include "engine/formulas/stat_steps.h"
#include "engine/formulas/variable_power.h"
#include "vantorel/set.h"

namespace vantorel {

namespace {

// Roster positions minus one.
constexpr SpeciesId kMagnemite{80};
constexpr SpeciesId kMagneton{81};

}  // namespace

// The pair is replaced whole, so the result for these two does not depend on what the species
// table gave.
TypePair Gen2Types(SpeciesId pokemon, TypePair types) {
    if (pokemon == kMagnemite || pokemon == kMagneton) return {Type::Electric, Type::Steel};
    return types;
}

// The early return comes first because a None move would otherwise match an attacker slot that
// holds None.
bool GetsSTAB(Type moveType, TypePair attacker) {
    if (moveType == Type::None || moveType == Type::Typeless) return false;
    return moveType == attacker.First || moveType == attacker.Second;
}

bool HalvesDefense(std::string_view skill) {
    return skill == "Explosion" || skill == "Self Destruct";
}

BattleContext MakeBattleContext(const Battle& setup) {
    const BattleSide& a = setup.Attacker;
    const BattleSide& d = setup.Defender;
    BattleContext battle{};
    // Only the address is kept, and MakeMoveContext and the passes read the battle through it, so
    // the setup must outlive the context.
    battle.Setup = &setup;
    battle.Attacker = SpeciesTypes(a.Species);
    battle.Defender = SpeciesTypes(d.Species);
    battle.Gen2Attacker = Gen2Types(a.Species, battle.Attacker);
    battle.Gen2Defender = Gen2Types(d.Species, battle.Defender);
    battle.BadgEff = setup.Conditions.BadgeEffect ? 9.0f / 8.0f : 8.0f / 8.0f;
    // With RageBuilds at 0 this is 1, which leaves the generation-2 damage unchanged.
    battle.RageEff = static_cast<std::int16_t>(RoundHalfEven(1 + setup.Conditions.RageBuilds));
    battle.LevelFactor = LevelFactor(a.Level);
    // Nine eighths is exact in a float, so the badge factor loses nothing when it is held in
    // eighths.
    battle.Badge = setup.Conditions.BadgeEffect ? KnowFactor(battle.BadgEff) : kTimesOne;
    battle.Rage = battle.RageEff == 1 ? kTimesOne : KnowFactor(static_cast<float>(battle.RageEff));

    // Each stat at its stage, by the table's exact fractions (the same numbers as its floats).
    const StageFraction attackStage = StageRatio(a.PhysicalStage);
    const StageFraction specialAttackStage = StageRatio(a.SpecialStage);
    const StageFraction defenseStage = StageRatio(d.PhysicalStage);
    const StageFraction specialDefenseStage = StageRatio(d.SpecialStage);
    battle.Gen2StagedAttack = StagedStat(a.Physical, attackStage);
    battle.StagedSpecialAttack = StagedStat(a.Special, specialAttackStage);
    // The one special stage serves both the generation-2 stat and the generation-1 one.
    battle.StagedSpecialRBY = StagedStat(a.SpecialRBY, specialAttackStage);
    battle.StagedDefense = StagedStat(d.Physical, defenseStage);
    battle.StagedSpecialDefense = StagedStat(d.Special, specialDefenseStage);
    battle.StagedEnemySpecialRBY = StagedStat(d.SpecialRBY, specialDefenseStage);
    // The Rage bonus raises only generation 1's Attack multiplier, and never beyond 4.
    const float attackMultiplier = StageMultiplier(a.PhysicalStage);
    // Half of RageBuilds is added to the multiplier itself, not multiplied with it: a multiplier
    // of 1 with RageBuilds at 2 becomes 1 + 1 = 2.
    float gen1Attack = static_cast<float>(static_cast<double>(attackMultiplier) +
                                          setup.Conditions.RageBuilds / 2);
    // A multiplier of 1 with RageBuilds at 8 would reach 5 and is held at 4.
    if (gen1Attack > 4) gen1Attack = 4;
    battle.Gen1AttackMultiplier = gen1Attack;
    battle.Gen2AttackMultiplier = attackMultiplier;
    // The value staged by the exact fraction stands unless Rage really changed the multiplier. At
    // a multiplier already at 4 the cap cancels the bonus, so the two stay equal. A raised
    // multiplier has no fraction from the table, so the stat is multiplied again from its unstaged
    // value, and a multiplier of exactly 1 takes the stat as it is.
    battle.Gen1StagedAttack = battle.Gen2StagedAttack;
    if (gen1Attack != attackMultiplier) [[unlikely]]
        battle.Gen1StagedAttack = gen1Attack == 1.0f ? a.Physical
                                                     : stat_steps::Times(a.Physical, static_cast<double>(gen1Attack));
    // Has to follow the staging above, whose assignments would otherwise overwrite any staged
    // value set here.
    if (setup.Rules == Rules::Cartridge) [[unlikely]]
        StageByCartridgeTable(battle);

    const ItemEffect& item = EffectOf(a.Item);
    const bool holds = WorksFor(item, a.Species);
    // Boosting a type does not ask for a particular species, while the two doubling rules below
    // also need the item to work for the attacker's species.
    battle.ItemBoostedType = item.Rule == ItemRule::BoostsType ? item.Boosted : Type::None;
    battle.ItemDoublesAttack = item.Rule == ItemRule::DoublesAttack && holds;
    battle.ItemDoublesSpecialAttack = item.Rule == ItemRule::DoublesSpecialAttack && holds;
    battle.CurrentWeather = setup.Conditions.Weather;
    return battle;
}

// The generation-2 power is settled in steps: first the classic value, then, under the cartridge's
// rules, a replacement for the moves whose power is worked out differently there. The type stays
// the catalogue's, and ComputeGen2Factors changes it later for its own pass.
MoveContext MakeMoveContext(const BattleContext& battle, MoveId id) {
    const Battle& s = *battle.Setup;
    const BattleConditions& c = s.Conditions;
    const MoveEntry& entry = Move(id);
    const std::string_view skill = entry.Name;
    MoveContext move{};
    move.Id = id;
    move.Skill = skill;
    move.MoveType = entry.MoveType;
    move.BaseRBYPow = entry.RBYPower;
    // The power can hang on the state of the battle, so a MoveContext holds only for the battle it
    // was made from.
    move.GSCPower = GetGSCBasePow(id, s.Attacker.CurrentHP, s.Attacker.HP, c.Happiness, c.Repeat,
                                  c.DefenseCurl ? 1 : 0, c.Magnitude, c.Turn);
    if (s.Rules == Rules::Cartridge) [[unlikely]] {
        if (entry.Rule == PowerRule::Return || entry.Rule == PowerRule::Frustration)
            move.GSCPower = CartridgeHappinessPower(entry.Rule, c.Happiness);
        // Without a set the boxes give no DVs, and Hidden Power keeps the list's 70.
        if (s.Attacker.Set && skill.starts_with("HP "))
            move.GSCPower = static_cast<float>(HiddenPowerBasePower(s.Attacker.Set->DVs));
    }
    // Decided from the name and the catalogue's type, before any generation-2 retyping.
    move.Class = DecideDamageClass(skill, move.MoveType);
    move.HalvesDefense = HalvesDefense(skill);
    return move;
}

}  // namespace vantorel
