// SPDX-License-Identifier: MIT
#pragma once
// The two type-effectiveness charts.

#include <string_view>

#include "data/type.h"

namespace vantorel {

// 0, 0.25, 0.5, 1, 2 or 4. An attacking type without a row (None, Typeless, and in
// generation 1 Dark and Steel) gives 1; a defending type without a column adds nothing.
// Each chart entry multiplies at most once, also when both defending types equal it.
float RBYTypeEff(Type AttackType, Type DefendPokeType1, Type DefendPokeType2);
float GSCTypeEff(Type AttackType, Type DefendPokeType1, Type DefendPokeType2);

// The same by type-name text (exact match; unknown texts as Type::None).
float RBYTypeEff(std::string_view AttackType, std::string_view DefendPokeType1,
                 std::string_view DefendPokeType2);
float GSCTypeEff(std::string_view AttackType, std::string_view DefendPokeType1,
                 std::string_view DefendPokeType2);

}  // namespace vantorel
