// SPDX-License-Identifier: MIT
#include "data/type.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantorel {
namespace {

// Checks that TypeName and FindType undo each other for the named types, whose enum values are
// their places in chart order. FindType needs the exact text and answers None otherwise.
TEST(TypeNames, ChartOrderAndRoundTrip) {
    constexpr std::string_view kChartOrder[] = {
        "Normal",   "Fire",   "Water",  "Electric", "Grass",   "Ice",
        "Fighting", "Poison", "Ground", "Flying",   "Psychic", "Bug",
        "Rock",     "Ghost",  "Dragon", "Dark",     "Steel",   "Typeless",
    };
    for (std::size_t i = 0; i < std::size(kChartOrder); ++i) {
        const Type type = static_cast<Type>(i);
        EXPECT_EQ(TypeName(type), kChartOrder[i]);
        EXPECT_EQ(FindType(kChartOrder[i]), type);
    }
    // None has an empty name, so the text "None" is not a type; values outside the enum share that
    // empty name.
    EXPECT_EQ(TypeName(Type::None), "");
    EXPECT_EQ(TypeName(static_cast<Type>(200)), "");
}

TEST(TypeNames, OtherTextsAreNoType) {
    for (std::string_view name :
         {"", "fire", "FIRE", "Fire ", " Fire", "Typeless ", "None", "Electr", "Psychic\t"}) {
        EXPECT_EQ(FindType(name), Type::None) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace vantorel
