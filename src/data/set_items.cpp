// SPDX-License-Identifier: MIT
#include "data/set_items.h"

namespace vantorel {
namespace {

// clang-format off
constexpr std::array<std::string_view, kSetItemCount> kSetItems = {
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

}  // namespace

const std::array<std::string_view, kSetItemCount>& SetItemNames() {
    return kSetItems;
}

}  // namespace vantorel
