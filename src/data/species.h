// SPDX-License-Identifier: MIT
#pragma once
// The roster of the 251 species, in display order, and the name look-up shared by every
// species table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel {

inline constexpr std::size_t kSpeciesCount = 251;

// Roster position minus one (0 = "Bulbasaur", 250 = "Celebi").
struct SpeciesId {
    std::uint8_t Index;
    friend constexpr bool operator==(SpeciesId, SpeciesId) = default;
};

// The roster in display order.
const std::array<std::string_view, kSpeciesCount>& SpeciesRoster();

// Exact, case-sensitive, untrimmed whole-text match; nullopt for any other text.
std::optional<SpeciesId> FindSpecies(std::string_view name);

// "" for an id outside the roster.
std::string_view SpeciesName(SpeciesId id);

// Whether generation 1 has the species: the roster's first 151 ("Bulbasaur" to "Mew"). False
// for a name outside the roster.
bool IsGeneration1Species(std::string_view species);

}  // namespace vantorel
