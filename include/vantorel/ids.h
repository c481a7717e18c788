// SPDX-License-Identifier: MIT
#pragma once
// The typed names of a battle: a species of the roster, a move of the move list, an item, a
// weather. Each is a position in its list; its name is looked up only to show it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel {

// Roster position minus one (0 = "Bulbasaur", 250 = "Celebi").
struct SpeciesId {
    std::uint8_t Index;
    friend constexpr bool operator==(SpeciesId, SpeciesId) = default;
};

// Move-list position (0 = "Absorb", 159 = "Zap Cannon").
struct MoveId {
    std::uint8_t Index;
    friend constexpr bool operator==(MoveId, MoveId) = default;
};

// 0 is "None"; then the items a set may name, in their order (SetItemNames), of which the
// first twenty are the rest of the attacker's list.
struct ItemId {
    std::uint8_t Index = 0;
    friend constexpr bool operator==(ItemId, ItemId) = default;
};
inline constexpr ItemId kNoItem{0};

// A text that is not on its list: no front end gives one (their lists are choose-only, and
// vantorel-calc checks the names), but the form takes any text, and the run then reads it as
// the tables answer a name they lack: no types, no power. Its result keeps the text.
inline constexpr SpeciesId kUnlistedSpecies{0xFF};
inline constexpr MoveId kUnlistedMove{0xFF};

enum class Weather : std::uint8_t { None, SunnyDay, RainDance };

// Exact, case-sensitive, untrimmed whole-text matches; nullopt for any other text.
std::optional<SpeciesId> FindSpecies(std::string_view name);
std::optional<MoveId> FindMove(std::string_view name);
std::optional<ItemId> FindItem(std::string_view name);  // "None" included
std::optional<Weather> FindWeather(std::string_view name);

// The list's text; "" for an id outside its list.
std::string_view SpeciesName(SpeciesId id);
std::string_view MoveName(MoveId id);
std::string_view ItemName(ItemId id);  // "None" for kNoItem
std::string_view WeatherName(Weather weather);

}  // namespace vantorel
