// SPDX-License-Identifier: MIT
#include "data/held_items.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantorel {
namespace {

TEST(HeldItems, ListOrderNamesAndBoostedTypes) {
    struct Row {
        std::string_view Name;
        Type Boosted;
    };
    // The position of a row is the numeric value of its HeldItem, so the order matters as much as
    // the names. With too few rows the rest would hold empty names and fail below; too many would
    // not compile.
    const Row rows[kHeldItemCount] = {
        {"None", Type::None},
        {"Black Belt", Type::Fighting},
        {"Black Glasses", Type::Dark},
        {"Charcoal", Type::Fire},
        {"Dragon Fang", Type::Dragon},
        {"Hard Stone", Type::Rock},
        {"Light Ball", Type::None},
        {"Magnet", Type::Electric},
        {"Metal Coat", Type::Steel},
        {"Miracle Seed", Type::Grass},
        {"Mystic Water", Type::Water},
        {"Nevermelt Ice", Type::Ice},
        {"Pink Bow", Type::Normal},
        {"Poison Barb", Type::Poison},
        {"Polkadot Bow", Type::Normal},
        {"Sharp Beak", Type::Flying},
        {"Silver Powder", Type::Bug},
        {"Soft Sand", Type::Ground},
        {"Spell Tag", Type::Ghost},
        {"Thick Club", Type::None},
        {"Twisted Spoon", Type::Psychic},
    };
    for (std::size_t i = 0; i < kHeldItemCount; ++i) {
        const auto item = static_cast<HeldItem>(i);
        EXPECT_EQ(HeldItemList()[i], rows[i].Name);
        EXPECT_EQ(HeldItemName(item), rows[i].Name);
        EXPECT_EQ(FindHeldItem(rows[i].Name), item) << rows[i].Name;
        // Light Ball and Thick Club give Type::None just as "None" does: they are real items but
        // boost no type.
        EXPECT_EQ(ItemBoostedType(item), rows[i].Boosted) << rows[i].Name;
    }
    // The loop only proves positions. These two checks tie the named enumerators to their texts,
    // so reordering the enumeration alone is noticed.
    EXPECT_EQ(FindHeldItem("Light Ball"), HeldItem::LightBall);
    EXPECT_EQ(FindHeldItem("Thick Club"), HeldItem::ThickClub);
}

TEST(HeldItems, UnknownTextsAndValues) {
    // "None" is an entry of the list, but "none" is not: the look-up accepts neither another case
    // nor another spelling. "Never-Melt Ice" is left to the aliases.
    for (std::string_view name : {"", "none", "Charcoal ", "Blackbelt", "Never-Melt Ice"}) {
        EXPECT_FALSE(FindHeldItem(name).has_value()) << '"' << name << '"';
    }
    // One past the last item: the answer is an empty name and no type, not a read beyond the
    // table.
    EXPECT_EQ(HeldItemName(static_cast<HeldItem>(kHeldItemCount)), "");
    EXPECT_EQ(ItemBoostedType(static_cast<HeldItem>(kHeldItemCount)), Type::None);
}

}  // namespace
}  // namespace vantorel
