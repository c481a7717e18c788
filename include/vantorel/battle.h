// SPDX-License-Identifier: MIT
#pragma once
// One calculation's inputs as typed values: two sides, the one or two moves, the battle
// conditions, the games and the rules. The form's texts are checked into it once (Form::
// Calculate, with the window's messages), or a caller builds it from typed values and runs it
// with Calculate below, which checks its ranges with the same messages. RunResult keeps the
// battle it was counted from, so every text can say what was counted.
//
// Adding an input: one entry in the field table (fields.h), one member here, read from its
// text in engine/battle_check.cpp, and its use in the run.

#include <cstdint>
#include <optional>

#include "vantorel/between_uses.h"
#include "vantorel/game_mode.h"
#include "vantorel/ids.h"
#include "vantorel/refusal.h"
#include "vantorel/rules.h"

namespace vantorel {

struct Set;
class RunResult;

// One side. The attacker's stats are Attack, Special Attack and Special; the defender's
// Defense, Special Defense and Special.
struct BattleSide {
    SpeciesId Species{0};
    // The attacker's: -16384 ... 16383 (the formulas double it). The defender's is read only by
    // the texts: 1 ... 100 as its box gives it, 0 when the box gives no such level.
    std::int16_t Level = 0;
    std::int16_t HP = 0;          // the defender's never 0
    std::int16_t CurrentHP = 0;   // the attacker's (Flail, Reversal)
    std::int16_t Physical = 0;    // Attack or Defense
    std::int16_t Special = 0;     // Special Attack or Special Defense
    std::int16_t SpecialRBY = 0;  // Special - RBY
    int PhysicalStage = 0;        // -6 ... 6
    int SpecialStage = 0;
    ItemId Item = kNoItem;  // the attacker's from its list; the defender's any item
    // The set the side's boxes came from, if any; a result keeps it alive (RunResult::Battle).
    const vantorel::Set* Set = nullptr;
};

struct BattleConditions {
    std::int16_t Repeat = 1;     // 1 ... 5
    std::int16_t Magnitude = 4;  // 4 ... 10
    std::int16_t Turn = 1;       // 1 ... 3
    std::int16_t Happiness = 0;
    double RageBuilds = 0;  // 1 + RageBuilds rounds into 16 bits
    bool Burned = false;
    bool DittoMetalPowder = false;  // the defender's species is not checked
    bool Reflect = false;
    bool LightScreen = false;
    bool BadgeEffect = false;
    bool DefenseCurl = false;
    vantorel::Weather Weather = vantorel::Weather::None;
    // What acts on the defender between uses; only the knock-out chances read it.
    BetweenUses Turns;
};

struct Battle {
    BattleSide Attacker;
    BattleSide Defender;
    MoveId Move{0};
    std::optional<MoveId> SecondMove;
    BattleConditions Conditions;
    GameMode Mode = GameMode::CartGame;
    vantorel::Rules Rules = vantorel::Rules::Classic;
};

// Checks the ranges of a battle built from typed values, as the form's texts are checked
// (the same refusals, naming the same fields), then runs it into `result`. On a refusal
// `result` is left as it was.
std::optional<Refusal> Calculate(const Battle& battle, RunResult& result);

}  // namespace vantorel
