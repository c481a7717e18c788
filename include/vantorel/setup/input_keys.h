// SPDX-License-Identifier: MIT
#pragma once
// The keys of one calculation request: one per field of the form, named and ordered as the
// field table has them, then the "Max Stat" request, the details and the rules; each with the
// kind of value the window lets it hold.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "vantorel/fields.h"

namespace vantorel::cli {

// 0 ... kFieldCount - 1: the fields, by their own values; then kFillMaxStats, kDetails, kRules,
// kAgainst, kAttackerSet, kDefenderSet, and the tables of the other direction.
enum class InputKey : std::uint8_t {};

inline constexpr std::size_t kInputKeyCount = kFieldCount + 10;
inline constexpr InputKey kFillMaxStats{static_cast<std::uint8_t>(kFieldCount)};
// Adds every roll and the knock-out chances to the answer.
inline constexpr InputKey kDetails{static_cast<std::uint8_t>(kFieldCount + 1)};
// The arithmetic: "Classic" (the fresh window's) or "Cartridge". Not a field: the form holds it.
inline constexpr InputKey kRules{static_cast<std::uint8_t>(kFieldCount + 2)};
// The table against many defenders instead of one run: "all" (the roster) or a team's text.
inline constexpr InputKey kAgainst{static_cast<std::uint8_t>(kFieldCount + 3)};
// A side's set in team-export form, applied to the side before everything else.
inline constexpr InputKey kAttackerSet{static_cast<std::uint8_t>(kFieldCount + 4)};
inline constexpr InputKey kDefenderSet{static_cast<std::uint8_t>(kFieldCount + 5)};
// The table against every attacker instead of one run: "all" (the roster) ...
inline constexpr InputKey kAttackers{static_cast<std::uint8_t>(kFieldCount + 6)};
// ... or a team's text.
inline constexpr InputKey kAttackersTeam{static_cast<std::uint8_t>(kFieldCount + 7)};
// Team against team: two teams' texts.
inline constexpr InputKey kMatchup{static_cast<std::uint8_t>(kFieldCount + 8)};
// The table against every attacker with each attacker's best move only.
inline constexpr InputKey kBestOnly{static_cast<std::uint8_t>(kFieldCount + 9)};

constexpr InputKey KeyOf(Field field) {
    return InputKey{static_cast<std::uint8_t>(field)};
}

// The defender's held item: "None" or a set's item name; only "Leftovers" changes anything
// (the generation-2 knock-out chances).
inline constexpr InputKey kDefenderItem = KeyOf(Field::DefenderItem);

// The field a key sets; nullopt for the keys after the fields.
constexpr std::optional<Field> FieldOf(InputKey key) {
    const auto index = static_cast<std::size_t>(key);
    if (index >= kFieldCount) return std::nullopt;
    return FieldAt(index);
}

enum class ValueKind : std::uint8_t {
    Species,   // a roster name, or "" for nothing chosen
    Move,      // a move-list name, or ""
    Box,       // free text as typed
    Stage,     // "-6" ... "6"
    Counter,   // a spinner box with its own bounds
    Flag,      // a check box
    Item,      // a held-item list entry
    Weather,   // a weather list entry
    Mode,      // "CartGame" or "Stadium"
    MaxStats,  // "attacker", "defender" or "both"
    Rules,     // "Classic" or "Cartridge"
    Against,   // "all", or a team in team-export form
    Set,       // a set in team-export form
    DefenderItem,  // "None" or a held item a set may name
    Attackers,     // "all"
    Team,          // a team in team-export form
    TwoTeams,      // an array of two teams' texts (SetTeams)
    Status,        // the defender's status between uses
};

struct InputKeyInfo {
    std::string_view Name;
    ValueKind Kind;
    std::int8_t Low = 0;  // spinner bounds (Stage and Counter)
    std::int8_t High = 0;
    std::string_view InitialText;  // what the freshly opened window shows
    std::string_view Option;       // vantorel-calc's option for it, with its leading "--"
};

const std::array<InputKeyInfo, kInputKeyCount>& InputKeys();

inline const InputKeyInfo& KeyInfo(InputKey key) {
    return InputKeys()[static_cast<std::size_t>(key)];
}

// Exact, case-sensitive match of a key name.
std::optional<InputKey> FindInputKey(std::string_view name);

// The key names for suggesting the closest ones, in the order a tie between them is named:
// the window's fields, then the keys beyond the fields, then the fields no control of the
// window holds.
const std::array<std::string_view, kInputKeyCount>& InputKeyNames();

}  // namespace vantorel::cli
