// SPDX-License-Identifier: MIT
#include "data/held_items.h"

#include "data/name_index.h"

namespace vantorel {
namespace {

// Keeps one row per held item and answers lookups by name and by enumerator. Row order is the key:
// the numeric value of a HeldItem is its row, its slot in the name list and the position the name
// index reports, so the functions turn one into another with a cast. Compile-time assertions hold
// the table and the index to that order. Values past the last enumerator get an empty name or
// Type::None.
struct HeldItemRow {
    HeldItem Item;
    std::string_view Name;
    Type Boosted;  // None: the item boosts no move type
};

// Light Ball and Thick Club double a stat of particular species instead of boosting a type.
constexpr std::array<HeldItemRow, kHeldItemCount> kHeldItems = [] {
    using enum Type;
    // clang-format off
    return std::array<HeldItemRow, kHeldItemCount>{{
        {HeldItem::None,          "None",          None},
        {HeldItem::BlackBelt,     "Black Belt",    Fighting},
        {HeldItem::BlackGlasses,  "Black Glasses", Dark},
        {HeldItem::Charcoal,      "Charcoal",      Fire},
        {HeldItem::DragonFang,    "Dragon Fang",   Dragon},
        {HeldItem::HardStone,     "Hard Stone",    Rock},
        {HeldItem::LightBall,     "Light Ball",    None},
        {HeldItem::Magnet,        "Magnet",        Electric},
        {HeldItem::MetalCoat,     "Metal Coat",    Steel},
        {HeldItem::MiracleSeed,   "Miracle Seed",  Grass},
        {HeldItem::MysticWater,   "Mystic Water",  Water},
        {HeldItem::NevermeltIce,  "Nevermelt Ice", Ice},
        {HeldItem::PinkBow,       "Pink Bow",      Normal},
        {HeldItem::PoisonBarb,    "Poison Barb",   Poison},
        {HeldItem::PolkadotBow,   "Polkadot Bow",  Normal},
        {HeldItem::SharpBeak,     "Sharp Beak",    Flying},
        {HeldItem::SilverPowder,  "Silver Powder", Bug},
        {HeldItem::SoftSand,      "Soft Sand",     Ground},
        {HeldItem::SpellTag,      "Spell Tag",     Ghost},
        {HeldItem::ThickClub,     "Thick Club",    None},
        {HeldItem::TwistedSpoon,  "Twisted Spoon", Psychic},
    }};
    // clang-format on
}();

constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kHeldItemCount; ++i) {
        // A row left out is caught as well: the array's tail is then zero-filled, so slot 20 would
        // hold None, whose value is 0, instead of TwistedSpoon.
        if (static_cast<std::size_t>(kHeldItems[i].Item) != i) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration());

constexpr std::array<std::string_view, kHeldItemCount> kHeldItemNames = [] {
    std::array<std::string_view, kHeldItemCount> names{};
    for (std::size_t i = 0; i < kHeldItemCount; ++i) names[i] = kHeldItems[i].Name;
    return names;
}();
constexpr NameIndex kHeldItemIndex(kHeldItemNames);
static_assert(kHeldItemIndex.FindsEachAtItsPosition(kHeldItemNames));

constexpr bool IsHeldItem(HeldItem item) {
    return static_cast<std::size_t>(item) < kHeldItemCount;
}

}  // namespace

const std::array<std::string_view, kHeldItemCount>& HeldItemList() {
    return kHeldItemNames;
}

std::optional<HeldItem> FindHeldItem(std::string_view name) {
    const auto position = kHeldItemIndex.Find(name);
    // Position 0 is a real match, the text "None", and returns HeldItem::None, which stays
    // distinct from a failed search.
    if (!position) return std::nullopt;
    return static_cast<HeldItem>(*position);
}

std::string_view HeldItemName(HeldItem item) {
    return IsHeldItem(item) ? kHeldItemNames[static_cast<std::size_t>(item)] : std::string_view{};
}

Type ItemBoostedType(HeldItem item) {
    // Type::None has two sources here: a value of 21 or more, and an item such as Light Ball whose
    // row boosts no type.
    return IsHeldItem(item) ? kHeldItems[static_cast<std::size_t>(item)].Boosted : Type::None;
}

}  // namespace vantorel
