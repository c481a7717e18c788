// SPDX-License-Identifier: MIT
#pragma once
// The lists' names as the program spells them, and the spellings players write for them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantorel {

enum class NameList : std::uint8_t {
    Species,    // the roster, in display order
    Moves,      // the move list
    HeldItems,  // the attacker's held-item list, "None" first
    Weathers,   // the weather list
    SetItems,   // the items a set may name (without "None")
};

std::span<const std::string_view> ListNames(NameList list);

enum class NameKind : std::uint8_t { Species, Move, Item };

// The list's name that `text` names: the name itself; else the name of an alias written
// exactly so ("Thunder Punch", "Porygon2", "Nidoran-F", "ThunderPunch"); else the only name
// (or alias) equal to it with ASCII letters compared case-insensitively. nullopt when none or,
// ignoring case, several different names match.
std::optional<std::string_view> ResolveName(NameKind kind, std::string_view text);

}  // namespace vantorel
