// SPDX-License-Identifier: MIT
#include "vantorel/names.h"

#include <array>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/set_items.h"
#include "data/species.h"
#include "data/weather.h"

namespace vantorel {
namespace {

// Answers a NameList value with a span over a name table, without making strings. The move
// catalogue holds whole entries, so its names are first gathered into an array that a span can
// cover.
const std::array<std::string_view, kMoveCount>& MoveNameList() {
    // Filled on the first call and kept until the program ends, so spans over it stay valid.
    static const std::array<std::string_view, kMoveCount> names = [] {
        std::array<std::string_view, kMoveCount> list{};
        for (std::size_t i = 0; i < kMoveCount; ++i) list[i] = MoveCatalogue()[i].Name;
        return list;
    }();
    return names;
}

}  // namespace

std::span<const std::string_view> ListNames(NameList list) {
    switch (list) {
        case NameList::Species:
            return SpeciesRoster();
        case NameList::Moves:
            return MoveNameList();
        case NameList::HeldItems:
            return HeldItemList();
        case NameList::Weathers:
            return WeatherList();
        case NameList::SetItems:
            // Leaves the switch for the return below, which also gives every path a result.
            break;
    }
    return kSetItems;
}

}  // namespace vantorel
