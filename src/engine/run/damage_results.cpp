// SPDX-License-Identifier: MIT
#include "vantorel/results.h"


namespace vantorel {

// Pairs the name of each damage field with a pointer to the DamageResults member of that name. The
// macro makes both from one token, so text and member cannot drift apart.
#define VANTOREL_FIELD(name) DamageField{#name, &DamageResults::name}
// The order is part of the contract, since WriteRecord fills it by running index: GSCCHAvgDamage2
// is 12 + 9 + 1 = 22.
const std::array<DamageField, 24> kDamageFields = {
    VANTOREL_FIELD(RBYMinDamage),    VANTOREL_FIELD(RBYAvgDamage),
    VANTOREL_FIELD(RBYMaxDamage),    VANTOREL_FIELD(RBYCHMinDamage),
    VANTOREL_FIELD(RBYCHAvgDamage),  VANTOREL_FIELD(RBYCHMaxDamage),
    VANTOREL_FIELD(GSCMinDamage),    VANTOREL_FIELD(GSCAvgDamage),
    VANTOREL_FIELD(GSCMaxDamage),    VANTOREL_FIELD(GSCCHMinDamage),
    VANTOREL_FIELD(GSCCHAvgDamage),  VANTOREL_FIELD(GSCCHMaxDamage),
    VANTOREL_FIELD(RBYMinDamage2),   VANTOREL_FIELD(RBYAvgDamage2),
    VANTOREL_FIELD(RBYMaxDamage2),   VANTOREL_FIELD(RBYCHMinDamage2),
    VANTOREL_FIELD(RBYCHAvgDamage2), VANTOREL_FIELD(RBYCHMaxDamage2),
    VANTOREL_FIELD(GSCMinDamage2),   VANTOREL_FIELD(GSCAvgDamage2),
    VANTOREL_FIELD(GSCMaxDamage2),   VANTOREL_FIELD(GSCCHMinDamage2),
    VANTOREL_FIELD(GSCCHAvgDamage2), VANTOREL_FIELD(GSCCHMaxDamage2),
};
#undef VANTOREL_FIELD

}  // namespace vantorel
