// SPDX-License-Identifier: MIT
#include "engine/calculation_run.h"

#include <array>
#include <limits>

#include "engine/battle_setup.h"
#include "engine/move_pass.h"

namespace vantorel {

namespace {

// One move's twelve numbers in the order of kDamageFields.
using MoveDamage = std::array<Damage, 12>;

MoveDamage RunMove(const BattleContext& battle, std::string_view skill) {
    const MoveContext move = MakeMoveContext(battle, skill);
    const PassDamage gen1 = Generation1Pass(battle, move);
    const PassDamage gen2 = Generation2Pass(battle, move);
    MoveDamage damage{};
    for (std::size_t i = 0; i < 6; ++i) {
        damage[i] = gen1[i];
        damage[6 + i] = gen2[i];
    }
    return damage;
}

bool FitsResults(const MoveDamage& damage) {
    for (Damage d : damage) {
        if (d < std::numeric_limits<std::int32_t>::min() ||
            d > std::numeric_limits<std::int32_t>::max())
            return false;
    }
    return true;
}

void Store(const MoveDamage& damage, std::size_t firstField, DamageResults& results) {
    for (std::size_t i = 0; i < damage.size(); ++i)
        results.*kDamageFields[firstField + i].Member = static_cast<std::int32_t>(damage[i]);
}

}  // namespace

std::optional<std::string> CalculateDamage(const BattleInputs& inputs, DamageResults& results) {
    if (const std::optional<Refusal> refusal = RunCalculation(inputs, results))
        return RefusalMessage(*refusal);
    return std::nullopt;
}

std::optional<Refusal> RunCalculation(const BattleInputs& inputs, DamageResults& results) {
    BattleSetup setup;
    if (std::optional<Refusal> refusal = CheckBattleSetup(inputs, setup)) return refusal;

    const BattleContext battle = MakeBattleContext(setup);
    const MoveDamage first = RunMove(battle, setup.Skill);
    const bool hasSecond = !setup.Skill2.empty();
    const MoveDamage second = hasSecond ? RunMove(battle, setup.Skill2) : MoveDamage{};

    // Every number is known before anything is written, so a refusal changes nothing.
    if (!FitsResults(first) || !FitsResults(second))
        return Refusal{RefusalReason::DamageTooLarge, std::nullopt};

    Store(first, 0, results);
    if (hasSecond) Store(second, 12, results);
    results.EnemyHP = setup.EnemyHP;
    results.AttackPokemon.assign(setup.AttackPokemon);
    results.DefendPokemon.assign(setup.DefendPokemon);
    results.Skill.assign(setup.Skill);
    results.Skill2.assign(setup.Skill2);
    return std::nullopt;
}

}  // namespace vantorel
