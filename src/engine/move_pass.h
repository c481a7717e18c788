// SPDX-License-Identifier: MIT
#pragma once
// The two generations' passes of one move: what they share and what they answer.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/held_items.h"
#include "data/species_types.h"
#include "data/type.h"
#include "data/weather.h"
#include "engine/battle_setup.h"
#include "engine/damage_class.h"
#include "engine/damage_formulas.h"

namespace vantorel {

// Worked out once per calculation and shared by every move pass.
struct BattleContext {
    const BattleSetup* Setup;
    TypePair Attacker;  // as the species table gives them (generation 1)
    TypePair Defender;
    TypePair Gen2Attacker;  // generation-2 typing: the magnet species are Electric and Steel
    TypePair Gen2Defender;
    float BadgEff;
    std::int16_t RageEff;
    float Gen1AttackMultiplier;  // with the Rage bonus, at most 4
    float Gen2AttackMultiplier;  // without it
    float SpecialAttackMultiplier;
    float DefenseMultiplier;
    float SpecialDefenseMultiplier;
    HeldItem Item;
    Weather CurrentWeather;
    // Each stat times its stage multiplier, rounded: the same in every pass that stages it.
    std::int64_t Gen1StagedAttack;
    std::int64_t Gen2StagedAttack;
    std::int64_t StagedSpecialAttack;
    std::int64_t StagedSpecialRBY;
    std::int64_t StagedDefense;
    std::int64_t StagedSpecialDefense;
    std::int64_t StagedEnemySpecialRBY;
};

BattleContext MakeBattleContext(const BattleSetup& setup);

// What both generations' passes of one move share.
struct MoveContext {
    std::string_view Skill;
    Type MoveType;  // the catalogue's type, which generation 1 uses
    DamageClass Class;
    std::int16_t BaseRBYPow;
    float GSCPower;      // before the item boost
    bool HalvesDefense;  // "Explosion" and "Self Destruct"
};

MoveContext MakeMoveContext(const BattleContext& battle, std::string_view skill);

// Same-type bonus: the move's type is one of the attacker's; "Typeless" never matches.
bool GetsSTAB(Type moveType, TypePair attacker);

bool HalvesDefense(std::string_view skill);  // "Explosion" and "Self Destruct"

// Minimum, average and maximum, then the same with a critical hit.
using PassDamage = std::array<Damage, 6>;

inline constexpr std::array<std::int16_t, 3> kRandomFactors = {217, 236, 255};

// Every random factor a hit can draw, 217 to 255, each as likely as the next.
inline constexpr std::array<std::int16_t, 39> kAllRandomFactors = [] {
    std::array<std::int16_t, 39> factors{};
    for (std::size_t i = 0; i < factors.size(); ++i)
        factors[i] = static_cast<std::int16_t>(217 + i);
    return factors;
}();

// One pass of a move for any list of random factors: `normal[i]` and `critical[i]` take the
// damage for `factors[i]`. Both outputs hold at least factors.size() values.
void Generation1Pass(const BattleContext& battle, const MoveContext& move,
                     std::span<const std::int16_t> factors, std::span<Damage> normal,
                     std::span<Damage> critical);
void Generation2Pass(const BattleContext& battle, const MoveContext& move,
                     std::span<const std::int16_t> factors, std::span<Damage> normal,
                     std::span<Damage> critical);

// The same for kRandomFactors, as the run shows them.
PassDamage Generation1Pass(const BattleContext& battle, const MoveContext& move);
PassDamage Generation2Pass(const BattleContext& battle, const MoveContext& move);

// The last step of a pass: out[i] takes the damage for factors[i]. The run's passes give the
// count as a constant, so that its three factors stay as quick as before.
template <std::size_t N>
void ApplyRandoms(Damage beforeRandom, std::span<const std::int16_t, N> factors,
                  std::span<Damage, N> out) {
    for (std::size_t i = 0; i < factors.size(); ++i) out[i] = ApplyRandom(beforeRandom, factors[i]);
}

}  // namespace vantorel
