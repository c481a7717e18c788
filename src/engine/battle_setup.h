// SPDX-License-Identifier: MIT
#pragma once
// BattleSetup: every input of one calculation, read and checked from the window's texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/battle_inputs.h"
#include "vantorel/between_uses.h"
#include "vantorel/game_mode.h"
#include "vantorel/refusal.h"
#include "vantorel/rules.h"

namespace vantorel {

struct BattleSetup {
    std::string_view AttackPokemon;
    std::string_view DefendPokemon;
    std::string_view Skill;
    std::string_view Skill2;  // empty: no second move
    std::int16_t Level = 0;   // within -16384 ... 16383, as the formulas double it
    std::int16_t HP = 0;
    std::int16_t CurrentHP = 0;
    std::int16_t Attack = 0;
    std::int16_t SpecialAttack = 0;
    std::int16_t SpecialRBY = 0;
    std::int16_t EnemyHP = 0;  // never 0
    std::int16_t Defense = 0;
    std::int16_t SpecialDefense = 0;
    std::int16_t EnemySpecialRBY = 0;
    int AttackStage = 0;  // -6 ... 6
    int SpecialAttackStage = 0;
    int DefenseStage = 0;
    int SpecialDefenseStage = 0;
    std::int16_t Repeat = 1;     // 1 ... 5
    std::int16_t Magnitude = 4;  // 4 ... 10
    std::int16_t Turn = 1;       // 1 ... 3
    std::int16_t Happiness = 0;
    double RageBuilds = 0;       // 1 + RageBuilds rounds into 16 bits
    bool Burned = false;
    bool DittoMetalPowder = false;
    bool Reflect = false;
    bool LightScreen = false;
    bool BadgeEffect = false;
    std::int16_t DefCurl = 0;
    std::string_view Item;
    std::string_view Weather;
    GameMode Mode = GameMode::CartGame;
    vantorel::Rules Rules = vantorel::Rules::Classic;
    std::string_view DefenderItem;  // only the details read it: Leftovers, Bright Powder
    BetweenUses Turns;              // only the details read it
};

// Reads and validates the inputs in the run's order. Answers the first failing check, or
// nullopt with `setup` filled (its views point into `inputs`).
std::optional<Refusal> CheckBattleSetup(const BattleInputs& inputs, BattleSetup& setup);

// "Please enter a number from A to B for X."
std::string RangeMessage(long long low, long long high, std::string_view what);

}  // namespace vantorel
