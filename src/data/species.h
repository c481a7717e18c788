// SPDX-License-Identifier: MIT
#pragma once
// The roster of the 251 species, in display order, and the name look-up shared by every
// species table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "vantorel/ids.h"

namespace vantorel {

inline constexpr std::size_t kSpeciesCount = 251;


// The roster in display order.
const std::array<std::string_view, kSpeciesCount>& SpeciesRoster();

// FindSpecies and SpeciesName: vantorel/ids.h.

// Whether generation 1 has the species: the roster's first 151 ("Bulbasaur" to "Mew"). False
// for a name outside the roster.
bool IsGeneration1Species(std::string_view species);

}  // namespace vantorel
