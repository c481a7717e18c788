// SPDX-License-Identifier: MIT
#pragma once
// The knock-out counts a table shares between its runs: pairings with the same rolls, HP, use
// and steps between uses (defenders of the same HP and stats against one attacker, attackers
// whose moves deal the same against one defender) have the same chances, counted once.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/chances/ko_counts.h"

namespace vantorel {

class KoMemo {
public:
    // KnockOutCounter::Chances, or the chances of an earlier call with the same arguments.
    GenerationKo Chances(KnockOutCounter& counter, const Rolls& rolls, const Rolls& criticalRolls,
                         std::int32_t criticalChance, std::int16_t hp, const UseRule& rule,
                         KoDepth depth, const TurnCount& turns);

private:
    struct Key {
        Rolls Normal;
        Rolls Critical;
        std::int32_t CriticalChance;
        std::int16_t HP;
        UseRule Rule;
        KoDepth Depth;
        bool HasPlan;
        TurnPlan Plan;
        std::int32_t HitChance;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Key Of;
        GenerationKo Ko;
    };
    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
};

}  // namespace vantorel
