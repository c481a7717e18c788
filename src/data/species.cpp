// SPDX-License-Identifier: MIT
#include "data/species.h"

#include "data/name_index.h"
#include "data/species_roster.h"

namespace vantorel {
namespace {

// An array initialised with too few names pads its tail with empty ones, so checking the last
// entry catches a short list.
static_assert(kSpeciesRoster.back() == "Celebi", "the roster must be complete");

constexpr NameIndex kSpeciesIndex(kSpeciesRoster);
static_assert(kSpeciesIndex.FindsEachAtItsPosition(kSpeciesRoster), "a name occurs twice");

}  // namespace

const std::array<std::string_view, kSpeciesCount>& SpeciesRoster() {
    return kSpeciesRoster;
}

std::optional<SpeciesId> FindSpecies(std::string_view name) {
    const auto position = kSpeciesIndex.Find(name);
    if (!position) return std::nullopt;
    // Positions run from 0 to 250, so the cast to a byte loses nothing.
    return SpeciesId{static_cast<std::uint8_t>(*position)};
}

bool IsGeneration1Species(std::string_view species) {
    constexpr std::size_t kGeneration1Species = 151;
    // Ties the count to the roster's order: "Mew" sits at index 150, the last one the comparison
    // below accepts.
    static_assert(kSpeciesRoster[kGeneration1Species - 1] == "Mew");
    const std::optional<SpeciesId> id = FindSpecies(species);
    return id && id->Index < kGeneration1Species;
}

std::string_view SpeciesName(SpeciesId id) {
    return id.Index < kSpeciesCount ? kSpeciesRoster[id.Index] : std::string_view{};
}

}  // namespace vantorel
