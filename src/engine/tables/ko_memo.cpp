// SPDX-License-Identifier: MIT
#include "engine/tables/ko_memo.h"

namespace vantorel {

namespace {

// FNV-1a over the numbers that differ most between a table's pairings.
std::uint64_t HashOf(const Rolls& rolls, const Rolls& criticalRolls, std::int32_t criticalChance,
                     std::int16_t hp) {
    // Rule, depth and turns stay out of the hash; pairings that differ only there share a bucket
    // and are told apart by the full key.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::int64_t value) {
        hash ^= static_cast<std::uint64_t>(value);
        hash *= 1099511628211ull;
    };
    // The lowest and highest rolls decide the rest but for rounding.
    mix(rolls.front());
    mix(rolls.back());
    mix(criticalRolls.front());
    mix(criticalRolls.back());
    mix(criticalChance);
    mix(hp);
    return hash;
}

}  // namespace

// The counter is not part of the key, so one memo suits only counters that would give equal
// results for equal arguments.
GenerationKo KoMemo::Chances(KnockOutCounter& counter, const Rolls& rolls,
                             const Rolls& criticalRolls, std::int32_t criticalChance,
                             std::int16_t hp, const UseRule& rule, KoDepth depth,
                             const TurnCount& turns) {
    // The plan is stored by value, so an entry does not depend on the caller's pointer; the flag
    // beside it keeps a null plan distinct from a default one.
    Key key{rolls,           criticalRolls, criticalChance, hp, rule, depth,
            turns.Plan != nullptr, turns.Plan != nullptr ? *turns.Plan : TurnPlan{},
            turns.HitChance};
    std::vector<Entry>& bucket = entries_[HashOf(rolls, criticalRolls, criticalChance, hp)];
    for (const Entry& entry : bucket)
        if (entry.Of == key) return entry.Ko;
    GenerationKo ko =
        counter.Chances(rolls, criticalRolls, criticalChance, hp, rule, depth, turns);
    // The key is moved only now, after the search has finished comparing with it.
    bucket.push_back({std::move(key), ko});
    return ko;
}

}  // namespace vantorel
