// SPDX-License-Identifier: MIT
#include "engine/chances/turn_sums.h"

#include <algorithm>

#include "engine/chances/use_thresholds.h"

namespace vantorel {

namespace {

std::uint64_t Power(std::uint64_t base, int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= base;
    return p;
}

// n! / (j! m! (n - j - m)!), at most 10! / (3! 3! 4!) = 4200.
std::uint64_t Multinomial(int n, int j, int m) {
    std::uint64_t ways = 1;
    for (int i = 1; i <= j; ++i)
        ways = ways * static_cast<std::uint64_t>(n - i + 1) / static_cast<std::uint64_t>(i);
    for (int i = 1; i <= m; ++i)
        ways = ways * static_cast<std::uint64_t>(n - j - i + 1) / static_cast<std::uint64_t>(i);
    return ways;
}

// From 1 on: beyond it the totals would pass the counts' width, and no HP is that high.
constexpr std::int64_t kMostReach = std::int64_t{1} << 30;

}  // namespace

TurnSums::TurnSums(const Rolls& rolls, const Rolls& criticalRolls, std::int32_t hp,
                   const TurnPlan& plan)
    : plan_(plan), rolls_(rolls), criticalRolls_(criticalRolls), hp_(hp) {
    const UseThresholds thresholds = ThresholdsOf(plan, hp);
    knockedOutBefore_ = thresholds.KnockedOutBefore;
    reach_ = thresholds.Reach;
    reachByUse_ = thresholds.ReachByUse;
    const std::int64_t most = thresholds.Most;
    reachHP_ = static_cast<std::int32_t>(std::min(most, kMostReach));
    // Each roll clamped at the highest threshold reaches each threshold exactly when it does.
    for (const auto& [column, from] : {std::pair{&normal_, &rolls}, {&critical_, &criticalRolls}}) {
        for (std::size_t r = 0; r < kRollCount; ++r)
            column->Clamped[r] = std::clamp((*from)[r], 0, reachHP_);
        const auto [low, high] = std::minmax_element(column->Clamped.begin(), column->Clamped.end());
        column->Least = *low;
        column->Most = *high;
    }
}

void TurnSums::Adopt(TurnSums&& other) {
    if (other.reachHP_ != reachHP_) return;
    for (const auto& [mine, theirs] : {std::pair{&normal_, &other.normal_}, {&critical_, &other.critical_}})
        if (!mine->Sums && theirs->Sums && theirs->Clamped == mine->Clamped)
            mine->Sums = std::move(theirs->Sums);
}

void TurnSums::Need(int normal, int critical) {
    // Built once for every form: up to the most hits whose totals can fall short of a threshold
    // (beyond them every total reaches it, and the bounds decide), within the uses counted.
    const auto most = [this](const Column& column) {
        // One column's own hits need the totals of one hit fewer.
        if (column.Least == 0) return counting_ - 1;
        std::int64_t full = 0;
        for (int n = 1; n <= counting_; ++n)
            for (const std::int64_t reach : {reach_[static_cast<std::size_t>(n)], reachByUse_[static_cast<std::size_t>(n)]})
                full = std::max(full, std::min<std::int64_t>((reach - 1) / column.Least, n));
        return static_cast<int>(std::min<std::int64_t>(full, counting_ - 1));
    };
    for (const auto& [column, full] : {std::pair{&normal_, normal}, {&critical_, critical}}) {
        if (full < 0 || (column->Sums && column->Sums->Full() >= full)) continue;
        column->Sums.emplace(column->Clamped, reachHP_, std::max(full, most(*column)));
    }
}

// visit(j, m, open): j critical and m normal hits; open 0 when they never reach `reach`, 2 when
// they always do, 1 when the totals decide.
template <typename Visit>
void TurnSums::ForEachPair(SumsForm form, int hits, std::int64_t reach, Visit visit) const {
    for (int j = 0; j <= hits; ++j) {
        if (j > 0 && form.Critical == 0) break;
        const int m = hits - j;
        if (m > 0 && form.Normal == 0) continue;
        const std::int64_t least = std::int64_t{critical_.Least} * j + std::int64_t{normal_.Least} * m;
        const std::int64_t most = std::int64_t{critical_.Most} * j + std::int64_t{normal_.Most} * m;
        visit(j, m, most < reach ? 0 : least >= reach ? 2 : 1);
    }
}

WideCount TurnSums::HitWays(SumsForm form, std::int64_t reach, int hits) {
    for (const KeptWays& k : kept_)
        if (k.Reach == reach && k.Form == form && k.Hits == hits) return k.Ways;
    int normal = -1;
    int critical = -1;
    ForEachPair(form, hits, reach, [&](int j, int m, int open) {
        if (open != 1) return;
        // Hits of one column alone reach from the totals of one hit fewer.
        normal = std::max(normal, j == 0 ? m - 1 : m);
        critical = std::max(critical, m == 0 ? j - 1 : j);
    });
    // PairsReaching reads both columns' levels, the zero-hit level at least.
    if (normal >= 0 || critical >= 0) Need(std::max(normal, 0), std::max(critical, 0));
    WideCount ways;
    ForEachPair(form, hits, reach, [&](int j, int m, int open) {
        if (open == 0) return;
        const std::uint64_t pairs =
            open == 2 ? Power(kRollCount, j + m)
                      : normal_.Sums->PairsReaching(*critical_.Sums, j, m,
                                                    static_cast<std::int32_t>(reach));
        if (pairs == 0) return;
        // C(hits, j) orders, at most C(10, 5) = 252: the product stays below 2^61.
        WideCount term(pairs * Multinomial(hits, j, 0));
        for (int i = 0; i < j; ++i) term *= form.Critical * form.Hit;
        for (int i = 0; i < m; ++i) term *= form.Normal * form.Hit;
        ways += term;
    });
    kept_.push_back({reach, form, hits, ways});
    return ways;
}

WideCount TurnSums::CountReaching(SumsForm form, int n, std::int64_t reach) {
    if (form.Miss == 0) return HitWays(form, reach, n);
    // k hits among n uses, the rest missed: C(n, k) (miss weight)^(n - k) times the hits' ways.
    const std::uint64_t missWeight = std::uint64_t{form.Normal + form.Critical} * kRollCount * form.Miss;
    WideCount ways;
    WideCount missed = 1;
    for (int k = n; k >= 0; --k) {
        const WideCount hit = HitWays(form, reach, k);
        if (!hit.IsZero()) ways += hit * missed * static_cast<std::uint32_t>(Multinomial(n, k, 0));
        missed.MultiplyBy(missWeight);
    }
    return ways;
}

bool TurnSums::AddSteps(SumsForm form, int last, KoChance& ko) {
    if (knockedOutBefore_ || reachHP_ >= kMostReach || last > kExactHits) return false;
    std::int32_t least = hp_;
    if (form.Normal != 0) least = std::min(least, std::min(normal_.Least, hp_));
    if (form.Critical != 0) least = std::min(least, std::min(critical_.Least, hp_));
    if (form.Miss != 0) least = 0;
    const std::optional<int> holds = ThresholdsHold(plan_, hp_, least, last);
    if (!holds) return false;
    counting_ = last;
    const int allFrom = *holds;
    WideCount outcomes = 1;
    const std::uint64_t perUse =
        std::uint64_t{form.Normal + form.Critical} * kRollCount * (form.Hit + form.Miss);
    for (int n = 1; n <= last; ++n) {
        outcomes.MultiplyBy(perUse);
        if (n < ko.FirstHits) continue;
        const auto i = static_cast<std::size_t>(n);
        const WideCount knockedOut = n >= allFrom ? outcomes : CountReaching(form, n, reach_[i]);
        // What the headline names: whether the steps after the last use knocked out an outcome
        // the uses left standing (none knocks out before FirstHits).
        const bool finalSteps = n == ko.FirstHits && reachByUse_[i] != reach_[i] &&
                                CountReaching(form, n, reachByUse_[i]) != knockedOut;
        ko.Steps.push_back({n, {knockedOut, outcomes}, finalSteps});
    }
    return true;
}

}  // namespace vantorel
