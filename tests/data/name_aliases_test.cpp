// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "data/moves.h"
#include "data/name_aliases.h"
#include "data/set_items.h"
#include "data/species.h"

namespace vantorel {
namespace {

// Checks the alias list and ResolveName, which turns a name as typed into the spelling the data
// lists use, or into nothing when none fits. This helper asks the list that belongs to the given
// kind, and the first test uses it to hold each alias to two rules: its target is a listed name,
// and the alias itself is not. The second test sends fixed inputs of the three kinds through
// ResolveName.
bool IsListName(NameKind kind, std::string_view name) {
    switch (kind) {
        case NameKind::Species: return FindSpecies(name).has_value();
        case NameKind::Move: return FindMove(name).has_value();
        case NameKind::Item: break;
    }
    // Bound once so that begin and end come from the same container.
    const auto& items = SetItemNames();
    return std::find(items.begin(), items.end(), name) != items.end();
}

TEST(NameAliases, EveryAliasLeadsToARealNameAndIsNoneItself) {
    for (const NameAlias& alias : NameAliases()) {
        EXPECT_TRUE(IsListName(alias.Kind, alias.Name)) << alias.Alias << " -> " << alias.Name;
        // An alias that was also a listed name would leave one text with two meanings within its
        // kind.
        EXPECT_FALSE(IsListName(alias.Kind, alias.Alias)) << alias.Alias;
        // Also catches one text entered twice for a kind with different targets, since ResolveName
        // can return only one of them.
        EXPECT_EQ(ResolveName(alias.Kind, alias.Alias), alias.Name) << alias.Alias;
    }
}

TEST(NameAliases, ResolvesAsPlayersWriteNames) {
    struct Case {
        NameKind Kind;
        std::string_view Text;
        // An empty optional means that nothing matched, which is different from resolving to an
        // empty name.
        std::optional<std::string_view> Expected;
    };
    // The expected side is the lists' own spelling, "Magamar" and "Ho-oh" included, because the
    // result has to work in the exact look-ups. Case and punctuation may differ, as in "MR MIME"
    // for "Mr. Mime", but a misspelling like "Pikachoo" is not guessed at. The kind limits the
    // search: "Thunderpunch" fails as a species, while "thunderpunch" resolves as a move.
    const Case cases[] = {
        {NameKind::Species, "Nidoran-F", "Nidoran Female"},
        {NameKind::Species, "Nidoran\u2640", "Nidoran Female"},
        {NameKind::Species, "Nidoran-M", "Nidoran Male"},
        {NameKind::Species, "Porygon2", "Porygon 2"},
        {NameKind::Species, "Ho-Oh", "Ho-oh"},
        {NameKind::Species, "Farfetch\u2019d", "Farfetch'd"},
        {NameKind::Species, "Magmar", "Magamar"},
        {NameKind::Species, "pikachu", "Pikachu"},
        {NameKind::Species, "MR MIME", "Mr. Mime"},
        {NameKind::Species, "zapdos", "Zapdos"},
        {NameKind::Species, "ZAPDOS", "Zapdos"},
        {NameKind::Species, "Pikachoo", std::nullopt},
        {NameKind::Species, "", std::nullopt},
        {NameKind::Species, "Thunderpunch", std::nullopt},  // a move, not a species
        {NameKind::Move, "Thunder Punch", "Thunderpunch"},
        {NameKind::Move, "Self-Destruct", "Self Destruct"},
        {NameKind::Move, "Vise Grip", "Vicegrip"},
        {NameKind::Move, "Vice Grip", "Vicegrip"},
        {NameKind::Move, "Double Slap", "DoubleSlap"},
        {NameKind::Move, "Dynamic Punch", "Dynamicpunch"},
        {NameKind::Move, "Feint Attack", "Faint Attack"},
        {NameKind::Move, "Extreme Speed", "Extremespeed"},
        {NameKind::Move, "Headbutt", "Head Butt"},
        {NameKind::Move, "High Jump Kick", "Hi Jump Kick"},
        {NameKind::Move, "Bubble Beam", "Bubblebeam"},
        {NameKind::Move, "Dragon Breath", "Dragonbreath"},
        {NameKind::Move, "Thunder Shock", "Thundershock"},
        {NameKind::Move, "Hidden Power [Bug]", "HP Bug"},
        {NameKind::Move, "hidden power bug", "HP Bug"},
        {NameKind::Move, "thunderpunch", "Thunderpunch"},
        {NameKind::Move, "Swords Dance", std::nullopt},
        {NameKind::Item, "Never-Melt Ice", "Nevermelt Ice"},
        {NameKind::Item, "leftovers", "Leftovers"},
        {NameKind::Item, "None", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveName(c.Kind, c.Text), c.Expected) << c.Text;
}

}  // namespace
}  // namespace vantorel
