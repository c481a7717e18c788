// SPDX-License-Identifier: MIT
#pragma once
// The type names of both generations, in chart order, plus the move-only "Typeless".

#include <cstdint>
#include <string_view>

namespace vantorel {

enum class Type : std::uint8_t {
    Normal, Fire, Water, Electric, Grass, Ice, Fighting, Poison, Ground, Flying,
    Psychic, Bug, Rock, Ghost, Dragon, Dark, Steel,
    Typeless,  // a move type only; no chart row or column
    None,      // the empty text: an unknown species or move
};

inline constexpr int kGen1TypeCount = 15;  // generation 1 knows Normal ... Dragon
inline constexpr int kGen2TypeCount = 17;

// "" for Type::None.
std::string_view TypeName(Type type);

// Exact, case-sensitive, untrimmed; Type::None for any other text (the empty text included).
Type FindType(std::string_view name);

}  // namespace vantorel
