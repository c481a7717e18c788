// SPDX-License-Identifier: MIT
#include "engine/chances/turn_plan.h"

#include <algorithm>

#include "data/type.h"
#include "vantorel/ko_chance.h"

namespace vantorel {

namespace {

// floor(max HP / divisor), at least 1.
std::int32_t Share(std::int32_t maxHP, std::int32_t divisor) {
    // The floor of 1 matters for small HP: a max HP of 7 with divisor 16 divides to 0 and still
    // costs 1.
    return std::max(maxHP / divisor, 1);
}

bool HasType(TypePair types, Type type) {
    return types.First == type || types.Second == type;
}

}  // namespace

// Steps are pushed in the order they are later applied, status before Leech Seed and Sandstorm
// before Leftovers. Losses are stored negative, except Spikes, a positive amount that Before()
// negates.
TurnPlan PlanTurns(const BetweenUses& conditions, bool leftovers, Generation generation,
                   std::int32_t maxHP, TypePair types) {
    const bool rby = generation == Generation::RBY;
    TurnPlan plan;
    plan.MaxHP = maxHP;
    // An HPNow of 0 or less stands for full HP; one above maxHP is cut to it.
    plan.StartHP = conditions.HPNow > 0 ? std::min<std::int32_t>(conditions.HPNow, maxHP) : maxHP;
    plan.DefenderFirst = conditions.DefenderFirst;
    // A true result also leaves a note, so call this only once the condition is known to be
    // chosen.
    const auto immune = [&](TurnEffect effect, Type type) {
        if (!HasType(types, type)) return false;
        plan.Notes.push_back({effect, TurnNoteReason::ImmuneType, TypeName(type)});
        return true;
    };
    const auto notInRBY = [&](TurnEffect effect) {
        if (!rby) return false;
        plan.Notes.push_back({effect, TurnNoteReason::NotInGeneration, {}});
        return true;
    };
    // The short circuits keep it to one note at most: an unset condition leaves none, and in RBY
    // the generation's note comes without a type's.
    if (conditions.Spikes && !notInRBY(TurnEffect::Spikes) && !immune(TurnEffect::Spikes, Type::Flying))
        plan.Spikes = Share(maxHP, 8);
    // Stays false for an immune defender, whose Toxic never enters Own and so cannot share a
    // counter below.
    bool toxic = false;
    switch (conditions.Status) {
        case DefenderStatus::None:
            break;
        case DefenderStatus::Poison:
            if (!immune(TurnEffect::Poison, Type::Poison))
                plan.Own.push_back({TurnEffect::Poison, -Share(maxHP, rby ? 16 : 8)});
            break;
        case DefenderStatus::Toxic:
            if (!immune(TurnEffect::Toxic, Type::Poison)) {
                // One sixteenth in either generation, as the base amount; AddOwnSteps multiplies
                // it by the counter.
                plan.Own.push_back({TurnEffect::Toxic, -Share(maxHP, 16)});
                toxic = true;
            }
            break;
        case DefenderStatus::Burn:
            // Generation 2's Tri Attack can burn a Fire type.
            if (!(rby && immune(TurnEffect::Burn, Type::Fire)))
                plan.Own.push_back({TurnEffect::Burn, -Share(maxHP, rby ? 16 : 8)});
            break;
    }
    if (conditions.LeechSeed && !immune(TurnEffect::LeechSeed, Type::Grass)) {
        plan.Own.push_back({TurnEffect::LeechSeed, -Share(maxHP, rby ? 16 : 8)});
        plan.SharedToxicCounter = rby && toxic;
    }
    // The first matching type ends the test, so a Rock and Ground defender gets a single note, for
    // Rock.
    if (conditions.Sandstorm && !notInRBY(TurnEffect::Sandstorm) &&
        !immune(TurnEffect::Sandstorm, Type::Rock) && !immune(TurnEffect::Sandstorm, Type::Ground) &&
        !immune(TurnEffect::Sandstorm, Type::Steel))
        plan.EndOfTurn.push_back({TurnEffect::Sandstorm, -Share(maxHP, 8)});
    if (leftovers && !notInRBY(TurnEffect::Leftovers))
        plan.EndOfTurn.push_back({TurnEffect::Leftovers, LeftoversRecovery(maxHP)});
    return plan;
}

namespace {

// The defender's own steps of turn t (t >= 1): Toxic's counter has grown once per earlier
// application, and in RBY Leech Seed's on a badly poisoned defender too.
void AddOwnSteps(const TurnPlan& plan, int t, std::vector<std::int32_t>& changes) {
    const bool toxic = std::any_of(plan.Own.begin(), plan.Own.end(),
                                   [](const TurnStep& s) { return s.Effect == TurnEffect::Toxic; });
    const std::int64_t perTurn = plan.SharedToxicCounter ? 2 : 1;
    // With 160 max HP the base is 10. On turn 3 a lone Toxic starts from 2 and takes 3 * 10 = 30;
    // sharing with Leech Seed starts from 4, so Toxic takes 50 and Leech Seed 60.
    std::int64_t counter = (t - 1) * perTurn;
    for (const TurnStep& step : plan.Own) {
        const bool counted = step.Effect == TurnEffect::Toxic ||
                             (toxic && plan.SharedToxicCounter && step.Effect == TurnEffect::LeechSeed);
        if (!counted) {
            changes.push_back(step.HP);
            continue;
        }
        // Raised before the product, so the first application takes one share rather than none.
        ++counter;
        // Beyond the max HP every amount knocks out alike: no product needs more than 32 bits.
        const std::int64_t amount = std::min<std::int64_t>(-std::int64_t{step.HP} * counter, plan.MaxHP);
        changes.push_back(static_cast<std::int32_t>(-amount));
    }
}

}  // namespace

// Looking for Toxic is enough: Leech Seed grows only through the shared counter, which needs Toxic
// in Own.
bool StepsGrow(const TurnPlan& plan) {
    return std::any_of(plan.Own.begin(), plan.Own.end(),
                       [](const TurnStep& s) { return s.Effect == TurnEffect::Toxic; });
}

std::vector<std::int32_t> TurnPlan::Before() const {
    std::vector<std::int32_t> changes;
    if (Spikes != 0) changes.push_back(-Spikes);
    if (DefenderFirst) AddOwnSteps(*this, 1, changes);
    return changes;
}

std::vector<std::int32_t> TurnPlan::After(int n) const {
    std::vector<std::int32_t> changes;
    AfterInto(n, changes);
    return changes;
}

// A defender moving first has taken its own steps of turn n before use n, so what follows is the
// end of turn n and then its steps of turn n + 1. Before() supplies turn 1, so with a Toxic base
// of 10 it gives -10 and After(1) gives -20. The buffer is cleared first, so a caller can reuse
// one across uses.
void TurnPlan::AfterInto(int n, std::vector<std::int32_t>& changes) const {
    changes.clear();
    if (!DefenderFirst) AddOwnSteps(*this, n, changes);
    for (const TurnStep& step : EndOfTurn) changes.push_back(step.HP);
    if (DefenderFirst) AddOwnSteps(*this, n + 1, changes);
}

std::vector<TurnEffect> TurnPlan::BeforeFirstUse() const {
    std::vector<TurnEffect> effects;
    if (Spikes != 0) effects.push_back(TurnEffect::Spikes);
    if (DefenderFirst)
        for (const TurnStep& step : Own) effects.push_back(step.Effect);
    return effects;
}

// When the defender moves first, BeforeFirstUse() already lists Own, and the search keeps those
// effects from appearing twice.
std::vector<TurnEffect> TurnPlan::InOrder() const {
    std::vector<TurnEffect> effects = BeforeFirstUse();
    const auto add = [&effects](const std::vector<TurnStep>& steps) {
        for (const TurnStep& step : steps)
            if (std::find(effects.begin(), effects.end(), step.Effect) == effects.end())
                effects.push_back(step.Effect);
    };
    add(Own);
    add(EndOfTurn);
    return effects;
}

}  // namespace vantorel
