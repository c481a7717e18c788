// SPDX-License-Identifier: MIT
#include "vantorel/lists.h"

#include "data/held_items.h"
#include "data/moves.h"
#include "data/set_items.h"
#include "data/species.h"
#include "data/weather.h"
#include "vantorel/between_uses.h"

namespace vantorel {
namespace {

// Copies the engine's fixed name tables into vectors of strings that the caller owns, built anew
// on each call. Tables of plain names go through Owned; the moves and the defender's items need a
// loop of their own, to pick out a member or to add an entry.
template <typename Names>
std::vector<std::string> Owned(const Names& names) {
    return {names.begin(), names.end()};
}

}  // namespace

std::vector<std::string> SpeciesNames() {
    return Owned(SpeciesRoster());
}

std::vector<std::string> MoveNames() {
    std::vector<std::string> names;
    names.reserve(MoveCatalogue().size());
    for (const MoveEntry& move : MoveCatalogue()) names.emplace_back(move.Name);
    return names;
}

std::vector<std::string> HeldItemNames() {
    return Owned(HeldItemList());
}

std::vector<std::string> WeatherNames() {
    return Owned(WeatherList());
}

std::vector<std::string> DefenderItemNames() {
    // "None" comes ahead of the set items, so an item's index here is one more than in
    // SetItemNames().
    std::vector<std::string> names = {"None"};
    for (const std::string_view name : SetItemNames()) names.emplace_back(name);
    return names;
}

std::vector<std::string> DefenderStatusNames() {
    return Owned(kDefenderStatusNames);
}

}  // namespace vantorel
