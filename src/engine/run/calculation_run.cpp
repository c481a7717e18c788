// SPDX-License-Identifier: MIT
#include "engine/run/calculation_run.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/run/battle_check.h"
#include "engine/formulas/move_pass.h"

namespace vantorel {

namespace {

// One move's four columns before the random factor and at the table's three factors.
struct MoveDamage {
    std::array<Damage, kColumnCount> BeforeRandom;
    std::array<std::array<Damage, kStatisticCount>, kColumnCount> Shown;
    std::int16_t RBYPower;
    float GSCPower;
};

// Flattened: the two passes' small steps inlined into one body let the compiler share the
// battle's loads and tests between them; the calls cost as much as the steps.
[[gnu::flatten]] MoveDamage RunMove(const BattleContext& battle, MoveId skill) {
    const MoveContext move = MakeMoveContext(battle, skill);
    const PassBase gen1 = Generation1Pass(battle, move);
    const PassBase gen2 = Generation2Pass(battle, move);
    const bool keepsOne = battle.Setup->Rules == Rules::Cartridge;
    MoveDamage damage;
    damage.BeforeRandom = {gen1.Normal, gen1.Critical, gen2.Normal, gen2.Critical};
    static_assert(kStatisticFactors.back() == 255);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const Damage before = damage.BeforeRandom[c];
        for (std::size_t s = 0; s + 1 < kStatisticCount; ++s)
            damage.Shown[c][s] =
                ApplyRandom(before, static_cast<std::int16_t>(kStatisticFactors[s]), keepsOne);
        // 255/255 leaves a damage below 2^31 in magnitude as it is (1 included): exact there.
        constexpr Damage kExact = Damage{1} << 31;
        damage.Shown[c].back() =
            before > -kExact && before < kExact ? before : ApplyRandom(before, 255, keepsOne);
    }
    damage.RBYPower = move.BaseRBYPow;
    damage.GSCPower = move.GSCPower;
    return damage;
}

// Every roll lies between those of the factors 217 and 255, so these two decide.
bool FitsResults(const MoveDamage& damage) {
    // A factor of at most 255/255 never takes a roll beyond the damage before it, so when that
    // fits, every roll does.
    bool beforeFits = true;
    for (const Damage d : damage.BeforeRandom)
        beforeFits &= d >= std::numeric_limits<std::int32_t>::min() &&
                      d <= std::numeric_limits<std::int32_t>::max();
    if (beforeFits) [[likely]]
        return true;
    for (const auto& column : damage.Shown) {
        for (const Damage d : column) {
            if (d < std::numeric_limits<std::int32_t>::min() ||
                d > std::numeric_limits<std::int32_t>::max())
                return false;
        }
    }
    return true;
}

void Store(const MoveDamage& damage, Rules rules, MoveResult& move) {
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        ColumnDamage& column = move.Columns[c];
        column.BeforeRandom = damage.BeforeRandom[c];
        column.RandomKeepsOne = rules == Rules::Cartridge;
        for (std::size_t s = 0; s < kStatisticCount; ++s)
            column.Shown[s] = static_cast<std::int32_t>(damage.Shown[c][s]);
    }
}

}  // namespace

std::optional<Refusal> RunCalculation(const BattleInputs& inputs, RunResult& result) {
    Battle battle;
    if (std::optional<Refusal> refusal = CheckBattle(inputs, battle)) return refusal;
    return RunBattle(battle, result, &inputs);
}

std::optional<Refusal> Calculate(const Battle& battle, RunResult& result) {
    if (std::optional<Refusal> refusal = CheckRanges(battle)) return refusal;
    return RunBattle(battle, result);
}

std::optional<Refusal> RunBattle(const Battle& setup, RunResult& result,
                                 const BattleInputs* texts) {
    const BattleContext battle = MakeBattleContext(setup);
    const MoveDamage first = RunMove(battle, setup.Move);
    const bool hasSecond = setup.SecondMove.has_value();
    MoveDamage second;
    if (hasSecond) second = RunMove(battle, *setup.SecondMove);

    // Every number is known before anything is written, so a refusal changes nothing.
    if (!FitsResults(first) || (hasSecond && !FitsResults(second)))
        return Refusal{RefusalReason::DamageTooLarge, std::nullopt};

    result.battle_ = setup;
    if (texts != nullptr) [[unlikely]] {
        if (setup.Attacker.Species == kUnlistedSpecies ||
            setup.Defender.Species == kUnlistedSpecies || setup.Move == kUnlistedMove ||
            setup.SecondMove == kUnlistedMove)
            result.unlisted_ = {std::string((*texts)[Field::AttackPokemon]),
                                std::string((*texts)[Field::DefendPokemon]),
                                std::string((*texts)[Field::Skill]),
                                std::string((*texts)[Field::Skill2])};
    }
    result.moveCount_ = hasSecond ? 2 : 1;
    Store(first, setup.Rules, result.moves_[0]);
    result.basis_[0] = {first.RBYPower, first.GSCPower};
    if (hasSecond) {
        Store(second, setup.Rules, result.moves_[1]);
        result.basis_[1] = {second.RBYPower, second.GSCPower};
    }
    result.details_.reset();
    return std::nullopt;
}

}  // namespace vantorel
