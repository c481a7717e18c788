// SPDX-License-Identifier: MIT
#pragma once
// Every item a battle can name (ItemId: "None", then the items a set may name) and what each
// does, written once as data: the rules of Thick Club, Light Ball, Metal Powder, Leftovers and
// the type boosters live here and nowhere else.

#include <array>
#include <cstddef>
#include <optional>

#include "data/held_items.h"
#include "data/set_items.h"
#include "data/type.h"
#include "vantorel/ids.h"

namespace vantorel {

inline constexpr std::size_t kItemCount = 1 + kSetItemCount;

// What an item changes, and for which holders.
enum class ItemRule : std::uint8_t {
    Nothing,                // no damage changes (most of the set items)
    BoostsType,             // generation 2: the moves of Boosted get x1.1
    DoublesAttack,          // generation 2: the holder's Attack, if one of Holders
    DoublesSpecialAttack,   // generation 2: the holder's Special Attack, if one of Holders
    RaisesDefenses,         // generation 2: the defending holder's defenses x1.5, if one of Holders
    RecoversAfterEachUse,   // generation 2: the defending holder regains 1/16 after each use
    LowersAccuracy,         // generation 2: 20 off the accuracy byte of a move on the holder
};

struct ItemEffect {
    ItemRule Rule = ItemRule::Nothing;
    Type Boosted = Type::None;
    std::array<std::optional<SpeciesId>, 2> Holders{};  // none: any holder
};

const ItemEffect& EffectOf(ItemId item);

// True when the rule's species condition holds for `holder` (always, for a rule without one).
bool WorksFor(const ItemEffect& effect, SpeciesId holder);

// The attacker's list entry of the same position; HeldItem::None beyond the list.
HeldItem AsHeldItem(ItemId item);

// True when the item changes anything on the damage of `holder` in its role (the attacker's
// items boost or double; the defender's raise its defenses or recover).
bool ChangesDamage(ItemId item, SpeciesId holder, bool attacking);

// The same by the names a set holds: a text on neither list changes nothing.
bool ChangesDamage(std::string_view item, std::string_view holder, bool attacking);

// "Ditto + Metal Powder": the defending holder's defenses are raised by its item.
bool RaisesDefenses(std::string_view item, std::string_view holder);

}  // namespace vantorel
