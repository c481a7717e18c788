// SPDX-License-Identifier: MIT
#include "data/items.h"

#include "data/name_index.h"

namespace vantorel {
namespace {

// Roster positions minus one.
constexpr SpeciesId kPikachu{24};
// One less than the place in the roster, which starts at 1: Cubone is entry 104, so its id is 103,
// and Marowak follows with 104. These ids are written by hand and must be moved along if the
// roster order ever changes.
constexpr SpeciesId kCubone{103};
constexpr SpeciesId kMarowak{104};
constexpr SpeciesId kDitto{131};

// The position of a name in this array is the Index of its ItemId, so the order here decides the
// meaning of each id that FindItem returns and ItemName, EffectOf and AsHeldItem take.
constexpr std::array<std::string_view, kItemCount> kItemNames = [] {
    std::array<std::string_view, kItemCount> names{};
    names[0] = "None";
    // Shifted by one because "None" takes position 0: kSetItems[0] gets id 1 and the last set item
    // gets id kSetItemCount, which is the last place in an array of 1 + kSetItemCount entries.
    for (std::size_t i = 0; i < kSetItemCount; ++i) names[i + 1] = kSetItems[i];
    return names;
}();
// Built at compile time, so that the check below can run then too and a lookup by name needs no
// set-up at run time.
constexpr NameIndex kItemIndex(kItemNames);
// Each name must lead back to its own position. Of two equal names only one position could be
// found, and the other id would be out of reach by name; the build stops instead.
static_assert(kItemIndex.FindsEachAtItsPosition(kItemNames), "an item is named twice");

// Built at start-up: the boosters' types are the attacker's list's (held_items.cpp).
const std::array<ItemEffect, kItemCount> kEffects = [] {
    // Each entry starts with ItemRule::Nothing, so an item that is not mentioned below has no
    // effect without needing a line of its own.
    std::array<ItemEffect, kItemCount> effects{};
    // Treats ids 0 to 20 as HeldItem values by position. This holds only while kSetItems begins
    // with the attacker's items in the order of the HeldItem enum; AsHeldItem relies on the same
    // match. A new set item therefore belongs after them.
    for (std::size_t i = 0; i < kHeldItemCount; ++i) {
        const Type boosted = ItemBoostedType(static_cast<HeldItem>(i));
        // Items that boost no type, such as None, keep the default entry. The empty braces leave
        // Holders empty, so a type booster works for any species.
        if (boosted != Type::None) effects[i] = {ItemRule::BoostsType, boosted, {}};
    }
    // Looks effects up by name, so the lines below do not depend on positions. The result is
    // dereferenced directly, so the name must be spelled exactly as in the item list.
    const auto at = [](std::string_view name) { return *kItemIndex.Find(name); };
    // These assignments come after the loop and replace the whole entry, so they have the last
    // word on an item that the loop has also visited.
    effects[at("Thick Club")] = {ItemRule::DoublesAttack, Type::None, {kCubone, kMarowak}};
    // A single holder goes into the first place and the second stays empty. WorksFor looks at the
    // first place to see whether there is a species condition at all, so the order matters.
    effects[at("Light Ball")] = {ItemRule::DoublesSpecialAttack, Type::None, {kPikachu, {}}};
    effects[at("Metal Powder")] = {ItemRule::RaisesDefenses, Type::None, {kDitto, {}}};
    // No holders are named, so the rule works for whichever species holds the item.
    effects[at("Leftovers")] = {ItemRule::RecoversAfterEachUse, Type::None, {}};
    effects[at("Bright Powder")] = {ItemRule::LowersAccuracy, Type::None, {}};
    return effects;
}();

}  // namespace

// The position found becomes the id as it is. A name that is not in the list gives nullopt, while
// "None" is a valid item with id 0; callers must not confuse the two.
std::optional<ItemId> FindItem(std::string_view name) {
    const auto position = kItemIndex.Find(name);
    if (!position) return std::nullopt;
    return ItemId{static_cast<std::uint8_t>(*position)};
}

// An id beyond the list gives an empty view, not a failure, so the result can be empty even though
// every item has a name.
std::string_view ItemName(ItemId id) {
    return id.Index < kItemCount ? kItemNames[id.Index] : std::string_view{};
}

// Returns a reference and never fails: an id beyond the list gets a shared entry whose rule is
// Nothing. That entry is static, so the reference stays valid after the call. kEffects is filled
// during start-up, so the initialiser of a static object in another source file must not rely on
// this function.
const ItemEffect& EffectOf(ItemId item) {
    static constexpr ItemEffect kNone{};
    return item.Index < kItemCount ? kEffects[item.Index] : kNone;
}

bool WorksFor(const ItemEffect& effect, SpeciesId holder) {
    // An empty first place means that the rule has no species condition. An effect with a
    // condition must therefore fill Holders[0] before Holders[1].
    if (!effect.Holders[0]) return true;
    // An empty optional never equals a species, so an unused second place cannot match. For Light
    // Ball, {Pikachu, empty}, holder 24 matches the first place, while holder 103 matches neither
    // and gives false.
    return effect.Holders[0] == holder || effect.Holders[1] == holder;
}

// The reverse of the cast used when the effects are built: id 6 is HeldItem::LightBall, and id 21
// or above is an item that the attacker's list does not have, so it counts as None.
HeldItem AsHeldItem(ItemId item) {
    return item.Index < kHeldItemCount ? static_cast<HeldItem>(item.Index) : HeldItem::None;
}

// Answers in two steps: the rule decides which role the item matters in, then WorksFor decides
// whether this holder benefits. Thick Club on an attacking Marowak gives true; on a defending
// Marowak, or on an attacking Pikachu, it gives false.
bool ChangesDamage(ItemId item, SpeciesId holder, bool attacking) {
    const ItemEffect& effect = EffectOf(item);
    switch (effect.Rule) {
        case ItemRule::Nothing:
            return false;
        // Rules that act on the damage the holder deals, so they count only while it attacks.
        case ItemRule::BoostsType:
        case ItemRule::DoublesAttack:
        case ItemRule::DoublesSpecialAttack:
            return attacking && WorksFor(effect, holder);
        // Rules that act on what happens to the holder when it is hit, so they count only while it
        // defends. LowersAccuracy is among them, so Bright Powder on a defender answers true
        // although the damage of a hit stays the same.
        case ItemRule::RaisesDefenses:
        case ItemRule::RecoversAfterEachUse:
        case ItemRule::LowersAccuracy:
            return !attacking && WorksFor(effect, holder);
    }
    // Reached only for a value outside the enum. The switch has no default case, so a compiler
    // that checks switches over enums can point out a newly added rule that was not given a role
    // here.
    return false;
}

// Resolves both names and passes on to the version that takes ids.
bool ChangesDamage(std::string_view item, std::string_view holder, bool attacking) {
    const std::optional<ItemId> id = FindItem(item);
    const std::optional<SpeciesId> species = FindSpecies(holder);
    // The order matters: both optionals are tested before they are dereferenced, and an unknown
    // item or species ends the test with false.
    return id && species && ChangesDamage(*id, *species, attacking);
}

// Takes no role, unlike ChangesDamage: it only tells whether the pair of item and species has the
// effect, so the caller must ask it about the defending side. "Metal Powder" with "Ditto" gives
// true; with any other species it gives false, as does any other item with "Ditto".
bool RaisesDefenses(std::string_view item, std::string_view holder) {
    const std::optional<ItemId> id = FindItem(item);
    const std::optional<SpeciesId> species = FindSpecies(holder);
    // Tests the rule before the holder because WorksFor alone would also be true for an item
    // without a species condition, such as Leftovers.
    return id && species && EffectOf(*id).Rule == ItemRule::RaisesDefenses &&
           WorksFor(EffectOf(*id), *species);
}

}  // namespace vantorel
