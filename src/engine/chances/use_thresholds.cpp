// SPDX-License-Identifier: MIT
#include "engine/chances/use_thresholds.h"

#include "engine/chances/turn_plan.h"

#include <algorithm>
#include <vector>

namespace vantorel {

UseThresholds ThresholdsOf(const TurnPlan& plan, std::int32_t hp) {
    UseThresholds t;
    // The steps alone, unclamped: the HP lost right after each use and at the turn's peak.
    std::int64_t lost = hp - std::clamp(plan.StartHP, 1, hp);
    for (const std::int32_t change : plan.Before()) lost -= change;
    t.KnockedOutBefore = lost >= hp;
    // Kept by each thread: most counts run this for each form.
    thread_local std::vector<std::int32_t> after;
    const bool grows = StepsGrow(plan);
    for (int n = 1; n <= kExactHits; ++n) {
        const auto i = static_cast<std::size_t>(n);
        t.ReachByUse[i] = hp - lost;
        std::int64_t peak = lost;
        if (n == 1 || grows) plan.AfterInto(n, after);
        for (const std::int32_t change : after) peak = std::max(peak, lost -= change);
        t.Reach[i] = hp - peak;
        t.Most = std::max({t.Most, t.Reach[i], t.ReachByUse[i]});
    }
    return t;
}

std::optional<int> ThresholdsHold(const TurnPlan& plan, std::int32_t hp, std::int32_t least,
                                  int last) {
    // Along the path of uses of `least` each: no step may meet the full HP, and no turn's peak
    // fall below the last's by more than a use takes, until that path knocks out (then every
    // path has).
    std::int64_t lost = hp - std::clamp(plan.StartHP, 1, hp);
    std::int64_t leastLost = lost;
    for (const std::int32_t change : plan.Before()) {
        if (change > 0 && leastLost < change) return std::nullopt;
        lost -= change;
        leastLost -= change;
    }
    int allFrom = kExactHits + 1;
    std::int64_t lastPeak = 0;
    // Kept by each thread: most counts run this for each form.
    thread_local std::vector<std::int32_t> after;
    const bool grows = StepsGrow(plan);
    for (int n = 1; n <= last && allFrom > kExactHits; ++n) {
        leastLost += least;
        bool allOut = leastLost >= hp;
        std::int64_t peak = lost;
        if (n == 1 || grows) plan.AfterInto(n, after);
        for (const std::int32_t change : after) {
            if (!allOut && change > 0 && leastLost < change) return std::nullopt;
            lost -= change;
            leastLost -= change;
            peak = std::max(peak, lost);
            allOut = allOut || leastLost >= hp;
        }
        if (!allOut && n > 1 && peak + least < lastPeak) return std::nullopt;
        lastPeak = peak;
        if (allOut) allFrom = n;
    }
    return allFrom;
}

}  // namespace vantorel
