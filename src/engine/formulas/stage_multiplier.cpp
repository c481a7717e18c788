// SPDX-License-Identifier: MIT
#include "engine/formulas/stage_multiplier.h"

#include <array>

namespace vantorel {

namespace {

// Divides in double and narrows to float once: Ratio(-1) is 2.0 / 3 narrowed, Ratio(1) is 3.0 / 2
// = 1.5.
constexpr float Ratio(int n) {
    return n < 0 ? static_cast<float>(2.0 / (2 - n)) : static_cast<float>((2.0 + n) / 2);
}

constexpr std::array<float, 13> kMultipliers = {
    Ratio(-6), Ratio(-5), Ratio(-4), Ratio(-3), Ratio(-2), Ratio(-1), Ratio(0),
    Ratio(1),  Ratio(2),  Ratio(3),  Ratio(4),  Ratio(5),  Ratio(6),
};

}  // namespace

float StageMultiplier(int stage) {
    if (stage < kMinStage || stage > kMaxStage) return 1.0f;  // outside the precondition
    // Stage -6 reads index 0 and stage 6 index 12, so the table must stay in ascending stage
    // order.
    return kMultipliers[static_cast<std::size_t>(stage - kMinStage)];
}

}  // namespace vantorel
