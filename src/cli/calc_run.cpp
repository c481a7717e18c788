/*
 * Runs one request on a copy of its inputs: maximum stats are written over the copy where asked,
 * then damage is calculated from it, so the request itself stays as it was. A message from either
 * fill ends the run before the calculation. The flags, message and results are reset first because
 * the caller may pass an outcome used before.
 */
#include "cli/calc_run.h"

#include "engine/calculation_run.h"

namespace vantorel::cli {

void RunRequest(const CalcRequest& request, CalcOutcome& outcome) {
    outcome.Message.reset();
    outcome.MaxStatsFilled = false;
    outcome.AttackerFilled = false;
    outcome.DefenderFilled = false;
    outcome.Results = DamageResults{};

    BattleInputs inputs = request.Inputs();
    const MaxStatSides sides = request.FillMaxStats();
    if (sides == MaxStatSides::Attacker || sides == MaxStatSides::Both) {
        MaxStatOutcome filled = MaxStat(Side::Attacker, inputs.AttackPokemon, inputs.Level);
        if (filled.Message) {
            outcome.Message = std::move(filled.Message);
            return;
        }
        outcome.AttackerFill = std::move(filled.Fill);
        outcome.AttackerFilled = true;
        const MaxStatFill& fill = outcome.AttackerFill;
        inputs.Level = fill.LevelText;
        inputs.HP = fill.StatTexts[0];
        inputs.Attack = fill.StatTexts[1];
        inputs.SpecialAttack = fill.StatTexts[2];
        inputs.SpecialRBY = fill.StatTexts[3];
    }
    if (sides == MaxStatSides::Defender || sides == MaxStatSides::Both) {
        MaxStatOutcome filled = MaxStat(Side::Defender, inputs.DefendPokemon, request.EnemyLevel());
        if (filled.Message) {
            outcome.Message = std::move(filled.Message);
            // The attacker's texts stay in AttackerFill, so readers must go by the flags.
            outcome.AttackerFilled = false;
            return;
        }
        outcome.DefenderFill = std::move(filled.Fill);
        outcome.DefenderFilled = true;
        const MaxStatFill& fill = outcome.DefenderFill;
        inputs.EnemyHP = fill.StatTexts[0];
        inputs.Defense = fill.StatTexts[1];
        inputs.SpecialDefense = fill.StatTexts[2];
        inputs.EnemySpecialRBY = fill.StatTexts[3];
    }
    // Reached only when no fill was refused; it stays true even if the calculation then returns a
    // message.
    outcome.MaxStatsFilled = sides != MaxStatSides::None;
    outcome.Message = CalculateDamage(inputs, outcome.Results);
}

}  // namespace vantorel::cli
