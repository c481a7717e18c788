#pragma once
// DamageResults: what one completed calculation answers, read by the results window.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

struct DamageResults {
    std::int32_t RBYMinDamage = 0, RBYAvgDamage = 0, RBYMaxDamage = 0;
    std::int32_t RBYCHMinDamage = 0, RBYCHAvgDamage = 0, RBYCHMaxDamage = 0;
    std::int32_t GSCMinDamage = 0, GSCAvgDamage = 0, GSCMaxDamage = 0;
    std::int32_t GSCCHMinDamage = 0, GSCCHAvgDamage = 0, GSCCHMaxDamage = 0;
    std::int32_t RBYMinDamage2 = 0, RBYAvgDamage2 = 0, RBYMaxDamage2 = 0;
    std::int32_t RBYCHMinDamage2 = 0, RBYCHAvgDamage2 = 0, RBYCHMaxDamage2 = 0;
    std::int32_t GSCMinDamage2 = 0, GSCAvgDamage2 = 0, GSCMaxDamage2 = 0;
    std::int32_t GSCCHMinDamage2 = 0, GSCCHAvgDamage2 = 0, GSCCHMaxDamage2 = 0;
    std::int16_t EnemyHP = 0;
    std::string AttackPokemon;
    std::string DefendPokemon;
    std::string Skill;
    std::string Skill2;

    friend bool operator==(const DamageResults&, const DamageResults&) = default;
};

struct DamageField {
    std::string_view Name;
    std::int32_t DamageResults::*Member;
};

// The 24 damage fields: first move, then second; within a move generation 1, generation 1
// critical, generation 2, generation 2 critical; minimum, average, maximum within each.
extern const std::array<DamageField, 24> kDamageFields;

// The share of the defender's HP, in whole percent: floor(damage x 100 / enemyHP), exact.
// Precondition: enemyHP != 0 (a completed run guarantees it).
std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP);

// "damage, percent%", as the results window shows a cell: "19, 12%".
std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP);

}  // namespace vantorel
