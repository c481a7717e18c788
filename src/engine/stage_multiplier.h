// SPDX-License-Identifier: MIT
#pragma once
// StageMultiplier: the stat-stage table.

#include <optional>
#include <string_view>

namespace vantorel {

inline constexpr int kMinStage = -6;
inline constexpr int kMaxStage = 6;

// 2/(2-n) below 0 and (2+n)/2 from 0 up, computed in double and held as a 32-bit float.
// Precondition: kMinStage <= stage <= kMaxStage.
float StageMultiplier(int stage);

// The stage of a stage box's text: exactly "-6" ... "6" as the spinner writes them.
std::optional<int> ParseStage(std::string_view text);

}  // namespace vantorel
