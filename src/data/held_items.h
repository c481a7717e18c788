// SPDX-License-Identifier: MIT
#pragma once
// The attacker's held items that the window offers, in list order, and what each does in
// generation 2.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/type.h"

namespace vantorel {

inline constexpr std::size_t kHeldItemCount = 21;

enum class HeldItem : std::uint8_t {
    None, BlackBelt, BlackGlasses, Charcoal, DragonFang, HardStone, LightBall, Magnet,
    MetalCoat, MiracleSeed, MysticWater, NevermeltIce, PinkBow, PoisonBarb, PolkadotBow,
    SharpBeak, SilverPowder, SoftSand, SpellTag, ThickClub, TwistedSpoon,
};

const std::array<std::string_view, kHeldItemCount>& HeldItemList();

// Exact match; nullopt for any other text.
std::optional<HeldItem> FindHeldItem(std::string_view name);

std::string_view HeldItemName(HeldItem item);

// The generation-2 move type that the item boosts by 1.1; Type::None when it boosts none.
Type ItemBoostedType(HeldItem item);

}  // namespace vantorel
