// SPDX-License-Identifier: MIT
#pragma once
// The two generations' passes of one move: what they share and what they answer.

#include <array>
#include <cstdint>
#include <string_view>

#include "data/items.h"
#include "data/species_types.h"
#include "data/type.h"
#include "data/weather.h"
#include "vantorel/battle.h"
#include "engine/formulas/damage_class.h"
#include "engine/formulas/damage_formulas.h"

namespace vantorel {

// Worked out once per calculation and shared by every move pass.
struct BattleContext {
    const vantorel::Battle* Setup;
    TypePair Attacker;  // as the species table gives them (generation 1)
    TypePair Defender;
    TypePair Gen2Attacker;  // generation-2 typing: the magnet species are Electric and Steel
    TypePair Gen2Defender;
    float BadgEff;
    std::int16_t RageEff;
    // The same three factors of every pass worked out once: the attacker's level factor, the
    // badge and Rage factors in eighths.
    Damage LevelFactor;
    KnownFactor Badge;
    KnownFactor Rage;
    float Gen1AttackMultiplier;  // with the Rage bonus, at most 4
    float Gen2AttackMultiplier;  // without it
    // The attacker's item, by its rule (data/items.h).
    Type ItemBoostedType;        // Type::None: it boosts none
    bool ItemDoublesAttack;      // generation 2
    bool ItemDoublesSpecialAttack;
    Weather CurrentWeather;
    // Each stat times its stage multiplier, rounded: the same in every pass that stages it.
    std::int64_t Gen1StagedAttack;  // with the Rage bonus (a multiplier of at most 4)
    std::int64_t Gen2StagedAttack;
    std::int64_t StagedSpecialAttack;
    std::int64_t StagedSpecialRBY;
    std::int64_t StagedDefense;
    std::int64_t StagedSpecialDefense;
    std::int64_t StagedEnemySpecialRBY;
};

// Generation 2 made Magnemite and Magneton Electric/Steel; every other species keeps `types`.
TypePair Gen2Types(SpeciesId pokemon, TypePair types);

BattleContext MakeBattleContext(const vantorel::Battle& setup);

// What both generations' passes of one move share.
struct MoveContext {
    MoveId Id;
    std::string_view Skill;  // its name
    Type MoveType;  // the catalogue's type, which generation 1 uses
    DamageClass Class;
    std::int16_t BaseRBYPow;
    float GSCPower;      // before the item boost
    bool HalvesDefense;  // "Explosion" and "Self Destruct"
};

MoveContext MakeMoveContext(const BattleContext& battle, MoveId skill);

// Same-type bonus: the move's type is one of the attacker's; "Typeless" never matches.
bool GetsSTAB(Type moveType, TypePair attacker);

bool HalvesDefense(std::string_view skill);  // "Explosion" and "Self Destruct"

// One pass of a move up to the random factor: the damage before it, without and with a
// critical hit. Every roll of the pass is ApplyRandom of one of them.
struct PassBase {
    Damage Normal;
    Damage Critical;
};

PassBase Generation1Pass(const BattleContext& battle, const MoveContext& move);
PassBase Generation2Pass(const BattleContext& battle, const MoveContext& move);

}  // namespace vantorel
