// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>

#include "data/base_speed.h"
#include "data/base_stats.h"
#include "vantorel/set.h"

namespace vantorel {
namespace {

// ceil(sqrt(StatExp)) without floating point: the cartridge counts up until the square
// reaches the experience.
std::int32_t CeilSquareRoot(std::int32_t value) {
    // Stops at the first root whose square is not below value: 0 gives 0, 100 gives 10 and 101
    // gives 11.
    std::int32_t root = 0;
    while (root * root < value) ++root;
    return root;
}

// C++ division truncates toward zero, so an inexact negative quotient is lowered by one: -150 /
// 100 gives -1, then -2. The sign test relies on a positive denominator.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// Base 100, DV 15, StatExp 10000 and Level 50 give a bonus of 25, then (115 * 2 + 25) * 50 / 100 =
// 127. Level is not clamped.
std::int32_t ScaledStat(std::int32_t Base, std::int32_t DV, std::int32_t StatExp,
                        std::int32_t Level) {
    Base = std::clamp(Base, 0, 255);
    DV = std::clamp(DV, 0, kMaxDV);
    StatExp = std::clamp(StatExp, 0, kMaxStatExperience);
    // Experience above 65025 has the root 256, a quarter of which would be 64; capping before the
    // division keeps the bonus at 63 or less.
    const std::int32_t bonus = std::min(255, CeilSquareRoot(StatExp)) / 4;
    return static_cast<std::int32_t>(FloorDivide(std::int64_t{(Base + DV) * 2 + bonus} * Level, 100));
}

}  // namespace

std::int32_t CartridgeStat(std::int32_t Base, std::int32_t DV, std::int32_t StatExp,
                           std::int32_t Level) {
    return ScaledStat(Base, DV, StatExp, Level) + 5;
}

std::int32_t CartridgeHP(std::int32_t Base, std::int32_t DV, std::int32_t StatExp,
                         std::int32_t Level) {
    return ScaledStat(Base, DV, StatExp, Level) + Level + 10;
}

// Takes the lowest bit of each DV, so the result stays within 0 to 15. Attack 15, Defense 14,
// Speed 13 and Special 12 give 8 + 0 + 2 + 0 = 10.
std::uint8_t HPDV(const SetDVs& dvs) {
    return static_cast<std::uint8_t>(8 * (dvs.Attack % 2) + 4 * (dvs.Defense % 2) +
                                     2 * (dvs.Speed % 2) + dvs.Special % 2);
}

SetStats StatsOf(const Set& set) {
    const auto base = [&set](StatColumn column) { return std::int32_t{BaseStat(set.Species, column)}; };
    const SetDVs& dv = set.DVs;
    const SetStatExperience& exp = set.StatExperience;
    const std::int32_t level = set.Level;
    // One Special DV and one Special experience feed all three special stats, which differ only in
    // their base.
    return SetStats{
        .HP = CartridgeHP(base(StatColumn::HP), HPDV(dv), exp.HP, level),
        .Attack = CartridgeStat(base(StatColumn::Attack), dv.Attack, exp.Attack, level),
        .Defense = CartridgeStat(base(StatColumn::Defense), dv.Defense, exp.Defense, level),
        .Speed = CartridgeStat(BaseSpeed(set.Species), dv.Speed, exp.Speed, level),
        .SpecialAttack =
            CartridgeStat(base(StatColumn::SpecialAttack), dv.Special, exp.Special, level),
        .SpecialDefense =
            CartridgeStat(base(StatColumn::SpecialDefense), dv.Special, exp.Special, level),
        .Special = CartridgeStat(base(StatColumn::Special), dv.Special, exp.Special, level),
    };
}

}  // namespace vantorel
