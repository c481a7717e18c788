// SPDX-License-Identifier: MIT
#include "data/type.h"

#include <array>
#include <cstddef>

#include "data/name_index.h"

namespace vantorel {
namespace {

// Indexed by Type; "Typeless" and the empty text close the list.
constexpr std::array<std::string_view, 19> kTypeNames = {
    "Normal", "Fire",   "Water",  "Electric", "Grass", "Ice",  "Fighting",
    "Poison", "Ground", "Flying", "Psychic",  "Bug",   "Rock", "Ghost",
    "Dragon", "Dark",   "Steel",  "Typeless", "",
};
static_assert(kTypeNames[static_cast<std::size_t>(Type::Typeless)] == "Typeless");
static_assert(kTypeNames[static_cast<std::size_t>(Type::None)].empty());

// Every name but the empty one, which stands for "no type" and is answered by the miss.
constexpr std::array<std::string_view, 18> kFindableNames = [] {
    std::array<std::string_view, 18> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kTypeNames[i];
    return names;
}();
constexpr NameIndex kTypeIndex(kFindableNames);
static_assert(kTypeIndex.FindsEachAtItsPosition(kFindableNames));

}  // namespace

std::string_view TypeName(Type type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view{};
}

Type FindType(std::string_view name) {
    const auto position = kTypeIndex.Find(name);
    return position ? static_cast<Type>(*position) : Type::None;
}

}  // namespace vantorel
