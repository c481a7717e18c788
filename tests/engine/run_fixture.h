// SPDX-License-Identifier: MIT
#pragma once
// A valid set of control texts to vary in tests: Mewtwo against Chansey, both at their
// level-100 maximum stats, with Psychic.

#include <optional>
#include <string>

#include "engine/battle_inputs.h"
#include "engine/battle_check.h"
#include "engine/calculation_run.h"
#include "engine/move_pass.h"

namespace vantorel::testing {

inline BattleInputs MewtwoAgainstChansey() {
    BattleInputs in;
    in.AttackPokemon = "Mewtwo";
    in.DefendPokemon = "Chansey";
    in.Skill = "Psychic";
    in.Level = "100";
    in.HP = "415";
    in.Attack = "318";
    in.SpecialAttack = "406";
    in.SpecialRBY = "406";
    in.EnemyHP = "703";
    in.Defense = "108";
    in.SpecialDefense = "308";
    in.EnemySpecialRBY = "308";
    return in;
}

// The run as the window makes it: the record rewritten from the result, or the refusal's
// message with the record untouched.
inline std::optional<std::string> CalculateRecord(const BattleInputs& inputs,
                                                  DamageResults& record) {
    RunResult result;
    if (const std::optional<Refusal> refusal = RunCalculation(inputs, result))
        return RefusalMessage(*refusal);
    result.WriteRecord(record);
    return std::nullopt;
}

// Reads the inputs (which must be valid) and keeps what the passes need alive together.
struct Prepared {
    explicit Prepared(const BattleInputs& inputs) {
        if (const std::optional<Refusal> refusal = CheckBattle(inputs, Setup))
            Message = RefusalMessage(*refusal);
        Battle = MakeBattleContext(Setup);
    }
    MoveContext Move(std::string_view skill) const {
        return MakeMoveContext(Battle, FindMove(skill).value_or(MoveId{0}));
    }

    std::string Message;
    vantorel::Battle Setup;
    BattleContext Battle{};
};

}  // namespace vantorel::testing
