// SPDX-License-Identifier: MIT
#pragma once
// SpeciesTypeTable: the two types of every species (a single type appears twice).

#include <string_view>

#include "data/species.h"
#include "data/type.h"

namespace vantorel {

struct TypePair {
    Type First;
    Type Second;
};

// Type::None twice for an id outside the roster.
TypePair SpeciesTypes(SpeciesId species);

// The type names; "" for a name that is not in the roster.
std::string_view GetRBYType1(std::string_view Pokemon);
std::string_view GetRBYType2(std::string_view Pokemon);

}  // namespace vantorel
