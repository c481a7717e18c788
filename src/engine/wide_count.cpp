// SPDX-License-Identifier: MIT
#include "vantorel/wide_count.h"

#include <algorithm>

namespace vantorel {

double WideCount::ToDouble() const {
    double value = 0;
    // Starts at the highest limb and shifts by 2^32 per limb; large counts are rounded to a
    // double's precision.
    for (std::size_t i = kLimbs; i-- > 0;) value = value * 4294967296.0 + limbs_[i];
    return value;
}

std::string WideCount::ToString() const {
    if (IsZero()) return "0";
    std::array<std::uint32_t, kLimbs> rest = limbs_;
    std::string digits;
    const auto restIsZero = [&rest] {
        return std::all_of(rest.begin(), rest.end(), [](std::uint32_t l) { return l == 0; });
    };
    // Divides by ten until nothing is left, which yields the lowest digit first; hence the
    // reversal.
    while (!restIsZero()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = kLimbs; i-- > 0;) {
            // The remainder is below 10, so the quotient fits 32 bits.
            const std::uint64_t current = (remainder << 32) | rest[i];
            rest[i] = static_cast<std::uint32_t>(current / 10);
            remainder = current % 10;
        }
        digits.push_back(static_cast<char>('0' + static_cast<int>(remainder)));
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace vantorel
