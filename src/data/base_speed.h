// SPDX-License-Identifier: MIT
#pragma once
// The base Speed of every species, which sets the generation-1 critical-hit chance.

#include <cstdint>
#include <string_view>

#include "data/species.h"

namespace vantorel {

// 0 for an id outside the roster.
std::uint8_t BaseSpeed(SpeciesId species);

// 0 for a name that is not in the roster.
std::uint8_t BaseSpeed(std::string_view pokemon);

}  // namespace vantorel
