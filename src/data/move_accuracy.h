// SPDX-License-Identifier: MIT
#pragma once
// Each move's accuracy byte in each generation, as the cartridges hold it: the chance to hit is
// byte / 256, or certain for the moves that skip the check.

#include <cstdint>
#include <string_view>

#include "data/moves.h"

namespace vantorel {

// Beside the bytes 0 ... 255: the generation lacks the move, or the move skips the check.
inline constexpr std::int16_t kAbsent = -1;
inline constexpr std::int16_t kAlways = 256;

struct MoveAccuracy {
    std::int16_t RBY = kAbsent;
    std::int16_t GSC = kAbsent;
};

// Both kAbsent for an id or a name outside the catalogue.
MoveAccuracy AccuracyOf(MoveId move);
MoveAccuracy AccuracyOf(std::string_view move);

// The name the row was written for ("" outside the catalogue), to check the rows' order.
std::string_view AccuracyRowName(MoveId move);

}  // namespace vantorel
