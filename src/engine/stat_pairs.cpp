/*
 * Chooses the attacking and defending values of a move under generation 1 or generation 2 rules.
 * The damage class picks a physical or special builder, and any class but Physical counts as
 * special. A builder takes staged or plain stats, caps them at 999, applies halvings, item factors
 * and screens, and ends with ScaleStatPair. The staged values must already be in the
 * BattleContext, and its Setup must not be null.
 */
#include "engine/stat_pairs.h"

#include "engine/stat_steps.h"

namespace vantorel {

namespace {

using namespace stat_steps;

StatPair Gen1PhysicalPair(const BattleContext& battle, const MoveContext& move, bool critical) {
    const BattleSetup& s = *battle.Setup;
    std::int64_t a = critical ? s.Attack : battle.Gen1StagedAttack;
    std::int64_t d = critical ? s.Defense : battle.StagedDefense;
    // The cap comes before the later steps, so Reflect can still raise a defense of 999 to 1998.
    a = CappedAt999(a);
    d = CappedAt999(d);
    // Halving rounds to a whole number, so it must stay ahead of the doubling: 101 halved and then
    // doubled is even, while the other order would give 101 back.
    if (HalvesDefense(move.Skill)) d = Halved(d);
    if (s.Burned) a = Halved(a);
    if (s.Reflect) d *= 2;
    return ScaleStatPair({a, d}, s.Mode);
}

StatPair Gen1SpecialPair(const BattleContext& battle, bool critical) {
    const BattleSetup& s = *battle.Setup;
    std::int64_t a = critical ? s.SpecialRBY : battle.StagedSpecialRBY;
    std::int64_t d = critical ? s.EnemySpecialRBY : battle.StagedEnemySpecialRBY;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (s.LightScreen) d *= 2;
    return ScaleStatPair({a, d}, s.Mode);
}

StatPair Gen2PhysicalPair(const BattleContext& battle, const MoveContext& move, bool stages,
                          bool screen) {
    const BattleSetup& s = *battle.Setup;
    std::int64_t a = stages ? battle.Gen2StagedAttack : s.Attack;
    std::int64_t d = stages ? battle.StagedDefense : s.Defense;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (HalvesDefense(move.Skill)) d = Halved(d);
    if (s.Burned) a = Halved(a);
    if (s.DittoMetalPowder) d = Times(d, 1.5);  // the defender's species is not checked
    if (screen && s.Reflect) d *= 2;
    // The item doubles the attack after the cap, so the result may pass 999.
    if (battle.Item == HeldItem::ThickClub &&
        (s.AttackPokemon == "Cubone" || s.AttackPokemon == "Marowak"))
        a *= 2;
    return ScaleStatPair({a, d}, s.Mode);
}

StatPair Gen2SpecialPair(const BattleContext& battle, bool stages, bool screen) {
    const BattleSetup& s = *battle.Setup;
    std::int64_t a = stages ? battle.StagedSpecialAttack : s.SpecialAttack;
    std::int64_t d = stages ? battle.StagedSpecialDefense : s.SpecialDefense;
    a = CappedAt999(a);
    d = CappedAt999(d);
    if (s.DittoMetalPowder) d = Times(d, 1.5);
    if (screen && s.LightScreen) d *= 2;
    if (battle.Item == HeldItem::LightBall && s.AttackPokemon == "Pikachu") a *= 2;
    return ScaleStatPair({a, d}, s.Mode);
}

}  // namespace

StatPair Gen1Pair(const BattleContext& battle, const MoveContext& move, bool critical) {
    return move.Class == DamageClass::Physical ? Gen1PhysicalPair(battle, move, critical)
                                               : Gen1SpecialPair(battle, critical);
}

StatPair Gen2Pair(const BattleContext& battle, const MoveContext& move, bool stages, bool screen) {
    return move.Class == DamageClass::Physical ? Gen2PhysicalPair(battle, move, stages, screen)
                                               : Gen2SpecialPair(battle, stages, screen);
}

// Both pairs are built without screens, so a screen cannot sway the choice. The plain pair wins if
// either of its values favors the attacker; on a full tie the staged pair stays.
StatPair Gen2CriticalPair(const BattleContext& battle, const MoveContext& move) {
    const StatPair staged = Gen2Pair(battle, move, true, false);
    const StatPair plain = Gen2Pair(battle, move, false, false);
    // The two values travel together: never one from each pair.
    StatPair chosen =
        plain.Attacking > staged.Attacking || plain.Defending < staged.Defending ? plain : staged;
    const BattleSetup& s = *battle.Setup;
    const bool screen = move.Class == DamageClass::Physical ? s.Reflect : s.LightScreen;
    // This doubling follows ScaleStatPair, whereas the builders double before it.
    if (screen) chosen.Defending *= 2;
    return chosen;
}

}  // namespace vantorel
