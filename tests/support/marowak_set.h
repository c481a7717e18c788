// SPDX-License-Identifier: MIT
#pragma once
// The team builders' example set, shared by the tests of every front end: a nickname and a
// gender, Thick Club, a level, happiness 0, EVs and IVs, a Hidden Power, Frustration and a
// move that does no damage.

#include <string_view>

namespace vantorel::testing {

inline constexpr std::string_view kMarowakSet =
    "Nickname (Marowak) (M) @ Thick Club\n"
    "Level: 74\n"
    "Happiness: 0\n"
    "EVs: 252 HP / 252 Atk / 252 Def / 252 Spe / 252 SpA\n"
    "IVs: 26 Atk / 26 Def\n"
    "- Earthquake\n"
    "- Hidden Power [Bug]\n"
    "- Frustration\n"
    "- Swords Dance\n";

}  // namespace vantorel::testing
