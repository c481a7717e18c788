// SPDX-License-Identifier: MIT
#include "engine/formulas/damage_class.h"

namespace vantorel {

// Sorts a move into Physical or Special, with two names tested before the type so that their type
// has no say.
DamageClass DecideDamageClass(std::string_view skill, Type moveType) {
    if (skill == "Struggle") return DamageClass::Physical;
    if (skill == "Future Sight") return DamageClass::Special;
    switch (moveType) {
        case Type::Fire:
        case Type::Water:
        case Type::Grass:
        case Type::Electric:
        case Type::Psychic:
        case Type::Ice:
        case Type::Dragon:
        case Type::Dark:
            return DamageClass::Special;
        // A new Special type needs a case above, or it lands here.
        default:
            return DamageClass::Physical;
    }
}

}  // namespace vantorel
