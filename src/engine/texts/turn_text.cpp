// SPDX-License-Identifier: MIT
// The report module's texts of what acts between uses.

#include <algorithm>
#include <string>
#include <vector>

#include "vantorel/report.h"

namespace vantorel {

namespace {

// What the headline says was counted: "poison damage", "Leftovers recovery", "Spikes".
std::string_view CountedName(TurnEffect effect) {
    switch (effect) {
        case TurnEffect::Spikes:
            return "Spikes";
        case TurnEffect::Poison:
            return "poison damage";
        case TurnEffect::Burn:
            return "burn damage";
        case TurnEffect::Toxic:
            return "toxic damage";
        case TurnEffect::LeechSeed:
            return "Leech Seed damage";
        case TurnEffect::Sandstorm:
            return "sandstorm damage";
        case TurnEffect::Leftovers:
            return "Leftovers recovery";
    }
    // Reached only by a value that is none of the enumerators above; the name is then empty.
    return "";
}

// "a", "a and b", "a, b and c".
std::string JoinNames(const std::vector<TurnEffect>& effects) {
    std::string text;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The separator goes in front of each name but the first, and the last name gets " and ".
        // With three names, i = 1 adds ", " and i = 2 adds " and "; with two, i = 1 is already the
        // last.
        if (i > 0) text += i + 1 == effects.size() ? " and " : ", ";
        text += CountedName(effects[i]);
    }
    return text;
}

// Keeps the order of first appearance: an effect that is already listed stays at its earlier
// place, so one that acts both before and after a use is named once.
void AddOnce(std::vector<TurnEffect>& effects, TurnEffect effect) {
    if (std::find(effects.begin(), effects.end(), effect) == effects.end()) effects.push_back(effect);
}

// The effects of the steps after the first use, in order, that take HP.
std::vector<TurnEffect> TakingAfterFirstUse(const TurnPlan& plan) {
    std::vector<TurnEffect> effects;
    // Steps that give HP back or change nothing are passed over, so a recovery is not named as a
    // cause of the knock-out.
    const auto add = [&effects](const std::vector<TurnStep>& steps) {
        for (const TurnStep& step : steps)
            if (step.HP < 0) AddOnce(effects, step.Effect);
    };
    // The defender's own steps fall before the end of the turn when it moves second. When it moves
    // first, its own steps of the next turn follow this turn's end, still ahead of the next use.
    if (!plan.DefenderFirst) add(plan.Own);
    add(plan.EndOfTurn);
    if (plan.DefenderFirst) add(plan.Own);
    return effects;
}

// The steps before the first use up to the one that knocks out.
std::vector<TurnEffect> KnockingOutBefore(const TurnPlan& plan) {
    // The two lists run in parallel: effects[i] names the step whose HP change is changes[i].
    const std::vector<TurnEffect> effects = plan.BeforeFirstUse();
    const std::vector<std::int32_t> changes = plan.Before();
    // A 64-bit sum, so that adding 32-bit changes cannot overflow.
    std::int64_t hp = plan.StartHP;
    std::vector<TurnEffect> named;
    for (std::size_t i = 0; i < changes.size() && i < effects.size(); ++i) {
        // The name is added before the HP is tested, so the step that knocks out is named too.
        // From 30 HP with changes -20, -15, -5 the HP runs 10, -5: the first two are named and the
        // third is not.
        AddOnce(named, effects[i]);
        if ((hp += changes[i]) <= 0) break;
    }
    return named;
}

std::string StepText(const TurnStep& step, const TurnPlan& plan) {
    std::string text(TurnEffectName(step.Effect));
    text += ' ';
    // A gain is written with its plus sign and a loss as a bare amount: 12 gives "+12" and -12
    // gives "12".
    text += step.HP > 0 ? "+" + std::to_string(step.HP) : std::to_string(-step.HP);
    const bool counter = step.Effect == TurnEffect::Toxic ||
                         (plan.SharedToxicCounter && step.Effect == TurnEffect::LeechSeed);
    if (!counter) return text;
    // Toxic's counter grows by one each time it acts, in RBY Leech Seed's turn too.
    if (!plan.SharedToxicCounter) return text + " x 1, 2, 3, ...";
    // With a shared counter both effects advance it in turn: Toxic acts at 1, Leech Seed at 2,
    // Toxic at 3, so each one sees every second value.
    return text + (step.Effect == TurnEffect::Toxic ? " x 1, 3, 5, ..." : " x 2, 4, 6, ...");
}

std::string StepsText(const std::vector<TurnStep>& steps, const TurnPlan& plan) {
    std::string text;
    for (const TurnStep& step : steps) {
        if (!text.empty()) text += ", ";
        text += StepText(step, plan);
    }
    return text;
}

std::string NoteText(const TurnNote& note) {
    std::string text(TurnEffectName(note.Effect));
    // Every other reason is worded as the defender's type, so such a note needs its TypeName
    // filled in.
    if (note.Reason == TurnNoteReason::NotInGeneration) return text + " (GSC only)";
    return text + " (a " + std::string(note.TypeName) + " type)";
}

}  // namespace

