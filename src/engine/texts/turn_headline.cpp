// SPDX-License-Identifier: MIT
#include "engine/texts/turn_headline.h"

#include "engine/chances/turn_plan.h"

#include <algorithm>
#include <vector>

namespace vantorel {

namespace {

// Applies `changes` to `lost`: true when one of them knocks out.
bool Apply(const std::vector<std::int32_t>& changes, std::int64_t& lost, std::int64_t hp) {
    for (const std::int32_t change : changes) {
        lost = std::max<std::int64_t>(lost - change, 0);
        if (lost >= hp) return true;
    }
    return false;
}

}  // namespace

std::optional<int> UsesToKnockOut(std::int32_t damage, const TurnPlan& plan) {
    const std::int64_t hp = plan.MaxHP;
    if (hp <= 0) return std::nullopt;
    std::int64_t lost = hp - std::clamp<std::int64_t>(plan.StartHP, 1, hp);
    if (Apply(plan.Before(), lost, hp)) return 0;
    const bool grows = StepsGrow(plan);
    // Kept by each thread: most counts run this for each form.
    thread_local std::vector<std::int32_t> after;
    // Each turn is the same monotone map of the HP lost unless Toxic grows: once a turn gains
    // nothing, none after it does. Toxic's growing amount knocks out within about 32 turns.
    for (int n = 1;; ++n) {
        const std::int64_t before = lost;
        lost += damage;
        if (lost >= hp) return n;
        if (n == 1 || grows) plan.AfterInto(n, after);
        if (Apply(after, lost, hp)) return n;
        if (!grows && lost <= before) return std::nullopt;
        if (n > 1 << 17) return std::nullopt;
    }
}

KoChance TurnHeadline(std::int32_t least, std::int32_t most, const TurnPlan& plan) {
    KoChance ko;
    if (plan.MaxHP <= 0) return ko;
    const std::optional<int> first = UsesToKnockOut(most, plan);
    if (first == 0) {
        ko.Kind = KoKind::BeforeFirstUse;
        return ko;
    }
    if (most == 0) {
        ko.Kind = KoKind::NoDamage;
        return ko;
    }
    if (!first) {
        ko.Kind = KoKind::NeverKnocksOut;
        return ko;
    }
    ko.Kind = KoKind::Chances;
    ko.FirstHits = *first;
    ko.GuaranteedHits = UsesToKnockOut(least, plan).value_or(0);
    return ko;
}

}  // namespace vantorel
