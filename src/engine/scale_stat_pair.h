// SPDX-License-Identifier: MIT
#pragma once
// ScaleStatPair: the last step of every stat pipeline.

#include <cstdint>

#include "vantorel/game_mode.h"
#include "vantorel/rules.h"

namespace vantorel {

// An attacking and a defending stat on their way to a damage formula. Wide, so that the
// products, halvings and doublings before the caps never wrap.
struct StatPair {
    std::int64_t Attacking;
    std::int64_t Defending;
    friend constexpr bool operator==(StatPair, StatPair) = default;
};

// When either stat is above 255 both are divided by 4 and rounded; under CartGame each is then
// wrapped below 256, as the cartridges keep only the low byte. Finally each is raised to at
// least 1.
StatPair ScaleStatPair(StatPair pair, GameMode mode);
// The same under either rules: the cartridge's divides by 4 with the floor.
StatPair ScaleStatPair(StatPair pair, GameMode mode, Rules rules);

}  // namespace vantorel
