// SPDX-License-Identifier: MIT
#include "engine/cartridge_pairs.h"

#include "engine/cartridge_steps.h"
#include "engine/stat_steps.h"

namespace vantorel {

namespace {

using namespace cartridge_steps;
using stat_steps::CappedAt999;

// Builds the attacking and defending stat pair that a damage pass uses under the cartridge rules.
// StageByCartridgeTable first writes the staged stats into the battle context; the pair functions
// read them, so it must run before any of them. Each pair then starts from staged or plain stats,
// takes the cap, the burn, item and screen changes, and is scaled as a pair. Defense-halving moves
// act only after that scaling.
StatPair Scaled(StatPair pair, const BattleSetup& s) {
    return ScaleStatPair(pair, s.Mode, Rules::Cartridge);
}

// A critical hit takes the plain stats and skips burn and Reflect, but a move that halves Defense
// still does so.
StatPair Gen1Physical(const BattleContext& battle, const MoveContext& move, bool critical) {
    const BattleSetup& s = *battle.Setup;
    std::int64_t a = CappedAt999(critical ? s.Attack : battle.Gen1StagedAttack);
    std::int64_t d = CappedAt999(critical ? s.Defense : battle.StagedDefense);
    if (!critical) {
        if (s.Burned) a = HalvedDown(a);
        // Doubling follows the cap, so a Defense of 999 enters the scaling as 1998.
        if (s.Reflect) d *= 2;
    }
    StatPair pair = Scaled({a, d}, s);
    if (move.HalvesDefense) pair.Defending = HalvedAtLeastOne(pair.Defending);
    return pair;
}

// Generation 1 has one Special per side, and neither the burn nor the halving of Defense touches
// this pair.
StatPair Gen1Special(const BattleContext& battle, bool critical) {
    const BattleSetup& s = *battle.Setup;
    const std::int64_t a = CappedAt999(critical ? s.SpecialRBY : battle.StagedSpecialRBY);
    std::int64_t d = CappedAt999(critical ? s.EnemySpecialRBY : battle.StagedEnemySpecialRBY);
    if (!critical && s.LightScreen) d *= 2;
    return Scaled({a, d}, s);
}

bool ScreenIsUp(const BattleContext& battle, const MoveContext& move) {
    const BattleSetup& s = *battle.Setup;
    return move.Class == DamageClass::Physical ? s.Reflect : s.LightScreen;
}

// Generation 2's pipeline. `stages` stands for the stage multipliers and the burn together
// (a critical hit that ignores the stages ignores the burn too); `screen` for Reflect or Light
// Screen, which double before the scaling.
StatPair Gen2(const BattleContext& battle, const MoveContext& move, bool stages, bool screen) {
    const BattleSetup& s = *battle.Setup;
    const bool physical = move.Class == DamageClass::Physical;
    std::int64_t a = 0;
    std::int64_t d = 0;
    if (physical) {
        a = CappedAt999(stages ? battle.Gen2StagedAttack : s.Attack);
        d = CappedAt999(stages ? battle.StagedDefense : s.Defense);
        // The burn comes before the item: an Attack of 101 halves down to 50 and Thick Club makes
        // it 100, where the other order would give 101.
        if (stages && s.Burned) a = HalvedDown(a);
        if (battle.Item == HeldItem::ThickClub &&
            (s.AttackPokemon == "Cubone" || s.AttackPokemon == "Marowak"))
            a *= 2;
    } else {
        a = CappedAt999(stages ? battle.StagedSpecialAttack : s.SpecialAttack);
        d = CappedAt999(stages ? battle.StagedSpecialDefense : s.SpecialDefense);
        if (battle.Item == HeldItem::LightBall && s.AttackPokemon == "Pikachu") a *= 2;
    }
    if (screen && ScreenIsUp(battle, move)) d *= 2;
    StatPair pair = Scaled({a, d}, s);
    // The defender's species is not checked, as under the classic rules.
    if (s.DittoMetalPowder) pair.Defending = ThreeHalvesDown(pair.Defending);
    if (physical && move.HalvesDefense) pair.Defending = HalvedAtLeastOne(pair.Defending);
    return pair;
}

}  // namespace

void StageByCartridgeTable(BattleContext& battle) {
    const BattleSetup& s = *battle.Setup;
    double gen1Attack = StagePercent(s.AttackStage) + s.RageBuilds * 50;
    // Each rage build adds 50 points to generation 1's percentage alone, and the cap applies to
    // the sum: 350 plus two builds is 450, held at 400.
    if (gen1Attack > 400) gen1Attack = 400;
    const double attack = StagePercent(s.AttackStage);
    const double specialAttack = StagePercent(s.SpecialAttackStage);
    const double defense = StagePercent(s.DefenseStage);
    const double specialDefense = StagePercent(s.SpecialDefenseStage);
    battle.Gen1StagedAttack = Staged(s.Attack, gen1Attack);
    battle.Gen2StagedAttack = Staged(s.Attack, attack);
    battle.StagedSpecialAttack = Staged(s.SpecialAttack, specialAttack);
    // The single Special shares its stage with Special Attack when attacking and, below, with
    // Special Defense when defending.
    battle.StagedSpecialRBY = Staged(s.SpecialRBY, specialAttack);
    battle.StagedDefense = Staged(s.Defense, defense);
    battle.StagedSpecialDefense = Staged(s.SpecialDefense, specialDefense);
    battle.StagedEnemySpecialRBY = Staged(s.EnemySpecialRBY, specialDefense);
}

StatPair CartridgeGen1Pair(const BattleContext& battle, const MoveContext& move, bool critical) {
    return move.Class == DamageClass::Physical ? Gen1Physical(battle, move, critical)
                                               : Gen1Special(battle, critical);
}

// Stages and screen are separate switches here, so a caller can combine them freely;
// CartridgeGen2Pairs uses only both or neither.
StatPair CartridgeGen2Pair(const BattleContext& battle, const MoveContext& move, bool stages,
                           bool screen) {
    return Gen2(battle, move, stages, screen);
}

Gen2PassPairs CartridgeGen2Pairs(const BattleContext& battle, const MoveContext& move) {
    const BattleSetup& s = *battle.Setup;
    const StatPair normal = Gen2(battle, move, true, true);
    const bool physical = move.Class == DamageClass::Physical;
    const int attacking = physical ? s.AttackStage : s.SpecialAttackStage;
    const int defending = physical ? s.DefenseStage : s.SpecialDefenseStage;
    // The second pair drops stages, burn and screens together unless the attacking stage is
    // strictly higher. At +1 against +1 it uses plain stats; at +2 against +1 it repeats the
    // normal pair, a raised screen included.
    return {normal, attacking <= defending ? Gen2(battle, move, false, false) : normal};
}

}  // namespace vantorel
