// SPDX-License-Identifier: MIT
#include "engine/calculation_run.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/move_pass.h"

namespace vantorel {

namespace {

// One move's four columns before the random factor and at the table's three factors.
struct MoveDamage {
    std::array<Damage, kColumnCount> BeforeRandom;
    std::array<std::array<Damage, kStatisticCount>, kColumnCount> Shown;
    std::int16_t RBYPower;
    float GSCPower;
};

MoveDamage RunMove(const BattleContext& battle, std::string_view skill) {
    const MoveContext move = MakeMoveContext(battle, skill);
    const PassBase gen1 = Generation1Pass(battle, move);
    const PassBase gen2 = Generation2Pass(battle, move);
    MoveDamage damage;
    damage.BeforeRandom = {gen1.Normal, gen1.Critical, gen2.Normal, gen2.Critical};
    for (std::size_t c = 0; c < kColumnCount; ++c)
        for (std::size_t s = 0; s < kStatisticCount; ++s)
            damage.Shown[c][s] = ApplyRandom(damage.BeforeRandom[c],
                                             static_cast<std::int16_t>(kStatisticFactors[s]));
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

template <typename Word>
Word LoadWord(const char* at) {
    Word word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Names are short: from 4 to 16 bytes two overlapping loads compare them without a call.
bool SameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n >= 8 && n <= 16)
        return LoadWord<std::uint64_t>(a.data()) == LoadWord<std::uint64_t>(b.data()) &&
               LoadWord<std::uint64_t>(a.data() + n - 8) ==
                   LoadWord<std::uint64_t>(b.data() + n - 8);
    if (n >= 4 && n < 8)
        return LoadWord<std::uint32_t>(a.data()) == LoadWord<std::uint32_t>(b.data()) &&
               LoadWord<std::uint32_t>(a.data() + n - 4) ==
                   LoadWord<std::uint32_t>(b.data() + n - 4);
    return a == b;
}

// A name kept from the last run is usually the same again, and comparing is cheaper than
// the general assignment.
void AssignName(std::string& name, std::string_view text) {
    if (!SameName(name, text)) name.assign(text);
}

void Store(const MoveDamage& damage, std::string_view skill, MoveResult& move) {
    AssignName(move.Name, skill);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        ColumnDamage& column = move.Columns[c];
        column.BeforeRandom = damage.BeforeRandom[c];
        for (std::size_t s = 0; s < kStatisticCount; ++s)
            column.Shown[s] = static_cast<std::int32_t>(damage.Shown[c][s]);
    }
}

}  // namespace

std::optional<Refusal> RunCalculation(const BattleInputs& inputs, RunResult& result) {
    BattleSetup setup;
    if (std::optional<Refusal> refusal = CheckBattleSetup(inputs, setup)) return refusal;
    return RunSetup(setup, result);
}

std::optional<Refusal> RunSetup(const BattleSetup& setup, RunResult& result) {
    const BattleContext battle = MakeBattleContext(setup);
    const MoveDamage first = RunMove(battle, setup.Skill);
    const bool hasSecond = !setup.Skill2.empty();
    MoveDamage second;
    if (hasSecond) second = RunMove(battle, setup.Skill2);

    // Every number is known before anything is written, so a refusal changes nothing.
    if (!FitsResults(first) || (hasSecond && !FitsResults(second)))
        return Refusal{RefusalReason::DamageTooLarge, std::nullopt};

    AssignName(result.attackPokemon_, setup.AttackPokemon);
    AssignName(result.defendPokemon_, setup.DefendPokemon);
    result.enemyHP_ = setup.EnemyHP;
    result.rules_ = setup.Rules;
    result.defenderItem_.assign(setup.DefenderItem == "None" ? std::string_view() : setup.DefenderItem);
    const auto ids = [](TypePair types) {
        return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(types.First),
                                           static_cast<std::uint8_t>(types.Second)};
    };
    result.turns_ = {setup.Turns, ids(battle.Defender), ids(battle.Gen2Defender),
                     static_cast<std::uint8_t>(FindWeather(setup.Weather).value_or(Weather::None))};
    result.moveCount_ = hasSecond ? 2 : 1;
    Store(first, setup.Skill, result.moves_[0]);
    result.basis_[0] = {first.RBYPower, first.GSCPower};
    if (hasSecond) {
        Store(second, setup.Skill2, result.moves_[1]);
        result.basis_[1] = {second.RBYPower, second.GSCPower};
    }
    result.details_.reset();
    return std::nullopt;
}

}  // namespace vantorel
