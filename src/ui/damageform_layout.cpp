#include "ui/damageform_layout.h"

#include <array>

namespace vantorel::ui {

namespace {

using enum GridFill;
using R = DamageResults;

constexpr int kHeight = 255;
constexpr int kNumberWidth = 1335;

constexpr GridLabel Fixed(int index, std::string_view caption, int left, int top, int width) {
    return {index, Caption, caption, nullptr, false, {left, top, width, kHeight}};
}
constexpr GridLabel Move(int index, GridFill skill, int top) {
    return {index, skill, {}, nullptr, false, {960, top, 1095, kHeight}};
}
constexpr GridLabel Number(int index, std::int32_t R::*damage, int left, int top) {
    return {index, Damage, {}, damage, false, {left, top, kNumberWidth, kHeight}};
}
constexpr GridLabel Number2(int index, std::int32_t R::*damage, int left, int top) {
    return {index, Damage, {}, damage, true, {left, top, kNumberWidth, kHeight}};
}

// clang-format off
constexpr std::array<GridLabel, kDamageLabelCount> kGrid = {
    Fixed(0,  "RBY Damage",    2280, 120, 1095),
    Fixed(16, "RBY CH Damage", 3840, 120, kNumberWidth),
    Fixed(23, "GSC Damage",    5400, 120, 1095),
    Fixed(30, "GSC CH Damage", 6960, 120, kNumberWidth),

    Fixed(1, "Minimum", 120, 600, 735),
    Move(3, Skill, 600),
    Number(11, &R::RBYMinDamage,    2280, 600),
    Number(18, &R::RBYCHMinDamage,  3840, 600),
    Number(25, &R::GSCMinDamage,    5400, 600),
    Number(32, &R::GSCCHMinDamage,  6960, 600),

    Move(2, Skill2, 960),
    Number2(10, &R::RBYMinDamage2,   2280, 960),
    Number2(17, &R::RBYCHMinDamage2, 3840, 960),
    Number2(24, &R::GSCMinDamage2,   5400, 960),
    Number2(31, &R::GSCCHMinDamage2, 6960, 960),

    Fixed(4, "Average", 120, 1440, 735),
    Move(5, Skill, 1440),
    Number(12, &R::RBYAvgDamage,    2280, 1440),
    Number(19, &R::RBYCHAvgDamage,  3840, 1440),
    Number(26, &R::GSCAvgDamage,    5400, 1440),
    Number(33, &R::GSCCHAvgDamage,  6960, 1440),

    Move(6, Skill2, 1800),
    Number2(13, &R::RBYAvgDamage2,   2280, 1800),
    Number2(20, &R::RBYCHAvgDamage2, 3840, 1800),
    Number2(27, &R::GSCAvgDamage2,   5400, 1800),
    Number2(34, &R::GSCCHAvgDamage2, 6960, 1800),

    Fixed(7, "Maximum", 120, 2280, 735),
    Move(8, Skill, 2280),
    Number(14, &R::RBYMaxDamage,    2280, 2280),
    Number(21, &R::RBYCHMaxDamage,  3840, 2280),
    Number(28, &R::GSCMaxDamage,    5400, 2280),
    Number(35, &R::GSCCHMaxDamage,  6960, 2280),

    Move(9, Skill2, 2640),
    Number2(15, &R::RBYMaxDamage2,   2280, 2640),
    Number2(22, &R::RBYCHMaxDamage2, 3840, 2640),
    Number2(29, &R::GSCMaxDamage2,   5400, 2640),
    Number2(36, &R::GSCCHMaxDamage2, 6960, 2640),
};
// clang-format on

}  // namespace

std::span<const GridLabel> DamageformGrid() {
    return kGrid;
}

}  // namespace vantorel::ui
