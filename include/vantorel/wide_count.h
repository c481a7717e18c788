// SPDX-License-Identifier: MIT
#pragma once
// WideCount: an unsigned whole number of 192 bits, enough to count the outcomes of ten hits
// with critical hits ((39 x 256)^10 < 2^133) and to scale such a count by 1000 exactly.

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace vantorel {

class WideCount {
public:
    constexpr WideCount() = default;
    // A widening, as for the built-in unsigned types.
    constexpr WideCount(std::uint64_t value)  // NOLINT(google-explicit-constructor)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}

    // Wraps modulo 2^192; callers keep their counts far below it.
    constexpr WideCount& operator+=(const WideCount& other) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            carry += std::uint64_t{limbs_[i]} + other.limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return *this;
    }

    constexpr WideCount& operator*=(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            carry += std::uint64_t{limbs_[i]} * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return *this;
    }

    friend constexpr WideCount operator+(WideCount a, const WideCount& b) { return a += b; }
    friend constexpr WideCount operator*(WideCount a, std::uint32_t factor) { return a *= factor; }

    friend constexpr std::strong_ordering operator<=>(const WideCount& a, const WideCount& b) {
        for (std::size_t i = kLimbs; i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }
    friend constexpr bool operator==(const WideCount&, const WideCount&) = default;

    constexpr bool IsZero() const { return *this == WideCount(); }

    // The nearest double (or one next to it): for display only.
    double ToDouble() const;

    // Decimal digits, without separators.
    std::string ToString() const;

private:
    // 32-bit limbs keep every step in standard 64-bit arithmetic.
    static constexpr std::size_t kLimbs = 6;
    std::array<std::uint32_t, kLimbs> limbs_{};  // least significant first
};

}  // namespace vantorel
