// SPDX-License-Identifier: MIT
#include "data/name_aliases.h"

#include <algorithm>
#include <array>

#include "data/moves.h"
#include "data/set_items.h"
#include "data/species.h"

namespace vantorel {
namespace {

using enum NameKind;

// clang-format off
constexpr std::array kAliases = std::to_array<NameAlias>({
    // species
    {Species, "Nidoran-F",        "Nidoran Female"},
    {Species, "Nidoran\u2640",    "Nidoran Female"},
    {Species, "Nidoran F",        "Nidoran Female"},
    {Species, "NidoranF",         "Nidoran Female"},
    {Species, "Nidoran-M",        "Nidoran Male"},
    {Species, "Nidoran\u2642",    "Nidoran Male"},
    {Species, "Nidoran M",        "Nidoran Male"},
    {Species, "NidoranM",         "Nidoran Male"},
    {Species, "Farfetch\u2019d",  "Farfetch'd"},
    {Species, "Farfetchd",        "Farfetch'd"},
    {Species, "Mr Mime",          "Mr. Mime"},
    {Species, "Magmar",           "Magamar"},
    {Species, "Porygon2",         "Porygon 2"},
    {Species, "Porygon-2",        "Porygon 2"},
    {Species, "Ho-Oh",            "Ho-oh"},
    // the letter of an Unown is only its look
    {Species, "Unown-A",          "Unown"},
    {Species, "Unown-B",          "Unown"},
    {Species, "Unown-C",          "Unown"},
    {Species, "Unown-D",          "Unown"},
    {Species, "Unown-E",          "Unown"},
    {Species, "Unown-F",          "Unown"},
    {Species, "Unown-G",          "Unown"},
    {Species, "Unown-H",          "Unown"},
    {Species, "Unown-I",          "Unown"},
    {Species, "Unown-J",          "Unown"},
    {Species, "Unown-K",          "Unown"},
    {Species, "Unown-L",          "Unown"},
    {Species, "Unown-M",          "Unown"},
    {Species, "Unown-N",          "Unown"},
    {Species, "Unown-O",          "Unown"},
    {Species, "Unown-P",          "Unown"},
    {Species, "Unown-Q",          "Unown"},
    {Species, "Unown-R",          "Unown"},
    {Species, "Unown-S",          "Unown"},
    {Species, "Unown-T",          "Unown"},
    {Species, "Unown-U",          "Unown"},
    {Species, "Unown-V",          "Unown"},
    {Species, "Unown-W",          "Unown"},
    {Species, "Unown-X",          "Unown"},
    {Species, "Unown-Y",          "Unown"},
    {Species, "Unown-Z",          "Unown"},
    {Species, "Unown-Exclamation", "Unown"},
    {Species, "Unown-Question",   "Unown"},
    // moves
    {Move, "AncientPower",        "Ancient Power"},
    {Move, "Bubble Beam",         "Bubblebeam"},
    {Move, "BubbleBeam",          "Bubblebeam"},
    {Move, "Double Edge",         "Double-Edge"},
    {Move, "Double Slap",         "DoubleSlap"},
    {Move, "Dragon Breath",       "Dragonbreath"},
    {Move, "DragonBreath",        "Dragonbreath"},
    {Move, "Dynamic Punch",       "Dynamicpunch"},
    {Move, "DynamicPunch",        "Dynamicpunch"},
    {Move, "Extreme Speed",       "Extremespeed"},
    {Move, "ExtremeSpeed",        "Extremespeed"},
    {Move, "Feint Attack",        "Faint Attack"},
    {Move, "Headbutt",            "Head Butt"},
    {Move, "High Jump Kick",      "Hi Jump Kick"},
    {Move, "Mud Slap",            "Mud-Slap"},
    {Move, "Self-Destruct",       "Self Destruct"},
    {Move, "Selfdestruct",        "Self Destruct"},
    {Move, "SolarBeam",           "Solar Beam"},
    {Move, "Thunder Punch",       "Thunderpunch"},
    {Move, "ThunderPunch",        "Thunderpunch"},
    {Move, "Thunder Shock",       "Thundershock"},
    {Move, "ThunderShock",        "Thundershock"},
    {Move, "Vise Grip",           "Vicegrip"},
    {Move, "Vice Grip",           "Vicegrip"},
    {Move, "ViceGrip",            "Vicegrip"},
    {Move, "Hidden Power [Bug]",      "HP Bug"},
    {Move, "Hidden Power [Dark]",     "HP Dark"},
    {Move, "Hidden Power [Dragon]",   "HP Dragon"},
    {Move, "Hidden Power [Electric]", "HP Electric"},
    {Move, "Hidden Power [Fighting]", "HP Fighting"},
    {Move, "Hidden Power [Fire]",     "HP Fire"},
    {Move, "Hidden Power [Flying]",   "HP Flying"},
    {Move, "Hidden Power [Ghost]",    "HP Ghost"},
    {Move, "Hidden Power [Grass]",    "HP Grass"},
    {Move, "Hidden Power [Ground]",   "HP Ground"},
    {Move, "Hidden Power [Ice]",      "HP Ice"},
    {Move, "Hidden Power [Poison]",   "HP Poison"},
    {Move, "Hidden Power [Psychic]",  "HP Psychic"},
    {Move, "Hidden Power [Rock]",     "HP Rock"},
    {Move, "Hidden Power [Steel]",    "HP Steel"},
    {Move, "Hidden Power [Water]",    "HP Water"},
    {Move, "Hidden Power Bug",        "HP Bug"},
    {Move, "Hidden Power Dark",       "HP Dark"},
    {Move, "Hidden Power Dragon",     "HP Dragon"},
    {Move, "Hidden Power Electric",   "HP Electric"},
    {Move, "Hidden Power Fighting",   "HP Fighting"},
    {Move, "Hidden Power Fire",       "HP Fire"},
    {Move, "Hidden Power Flying",     "HP Flying"},
    {Move, "Hidden Power Ghost",      "HP Ghost"},
    {Move, "Hidden Power Grass",      "HP Grass"},
    {Move, "Hidden Power Ground",     "HP Ground"},
    {Move, "Hidden Power Ice",        "HP Ice"},
    {Move, "Hidden Power Poison",     "HP Poison"},
    {Move, "Hidden Power Psychic",    "HP Psychic"},
    {Move, "Hidden Power Rock",       "HP Rock"},
    {Move, "Hidden Power Steel",      "HP Steel"},
    {Move, "Hidden Power Water",      "HP Water"},
    // held items
    {Item, "BlackBelt",           "Black Belt"},
    {Item, "BlackGlasses",        "Black Glasses"},
    {Item, "NeverMeltIce",        "Nevermelt Ice"},
    {Item, "Never-Melt Ice",      "Nevermelt Ice"},
    {Item, "PolkaDot Bow",        "Polkadot Bow"},
    {Item, "SilverPowder",        "Silver Powder"},
    {Item, "TwistedSpoon",        "Twisted Spoon"},
    {Item, "BrightPowder",        "Bright Powder"},
    {Item, "King\u2019s Rock",    "King's Rock"},
    {Item, "Kings Rock",          "King's Rock"},
    {Item, "Exp Share",           "Exp. Share"},
    {Item, "MiracleBerry",        "Miracle Berry"},
    {Item, "MysteryBerry",        "Mystery Berry"},
    {Item, "PrzCureBerry",        "PRZ Cure Berry"},
    {Item, "PsnCureBerry",        "PSN Cure Berry"},
    {Item, "Leek",                "Stick"},
});
// clang-format on

std::span<const std::string_view> NamesOf(NameKind kind) {
    // Static because the function returns a span, which only points at the names: a local array
    // would be gone when the caller reads it. It is filled once, on the first call for any kind,
    // and C++ makes that safe when several threads arrive together.
    static const std::array<std::string_view, kMoveCount> moveNames = [] {
        std::array<std::string_view, kMoveCount> names{};
        // Keeps the catalogue's order, so the names listed for moves stand at the positions their
        // MoveIds hold.
        for (std::size_t i = 0; i < kMoveCount; ++i) names[i] = MoveCatalogue()[i].Name;
        return names;
    }();
    switch (kind) {
        case Species: return SpeciesRoster();
        case Move: return moveNames;
        // Items leave the switch and are answered by the return below it, which also gives the
        // function a result on every path.
        case Item: break;
    }
    return SetItemNames();
}

// Changes the letters A to Z only and does not depend on the locale. Other bytes, such as those of
// the signs in the Nidoran aliases, pass unchanged and so must match exactly.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: std::equal is given no end for b and would read past it if
    // b were shorter than a.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

// One table for all three kinds, so a reader has to look at Kind as well as Alias.
std::span<const NameAlias> NameAliases() {
    return kAliases;
}

std::span<const std::string_view> ListNames(NameKind kind) {
    return NamesOf(kind);
}

// Tries ever looser matches and stops at the first that succeeds: the list's own name, then an
// alias, both exact, then either of them without regard to the case of ASCII letters. The result
// is the list's spelling taken from the tables, never a view of `text`, so it may outlive the
// caller's string.
std::optional<std::string_view> ResolveName(NameKind kind, std::string_view text) {
    // The list's own name first, through the hashed indexes where the tables have them: the
    // usual case, once or twice for every request of vantorel-calc.
    switch (kind) {
        case NameKind::Species:
            // A miss is not yet a failure; it leaves the switch and goes on to the aliases and the
            // looser comparison.
            if (const auto id = FindSpecies(text)) return SpeciesName(*id);
            break;
        case NameKind::Move:
            // Qualified because plain Move would be ambiguous here: the using enum above also
            // brings in the enumerator of that name.
            if (const auto id = FindMove(text)) return vantorel::Move(*id).Name;
            break;
        case NameKind::Item:
            break;
    }
    // For items this is the first search, as they have no index above. The same span serves the
    // looser comparison further down.
    const std::span<const std::string_view> names = NamesOf(kind);
    for (const std::string_view name : names) {
        if (name == text) return name;
    }
    for (const NameAlias& alias : kAliases) {
        // Exact aliases come before the looser search, so a spelling listed here is settled
        // without the test for ambiguity. "Headbutt" becomes "Head Butt" at this point.
        if (alias.Kind == kind && alias.Alias == text) return alias.Name;
    }
    // The one list name that all the looser matches so far agree on.
    std::optional<std::string_view> found;
    // Returns false only on a conflict, which ends the search; a spelling that does not match, or
    // that leads to the name already found, lets it go on.
    const auto consider = [&](std::string_view spelling, std::string_view name) {
        if (!EqualIgnoringCase(spelling, text)) return true;
        // Compares the names, not the spellings. "BUBBLEBEAM" matches the list's "Bubblebeam" and
        // then the alias "BubbleBeam", but both lead to "Bubblebeam", so the answer stands.
        if (found && *found != name) return false;  // ambiguous
        found = name;
        return true;
    };
    for (const std::string_view name : names) {
        // A list name is its own spelling. The loop does not stop at a match, since a later name
        // or alias could still contradict it.
        if (!consider(name, name)) return std::nullopt;
    }
    for (const NameAlias& alias : kAliases) {
        // The kind is tested first, so aliases of other kinds are never considered and cannot
        // cause a conflict.
        if (alias.Kind == kind && !consider(alias.Alias, alias.Name)) return std::nullopt;
    }
    // Still empty when nothing matched, so a caller sees the same result for an unknown text as
    // for an ambiguous one. "headbutt" ends here with "Head Butt": the space keeps it from
    // matching the list name, but the alias "Headbutt" matches.
    return found;
}

}  // namespace vantorel
