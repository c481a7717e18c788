// SPDX-License-Identifier: MIT
#include "engine/formulas/generation2_factors.h"

#include "data/type_chart.h"

namespace vantorel {

// Settles a move's generation-2 type first, because the same-type bonus, the item boost, the
// weather factor and the type chart all read that type rather than the catalogue's.
Type Gen2MoveType(std::string_view skill, Type catalogueType) {
    if (skill == "Bite") return Type::Dark;
    if (skill == "Karate Chop") return Type::Fighting;
    return catalogueType;
}

Gen2Factors ComputeGen2Factors(const BattleContext& battle, const MoveContext& move) {
    Gen2Factors f{};
    f.Attacker = battle.Gen2Attacker;
    f.Defender = battle.Gen2Defender;
    f.MoveType = Gen2MoveType(move.Skill, move.MoveType);
    f.STAB = GetsSTAB(f.MoveType, f.Attacker) ? 1.5f : 1.0f;
    const Type boosted = battle.ItemBoostedType;
    // The test against None keeps a move of type None from matching an attacker without a boosting
    // item.
    f.ItemBoost = boosted != Type::None && boosted == f.MoveType ? 1.1f : 1.0f;
    const bool cartridge = battle.Setup->Rules == Rules::Cartridge;
    f.WeatherFactor = cartridge
                          ? CartridgeWeatherFactor(battle.CurrentWeather, f.MoveType, move.Skill)
                          : WeatherFactor(battle.CurrentWeather, f.MoveType);
    f.TypeEff = GSCTypeEff(f.MoveType, f.Defender.First, f.Defender.Second);
    // Multiplied in double, then rounded once to float: power 80 gives about 88.000002, which
    // rounds to exactly 88.
    f.BaseGSCPow =
        static_cast<float>(static_cast<double>(move.GSCPower) * static_cast<double>(f.ItemBoost));
    if (cartridge && f.ItemBoost != 1.0f) [[unlikely]] {
        f.BoostsBaseDamage = true;
        f.BaseGSCPow = move.GSCPower;
    }
    return f;
}

}  // namespace vantorel
