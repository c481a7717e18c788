#pragma once
// The record's 24 damage fields by name, for the JSON answers and the tests.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "vantorel/report.h"
#include "vantorel/results.h"

namespace vantorel {

struct DamageField {
    std::string_view Name;
    std::int32_t DamageResults::*Member;
};

// The 24 damage fields: first move, then second; within a move generation 1, generation 1
// critical, generation 2, generation 2 critical; minimum, average, maximum within each.
extern const std::array<DamageField, 24> kDamageFields;

}  // namespace vantorel
