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

// The stage of a stage box's text: exactly "-6" ... "6" as the spinner writes them. Inline, as
// the run reads four of them.
inline std::optional<int> ParseStage(std::string_view text) {
    if (text.size() == 1) {
        const unsigned digit = static_cast<unsigned char>(text[0]) - unsigned{'0'};
        if (digit <= 6) return static_cast<int>(digit);
        return std::nullopt;
    }
    // "-1" ... "-6"; the spinner never writes "-0".
    if (text.size() == 2 && text[0] == '-') {
        const unsigned digit = static_cast<unsigned char>(text[1]) - unsigned{'0'};
        if (digit >= 1 && digit <= 6) return -static_cast<int>(digit);
    }
    return std::nullopt;
}

}  // namespace vantorel
