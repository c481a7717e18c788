// SPDX-License-Identifier: MIT
#pragma once
// A valid set of control texts to vary in tests: Mewtwo against Chansey, both at their
// level-100 maximum stats, with Psychic.

#include <optional>
#include <string>

#include "engine/run/battle_inputs.h"
#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "engine/formulas/move_pass.h"

namespace vantorel::testing {

inline BattleInputs MewtwoAgainstChansey() {
    BattleInputs in;
    in[Field::AttackPokemon] = "Mewtwo";
    in[Field::DefendPokemon] = "Chansey";
    in[Field::Skill] = "Psychic";
    in[Field::Level] = "100";
    in[Field::HP] = "415";
    in[Field::Attack] = "318";
    in[Field::SpecialAttack] = "406";
    in[Field::SpecialRBY] = "406";
    in[Field::EnemyHP] = "703";
    in[Field::Defense] = "108";
    in[Field::SpecialDefense] = "308";
    in[Field::EnemySpecialRBY] = "308";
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
