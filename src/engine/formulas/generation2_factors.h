// SPDX-License-Identifier: MIT
#pragma once
// The factors of one move's generation-2 pass.

#include "data/species_types.h"
#include "data/type.h"
#include "engine/formulas/move_pass.h"

namespace vantorel {

struct Gen2Factors {
    TypePair Attacker;  // generation-2 typing: the magnet species are Electric and Steel
    TypePair Defender;
    Type MoveType;      // "Bite" is Dark and "Karate Chop" Fighting here
    float STAB;
    float ItemBoost;    // starts at 1 for every move
    float WeatherFactor;
    float TypeEff;
    float BaseGSCPow;   // the move's power times ItemBoost, held as a 32-bit float
    // Under the cartridge's rules the item boosts the base damage instead, and BaseGSCPow is
    // the move's power alone.
    bool BoostsBaseDamage;
};

Gen2Factors ComputeGen2Factors(const BattleContext& battle, const MoveContext& move);

// The move's generation-2 type: "Bite" is Dark and "Karate Chop" Fighting, others keep the
// catalogue's.
Type Gen2MoveType(std::string_view skill, Type catalogueType);

}  // namespace vantorel
