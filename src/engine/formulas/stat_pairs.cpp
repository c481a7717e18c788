// SPDX-License-Identifier: MIT
#include "engine/formulas/stat_pairs.h"

#include "engine/formulas/cartridge_pairs.h"
#include "engine/formulas/stat_steps.h"

namespace vantorel {

namespace {

using namespace stat_steps;

// The steps run in a fixed order because each halving rounds: a defending 999 with HalvesDefense
// and Reflect becomes 500, then 1000, while doubling first would give 999. The cap comes before
// the doubling, so Reflect can lift the value to 1998.
StatPair Gen1PhysicalPair(const BattleContext& battle, const MoveContext& move, bool critical) {
    const Battle& s = *battle.Setup;
    std::int64_t a = critical ? s.Attacker.Physical : battle.Gen1StagedAttack;
    std::int64_t d = critical ? s.Defender.Physical : battle.StagedDefense;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (move.HalvesDefense) d = Halved(d);
    // Burn and Reflect also act on a critical hit; only the stages are left out of it.
    if (s.Conditions.Burned) a = Halved(a);
    if (s.Conditions.Reflect) d *= 2;
    return ScalePipelinePair({a, d}, s.Mode);
}

// No halving applies to this class, so the move itself is not needed.
StatPair Gen1SpecialPair(const BattleContext& battle, bool critical) {
    const Battle& s = *battle.Setup;
    std::int64_t a = critical ? s.Attacker.SpecialRBY : battle.StagedSpecialRBY;
    std::int64_t d = critical ? s.Defender.SpecialRBY : battle.StagedEnemySpecialRBY;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (s.Conditions.LightScreen) d *= 2;
    return ScalePipelinePair({a, d}, s.Mode);
}

// Generation 2's pipelines up to the screen, which only the normal hit's pair and the chosen
// critical pair take, each after its own choice; the scaling comes last.
StatPair Gen2PhysicalUnscreened(const BattleContext& battle, const MoveContext& move, bool stages) {
    const Battle& s = *battle.Setup;
    std::int64_t a = stages ? battle.Gen2StagedAttack : s.Attacker.Physical;
    std::int64_t d = stages ? battle.StagedDefense : s.Defender.Physical;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (move.HalvesDefense) d = Halved(d);
    if (s.Conditions.Burned) a = Halved(a);
    // 999 x 1.5 = 1498.5 rounds to the even 1498. This follows the cap, so the result may exceed
    // 999.
    if (s.Conditions.DittoMetalPowder) d = Times(d, 1.5);  // the defender's species is not checked
    // Doubling after the burn keeps the rounding loss: 101 burned is 50, then 100, not 101.
    if (battle.ItemDoublesAttack) a *= 2;
    return {a, d};
}

// Burn and HalvesDefense have no part here; they reach physical moves only.
StatPair Gen2SpecialUnscreened(const BattleContext& battle, bool stages) {
    const Battle& s = *battle.Setup;
    std::int64_t a = stages ? battle.StagedSpecialAttack : s.Attacker.Special;
    std::int64_t d = stages ? battle.StagedSpecialDefense : s.Defender.Special;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (s.Conditions.DittoMetalPowder) d = Times(d, 1.5);
    if (battle.ItemDoublesSpecialAttack) a *= 2;
    return {a, d};
}

StatPair Gen2Unscreened(const BattleContext& battle, const MoveContext& move, bool stages) {
    return move.Class == DamageClass::Physical ? Gen2PhysicalUnscreened(battle, move, stages)
                                               : Gen2SpecialUnscreened(battle, stages);
}

// Each class looks at its own screen alone: Reflect does nothing against a special move.
bool ScreenIsUp(const BattleContext& battle, const MoveContext& move) {
    const Battle& s = *battle.Setup;
    return move.Class == DamageClass::Physical ? s.Conditions.Reflect : s.Conditions.LightScreen;
}

StatPair Screened(StatPair pair, bool screen) {
    if (screen) pair.Defending *= 2;
    return pair;
}

}  // namespace

StatPair Gen1Pair(const BattleContext& battle, const MoveContext& move, bool critical) {
    if (battle.Setup->Rules == Rules::Cartridge) [[unlikely]]
        return CartridgeGen1Pair(battle, move, critical);
    return move.Class == DamageClass::Physical ? Gen1PhysicalPair(battle, move, critical)
                                               : Gen1SpecialPair(battle, critical);
}

// Does not look at the battle's Rules, unlike Gen1Pair, so the caller must already know that the
// classic ones apply.
Gen1PassPairs ClassicGen1Pairs(const BattleContext& battle, const MoveContext& move) {
    if (move.Class == DamageClass::Physical)
        return {Gen1PhysicalPair(battle, move, false), Gen1PhysicalPair(battle, move, true)};
    return {Gen1SpecialPair(battle, false), Gen1SpecialPair(battle, true)};
}

StatPair Gen2Pair(const BattleContext& battle, const MoveContext& move, bool stages, bool screen) {
    if (battle.Setup->Rules == Rules::Cartridge) [[unlikely]]
        return CartridgeGen2Pair(battle, move, stages, screen);
    // The screen acts only when the caller asks for it and it is up. It comes before the scaling
    // and can trigger it: a defending 200 becomes 400, and then both stats are divided by 4.
    const StatPair pair =
        Screened(Gen2Unscreened(battle, move, stages), screen && ScreenIsUp(battle, move));
    return ScalePipelinePair(pair, battle.Setup->Mode);
}

Gen2PassPairs Gen2Pairs(const BattleContext& battle, const MoveContext& move) {
    if (battle.Setup->Rules == Rules::Cartridge) [[unlikely]]
        return CartridgeGen2Pairs(battle, move);
    const GameMode mode = battle.Setup->Mode;
    const bool screen = ScreenIsUp(battle, move);
    // Kept unscaled as well, since the normal pair needs the screen applied before the scaling.
    const StatPair stagedUnscreened = Gen2Unscreened(battle, move, true);
    const StatPair staged = ScalePipelinePair(stagedUnscreened, mode);
    // Each pair is scaled, and under CartGame wrapped, before the comparison. One better value is
    // enough to take the plain pair: plain (120, 200) beats staged (100, 80) on attack alone. On a
    // full tie the staged pair stays.
    const StatPair plain = ScalePipelinePair(Gen2Unscreened(battle, move, false), mode);
    // The two values travel together: never one from each pair. The screen then doubles the
    // chosen defending value, scaled already.
    const StatPair chosen =
        plain.Attacking > staged.Attacking || plain.Defending < staged.Defending ? plain : staged;
    // With 200 against 200, no stages and a screen up, the normal pair becomes (200, 400) and
    // scales to (50, 100), while the critical one stays at (200, 400).
    return {ScalePipelinePair(Screened(stagedUnscreened, screen), mode), Screened(chosen, screen)};
}

// Works out the normal pair too and drops it; a caller that needs both should take Gen2Pairs.
StatPair Gen2CriticalPair(const BattleContext& battle, const MoveContext& move) {
    return Gen2Pairs(battle, move).Critical;
}

}  // namespace vantorel
