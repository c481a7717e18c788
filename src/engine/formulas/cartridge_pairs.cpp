// SPDX-License-Identifier: MIT
#include "engine/formulas/cartridge_pairs.h"

#include "engine/formulas/cartridge_steps.h"
#include "engine/formulas/stat_steps.h"

namespace vantorel {

namespace {

using namespace cartridge_steps;
using stat_steps::CappedAt999;

// Builds the attacking and defending value of a hit under the cartridge's rules.
// StageByCartridgeTable comes first, as it writes the staged stats that the pair functions read
// from the context. Each pair then takes staged or typed stats, caps them, applies burn, item and
// screen, and scales both together; what touches the defending value alone at the end comes after
// that scaling.
StatPair Scaled(StatPair pair, const Battle& s) {
    return ScaleStatPair(pair, s.Mode, Rules::Cartridge);
}

StatPair Gen1Physical(const BattleContext& battle, const MoveContext& move, bool critical) {
    const Battle& s = *battle.Setup;
    std::int64_t a = CappedAt999(critical ? s.Attacker.Physical : battle.Gen1StagedAttack);
    std::int64_t d = CappedAt999(critical ? s.Defender.Physical : battle.StagedDefense);
    if (!critical) {
        if (s.Conditions.Burned) a = HalvedDown(a);
        // The cap is already behind, so a Defense of 600 goes into the scaling as 1200.
        if (s.Conditions.Reflect) d *= 2;
    }
    StatPair pair = Scaled({a, d}, s);
    // A scaled 75 becomes 37, and a scaled 1 stays 1 instead of falling to 0.
    if (move.HalvesDefense) pair.Defending = HalvedAtLeastOne(pair.Defending);
    return pair;
}

// Neither the burn nor HalvesDefense plays a part here; both belong to the physical pair.
StatPair Gen1Special(const BattleContext& battle, bool critical) {
    const Battle& s = *battle.Setup;
    const std::int64_t a = CappedAt999(critical ? s.Attacker.SpecialRBY : battle.StagedSpecialRBY);
    std::int64_t d = CappedAt999(critical ? s.Defender.SpecialRBY : battle.StagedEnemySpecialRBY);
    if (!critical && s.Conditions.LightScreen) d *= 2;
    return Scaled({a, d}, s);
}

bool ScreenIsUp(const BattleContext& battle, const MoveContext& move) {
    const Battle& s = *battle.Setup;
    return move.Class == DamageClass::Physical ? s.Conditions.Reflect : s.Conditions.LightScreen;
}

// Generation 2's pipeline. `stages` stands for the stage multipliers and the burn together
// (a critical hit that ignores the stages ignores the burn too); `screen` for Reflect or Light
// Screen, which double before the scaling.
StatPair Gen2(const BattleContext& battle, const MoveContext& move, bool stages, bool screen) {
    const Battle& s = *battle.Setup;
    const bool physical = move.Class == DamageClass::Physical;
    std::int64_t a = 0;
    std::int64_t d = 0;
    if (physical) {
        // One flag switches both stats, so a staged value never meets a typed one.
        a = CappedAt999(stages ? battle.Gen2StagedAttack : s.Attacker.Physical);
        d = CappedAt999(stages ? battle.StagedDefense : s.Defender.Physical);
        if (stages && s.Conditions.Burned) a = HalvedDown(a);
        // Does not depend on `stages`, so the item also counts for a critical hit that ignores
        // them. Coming after the cap, it can lift 999 to 1998.
        if (battle.ItemDoublesAttack) a *= 2;
    } else {
        a = CappedAt999(stages ? battle.StagedSpecialAttack : s.Attacker.Special);
        d = CappedAt999(stages ? battle.StagedSpecialDefense : s.Defender.Special);
        if (battle.ItemDoublesSpecialAttack) a *= 2;
    }
    if (screen && ScreenIsUp(battle, move)) d *= 2;
    StatPair pair = Scaled({a, d}, s);
    // The defender's species is not checked, as under the classic rules.
    if (s.Conditions.DittoMetalPowder) pair.Defending = ThreeHalvesDown(pair.Defending);
    // Must follow Metal Powder, because both steps floor: 3 becomes 4 and then 2, while the other
    // order would give 1 and then 1.
    if (physical && move.HalvesDefense) pair.Defending = HalvedAtLeastOne(pair.Defending);
    return pair;
}

}  // namespace

// Reads only the typed stats and the stages, so running it again gives the same values. Each
// result is floored: 101 at stage -1 is 101 x 66 / 100, which gives 66.
void StageByCartridgeTable(BattleContext& battle) {
    const Battle& s = *battle.Setup;
    const BattleSide& a = s.Attacker;
    const BattleSide& d = s.Defender;
    // Three builds at stage 0 give 100 + 150 = 250; at stage 4 they give 300 + 150 = 450, which
    // the next line cuts to 400. Generation 2's Attack below leaves the bonus out.
    double gen1Attack = StagePercent(a.PhysicalStage) + s.Conditions.RageBuilds * 50;
    if (gen1Attack > 400) gen1Attack = 400;
    const double attack = StagePercent(a.PhysicalStage);
    const double specialAttack = StagePercent(a.SpecialStage);
    const double defense = StagePercent(d.PhysicalStage);
    const double specialDefense = StagePercent(d.SpecialStage);
    battle.Gen1StagedAttack = Staged(a.Physical, gen1Attack);
    battle.Gen2StagedAttack = Staged(a.Physical, attack);
    battle.StagedSpecialAttack = Staged(a.Special, specialAttack);
    // Generation 1's single Special shares the stage of Special Attack here, and that of Special
    // Defense on the defender's side.
    battle.StagedSpecialRBY = Staged(a.SpecialRBY, specialAttack);
    battle.StagedDefense = Staged(d.Physical, defense);
    battle.StagedSpecialDefense = Staged(d.Special, specialDefense);
    battle.StagedEnemySpecialRBY = Staged(d.SpecialRBY, specialDefense);
}

StatPair CartridgeGen1Pair(const BattleContext& battle, const MoveContext& move, bool critical) {
    return move.Class == DamageClass::Physical ? Gen1Physical(battle, move, critical)
                                               : Gen1Special(battle, critical);
}

// Here the caller sets `stages` and `screen` separately; CartridgeGen2Pairs derives them from the
// stages.
StatPair CartridgeGen2Pair(const BattleContext& battle, const MoveContext& move, bool stages,
                           bool screen) {
    return Gen2(battle, move, stages, screen);
}

Gen2PassPairs CartridgeGen2Pairs(const BattleContext& battle, const MoveContext& move) {
    const Battle& s = *battle.Setup;
    const StatPair normal = Gen2(battle, move, true, true);
    const bool physical = move.Class == DamageClass::Physical;
    const int attacking = physical ? s.Attacker.PhysicalStage : s.Attacker.SpecialStage;
    const int defending = physical ? s.Defender.PhysicalStage : s.Defender.SpecialStage;
    // Equal stages count as ignoring: at 0 against 0 the typed stats match the staged ones, but
    // the burn and the screen still drop out. At 2 against 1 the normal pair is reused as it is.
    return {normal, attacking <= defending ? Gen2(battle, move, false, false) : normal};
}

}  // namespace vantorel
