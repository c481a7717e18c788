// SPDX-License-Identifier: MIT
#pragma once
// The held items a set may name: the attacker's list entries (except "None"), then the items
// that change something on the defending side ("Leftovers", "Metal Powder"), then the other
// items that players give in these generations, which change no damage here.

#include <array>
#include <cstddef>
#include <string_view>

namespace vantorel {

inline constexpr std::size_t kSetItemCount = 48;

// clang-format off
inline constexpr std::array<std::string_view, kSetItemCount> kSetItems = {
    // the attacker's list, without "None"
    "Black Belt", "Black Glasses", "Charcoal", "Dragon Fang", "Hard Stone", "Light Ball",
    "Magnet", "Metal Coat", "Miracle Seed", "Mystic Water", "Nevermelt Ice", "Pink Bow",
    "Poison Barb", "Polkadot Bow", "Sharp Beak", "Silver Powder", "Soft Sand", "Spell Tag",
    "Thick Club", "Twisted Spoon",
    // what a defender's item may change
    "Leftovers", "Metal Powder",
    // the rest
    "Amulet Coin", "Berry", "Berry Juice", "Berserk Gene", "Bitter Berry", "Bright Powder",
    "Burnt Berry", "Cleanse Tag", "Dragon Scale", "Everstone", "Exp. Share", "Focus Band",
    "Gold Berry", "Ice Berry", "King's Rock", "Lucky Egg", "Lucky Punch", "Mint Berry",
    "Miracle Berry", "Mystery Berry", "PRZ Cure Berry", "PSN Cure Berry", "Quick Claw",
    "Scope Lens", "Smoke Ball", "Stick",
};
// clang-format on

const std::array<std::string_view, kSetItemCount>& SetItemNames();

}  // namespace vantorel
