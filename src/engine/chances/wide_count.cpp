// SPDX-License-Identifier: MIT
#include "vantorel/wide_count.h"

#include <algorithm>
#include <bit>

namespace vantorel {

// Splits the factor into 32-bit halves: the low product is saved first, since the next step
// overwrites this value with the high one, which then moves up a limb before both are added.
WideCount& WideCount::MultiplyBy(std::uint64_t factor) {
    const WideCount low = *this * static_cast<std::uint32_t>(factor);
    *this *= static_cast<std::uint32_t>(factor >> 32);
    // Shifted up by one limb: (high part) x 2^32.
    if (used_ != 0) {
        // With all limbs in use the highest one is dropped, so the result wraps at kLimbs limbs.
        const std::size_t top = std::min<std::size_t>(used_, kLimbs - 1);
        for (std::size_t i = top; i-- > 0;) limbs_[i + 1] = limbs_[i];
        limbs_[0] = 0;
        used_ = static_cast<std::uint8_t>(top + 1);
    }
    return *this += low;
}

WideCount operator*(const WideCount& a, const WideCount& b) {
    WideCount product;
    for (std::size_t i = 0; i < a.used_; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.used_ && i + j < WideCount::kLimbs; ++j) {
            // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1, so the sum never wraps.
            carry += std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j];
            product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // Earlier rows ended one limb lower, so this limb is still zero and the carry can be
        // assigned.
        if (i + b.used_ < WideCount::kLimbs)
            product.limbs_[i + b.used_] = static_cast<std::uint32_t>(carry);
    }
    std::size_t used = std::min<std::size_t>(a.used_ + b.used_, WideCount::kLimbs);
    while (used > 0 && product.limbs_[used - 1] == 0) --used;
    product.used_ = static_cast<std::uint8_t>(used);
    return product;
}

// Relies on a nonzero top limb: two limbs with 5 on top give 32 + 3 = 35.
int WideCount::BitLength() const {
    if (used_ == 0) return 0;
    return static_cast<int>((used_ - 1u) * 32u) + std::bit_width(limbs_[used_ - 1u]);
}

WideCount WideCount::FromLimbs(const std::uint64_t* limbs, std::size_t count) {
    WideCount value;
    for (std::size_t i = 0; i < count && 2 * i + 1 < kLimbs; ++i) {
        value.limbs_[2 * i] = static_cast<std::uint32_t>(limbs[i]);
        value.limbs_[2 * i + 1] = static_cast<std::uint32_t>(limbs[i] >> 32);
    }
    // Leading zero limbs are trimmed, as BitLength reads the limb at used_ - 1.
    std::size_t used = std::min(2 * count, kLimbs);
    while (used > 0 && value.limbs_[used - 1] == 0) --used;
    value.used_ = static_cast<std::uint8_t>(used);
    return value;
}

double WideCount::ToDouble() const {
    double value = 0;
    for (std::size_t i = used_; i-- > 0;) value = value * 4294967296.0 + limbs_[i];
    return value;
}

std::string WideCount::ToString() const {
    if (IsZero()) return "0";
    std::array<std::uint32_t, kLimbs> rest = limbs_;
    std::size_t used = used_;
    std::string digits;
    while (used > 0) {
        // Nine digits at a time.
        std::uint64_t remainder = 0;
        for (std::size_t i = used; i-- > 0;) {
            // The remainder stays below 10^9, so the quotient fits in 32 bits.
            const std::uint64_t current = (remainder << 32) | rest[i];
            rest[i] = static_cast<std::uint32_t>(current / 1000000000);
            remainder = current % 1000000000;
        }
        while (used > 0 && rest[used - 1] == 0) --used;
        // While limbs remain, all nine digits are written, zeros included: 5000000007 gives 7 and
        // eight zeros, then 5, reversed at the end.
        for (int d = 0; d < 9 && (used > 0 || remainder != 0); ++d) {
            digits.push_back(static_cast<char>('0' + static_cast<int>(remainder % 10)));
            remainder /= 10;
        }
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace vantorel
