// SPDX-License-Identifier: MIT
#pragma once
// StageMultiplier: the stat-stage table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel {

inline constexpr int kMinStage = -6;
inline constexpr int kMaxStage = 6;

// 2/(2-n) below 0 and (2+n)/2 from 0 up, computed in double and held as a 32-bit float.
// Precondition: kMinStage <= stage <= kMaxStage.
float StageMultiplier(int stage);

// The same table as exact fractions. A 16-bit stat times StageMultiplier(stage) in double
// precision, rounded half to even, is the exact product rounded: the multipliers from 0 up and
// 1/2, 1/4 are exact floats, and the others (2/3, 2/5, 1/3, 2/7) miss by less than 2^-24 of
// themselves, under 2^-9 on a 16-bit stat, while the exact product's fraction, a multiple of
// 1/3, 1/5 or 1/7, lies at least 1/14 from a half. Outside the precondition 1/1, as
// StageMultiplier answers 1 there. A test checks every stage on every 16-bit stat.
struct StageFraction {
    std::int32_t Numerator;
    std::int32_t Denominator;
};

// Stages -6 ... 6: 2/(2-n) below 0, (2+n)/2 from 0 up.
inline constexpr std::array<StageFraction, 13> kStageRatios = {{
    {2, 8}, {2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2},
    {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2},
}};

constexpr StageFraction StageRatio(int stage) {
    if (stage < kMinStage || stage > kMaxStage) return {1, 1};
    return kStageRatios[static_cast<std::size_t>(stage - kMinStage)];
}

// A stat at its stage: stat x Numerator / Denominator rounded half to even, in integers.
inline std::int64_t StagedStat(std::int16_t stat, StageFraction ratio) {
    if (ratio.Numerator == ratio.Denominator) return stat;  // stage 0, the commonest
    const std::int32_t product = std::int32_t{stat} * ratio.Numerator;
    // Floor division and its remainder 0 <= r < Denominator, also below 0.
    std::int32_t quotient = product / ratio.Denominator;
    std::int32_t remainder = product % ratio.Denominator;
    if (remainder < 0) {
        --quotient;
        remainder += ratio.Denominator;
    }
    const std::int32_t twice = remainder * 2;
    if (twice > ratio.Denominator || (twice == ratio.Denominator && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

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