// The bare names, for lists where a signed number already tells damage from recovery; CountedName
// adds those words for the headline.
std::string_view TurnEffectName(TurnEffect effect) {
    switch (effect) {
        case TurnEffect::Spikes:
            return "Spikes";
        case TurnEffect::Poison:
            return "poison";
        case TurnEffect::Burn:
            return "burn";
        case TurnEffect::Toxic:
            return "toxic";
        case TurnEffect::LeechSeed:
            return "Leech Seed";
        case TurnEffect::Sandstorm:
            return "sandstorm";
        case TurnEffect::Leftovers:
            return "Leftovers";
    }
    return "";
}

std::vector<TurnEffect> CountedEffects(const TurnPlan& plan, const KoChance& ko) {
    switch (ko.Kind) {
        case KoKind::NoStatement:
        case KoKind::NoDamage:
            return {};
        case KoKind::BeforeFirstUse:
            return KnockingOutBefore(plan);
        case KoKind::NeverKnocksOut:
            return plan.InOrder();
        case KoKind::Chances:
            break;
    }
    // From the second use on, the steps after a use have acted as well, so the whole plan was
    // counted.
    if (ko.FirstHits > 1) return plan.InOrder();
    // One use: what acts before it, and what takes HP after it when that knocked out.
    std::vector<TurnEffect> effects = plan.BeforeFirstUse();
    // Only the entry for the first knocking-out number of uses matters here; later entries say
    // nothing about that one use.
    const bool after = std::any_of(ko.Steps.begin(), ko.Steps.end(), [&ko](const KoStep& step) {
        return step.Hits == ko.FirstHits && step.FinalStepsCount;
    });
    if (after)
        for (const TurnEffect effect : TakingAfterFirstUse(plan)) AddOnce(effects, effect);
    return effects;
}

std::string TurnsSuffix(const TurnPlan& plan, const KoChance& ko) {
    const std::vector<TurnEffect> effects = CountedEffects(plan, ko);
    if (effects.empty()) return "";
    // Steps that knock out before any use are the cause, hence " by "; otherwise they accompany
    // the uses, as in " after Spikes and poison damage".
    return (ko.Kind == KoKind::BeforeFirstUse ? " by " : " after ") + JoinNames(effects);
}

std::string TurnsHeadingSuffix(const TurnPlan& plan) {
    const std::vector<TurnEffect> effects = plan.InOrder();
    return effects.empty() ? "" : ", after " + JoinNames(effects);
}

std::string HitChanceText(std::int32_t hitChance) {
    return std::to_string(hitChance) + "/256";
}

std::string BetweenUsesText(const TurnPlan& plan, Generation generation) {
    const bool hurt = plan.StartHP != plan.MaxHP;
    // A defender at full HP with no steps and no notes gets no line at all; reduced HP or a note
    // alone is enough for one.
    if (plan.Empty() && plan.Notes.empty() && !hurt) return "";
    std::string text = "Between uses (";
    text += generation == Generation::RBY ? "RBY" : "GSC";
    if (plan.DefenderFirst) text += ", the defender first";
    text += "): ";
    std::vector<TurnStep> before;
    // The plan holds the Spikes damage as a positive amount while a step's loss is negative, so
    // the sign is turned here and StepText turns it back.
    if (plan.Spikes != 0) before.push_back({TurnEffect::Spikes, -plan.Spikes});
    if (plan.DefenderFirst) before.insert(before.end(), plan.Own.begin(), plan.Own.end());
    std::vector<TurnStep> after;
    // With the defender first its own steps stand in both lists: once before the first use, and
    // again behind each end of turn. This order has to match TakingAfterFirstUse.
    if (!plan.DefenderFirst) after = plan.Own;
    after.insert(after.end(), plan.EndOfTurn.begin(), plan.EndOfTurn.end());
    if (plan.DefenderFirst) after.insert(after.end(), plan.Own.begin(), plan.Own.end());
    std::string steps;
    if (!before.empty()) {
        steps = "before the first use " + StepsText(before, plan);
        if (!after.empty()) steps += "; after each use " + StepsText(after, plan);
    } else {
        // "nothing" appears when only notes or reduced HP brought the line about, as in "Between
        // uses (GSC): nothing; from 100/200 HP".
        steps = after.empty() ? "nothing" : StepsText(after, plan);
    }
    text += steps;
    if (hurt) text += "; from " + std::to_string(plan.StartHP) + "/" + std::to_string(plan.MaxHP) + " HP";
    if (!plan.Notes.empty()) {
        text += "; not counted: ";
        for (std::size_t i = 0; i < plan.Notes.size(); ++i) {
            if (i > 0) text += ", ";
            text += NoteText(plan.Notes[i]);
        }
    }
    return text;
}

}  // namespace vantorel
