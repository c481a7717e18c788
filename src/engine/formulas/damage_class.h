// SPDX-License-Identifier: MIT
#pragma once
// DamageClass: which stat pair a move uses, decided once per move for both generations.

#include <string_view>

#include "data/type.h"

namespace vantorel {

enum class DamageClass { Physical, Special };

// "Struggle" is always Physical and "Future Sight" always Special; otherwise the move's type
// decides. A type in neither list (only a name outside the catalogue has one) counts as
// Physical.
DamageClass DecideDamageClass(std::string_view skill, Type moveType);

}  // namespace vantorel
