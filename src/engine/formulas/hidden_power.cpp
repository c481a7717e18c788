// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>

#include "vantorel/set.h"

namespace vantorel {
namespace {

// Derives Hidden Power's type and power from a set's DVs, and finds DVs for a wanted type. The
// order matters: the row of four is Attack mod 4, the column Defense mod 4.
constexpr std::array<std::string_view, 16> kHiddenPowerTypes = {
    "Fighting", "Flying", "Poison", "Ground", "Rock",     "Bug",     "Ghost", "Steel",
    "Fire",     "Water",  "Grass",  "Electric", "Psychic", "Ice",   "Dragon", "Dark",
};

}  // namespace

// Attack 15 and Defense 13 give 4 x 3 + 1 = 13, "Ice".
std::string_view HiddenPowerType(const SetDVs& dvs) {
    return kHiddenPowerTypes[4 * (dvs.Attack % 4) + dvs.Defense % 4];
}

// Ranges from 31 to 70: with all four DVs at 15, (75 + 3) / 2 + 31 = 70.
std::int32_t HiddenPowerBasePower(const SetDVs& dvs) {
    const auto high = [](std::uint8_t dv) { return dv >= 8 ? 1 : 0; };
    const int x =
        8 * high(dvs.Attack) + 4 * high(dvs.Defense) + 2 * high(dvs.Speed) + high(dvs.Special);
    return (5 * x + dvs.Special % 4) / 2 + 31;
}

std::optional<AttackDefenseDVs> BestDVsForHiddenPower(std::string_view typeName) {
    for (std::size_t index = 0; index < kHiddenPowerTypes.size(); ++index) {
        if (kHiddenPowerTypes[index] != typeName) continue;
        // The highest DV with the wanted remainder mod 4 is 12 plus that remainder.
        return AttackDefenseDVs{static_cast<std::uint8_t>(12 + index / 4),
                                static_cast<std::uint8_t>(12 + index % 4)};
    }
    // A name outside the table, such as "Normal", has no answer.
    return std::nullopt;
}

}  // namespace vantorel
