// SPDX-License-Identifier: MIT
#pragma once
// The catalogue of the 160 moves that can be chosen, in list order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/type.h"
#include "vantorel/ids.h"

namespace vantorel {

inline constexpr std::size_t kMoveCount = 160;

// How a move gets its generation-2 power: from the table, or from one of the battle rules.
enum class PowerRule : std::uint8_t {
    Fixed, FlailReversal, Return, Frustration, Rollout, FuryCutter, Magnitude, TripleKick,
};

struct MoveEntry {
    std::string_view Name;
    Type MoveType;
    std::int16_t RBYPower;  // 0 when the move has none in generation 1
    std::int16_t GSCPower;  // the fixed generation-2 power; 0 when Rule is not Fixed
    PowerRule Rule;
};


const std::array<MoveEntry, kMoveCount>& MoveCatalogue();

// FindMove and MoveName: vantorel/ids.h.

// An entry with no name, Type::None and no power for an id outside the catalogue.
const MoveEntry& Move(MoveId id);

// "" for a name outside the catalogue.
std::string_view GetRBYAttackType(std::string_view Skill);

// 0 for a move without a generation-1 power and for a name outside the catalogue.
std::int16_t GetRBYBasePow(std::string_view Skill);

}  // namespace vantorel
