// SPDX-License-Identifier: MIT
#pragma once
// The held items a set may name: the attacker's list entries (except "None"), then the items
// that change something on the defending side ("Leftovers", "Metal Powder"), then the other
// items that players give in these generations, which change no damage here.

#include <array>
#include <cstddef>
#include <string_view>

namespace vantorel {

inline constexpr std::size_t kSetItemCount = 48;

const std::array<std::string_view, kSetItemCount>& SetItemNames();

}  // namespace vantorel
