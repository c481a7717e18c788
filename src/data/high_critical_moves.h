// SPDX-License-Identifier: MIT
#pragma once
// The moves that land a critical hit more often than others, in each generation.

#include <array>
#include <string_view>

namespace vantorel {

inline constexpr std::array<std::string_view, 4> kGen1HighCriticalMoves = {
    "Karate Chop", "Razor Leaf", "Crabhammer", "Slash"};
inline constexpr std::array<std::string_view, 6> kGen2HighCriticalMoves = {
    "Karate Chop", "Razor Leaf", "Crabhammer", "Slash", "Aeroblast", "Cross Chop"};

constexpr bool IsGen1HighCritical(std::string_view skill) {
    for (std::string_view name : kGen1HighCriticalMoves)
        if (name == skill) return true;
    return false;
}

constexpr bool IsGen2HighCritical(std::string_view skill) {
    for (std::string_view name : kGen2HighCriticalMoves)
        if (name == skill) return true;
    return false;
}

}  // namespace vantorel
