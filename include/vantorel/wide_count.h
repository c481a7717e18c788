// SPDX-License-Identifier: MIT
#pragma once
// WideCount: an unsigned whole number of 832 bits, enough to count the outcomes of ten uses of a
// move that strikes two to five times, each strike critical by chance and each use hitting by
// chance ((256 x 8 x (39 x 256)^5)^10 < 2^775), and to scale such a count by 1000 exactly. Only the limbs in use are worked on, so the
// small counts of single hits stay cheap.

#include <algorithm>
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
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
        used_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
    }

    // Wraps modulo 2^832; callers keep their counts far below it.
    constexpr WideCount& operator+=(const WideCount& other) {
        const std::size_t used = std::max(used_, other.used_);
        std::uint64_t carry = 0;
        std::size_t i = 0;
        for (; i < used; ++i) {
            carry += std::uint64_t{limbs_[i]} + other.limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        used_ = static_cast<std::uint8_t>(used);
        if (carry != 0 && i < kLimbs) {
            limbs_[i] = static_cast<std::uint32_t>(carry);
            used_ = static_cast<std::uint8_t>(i + 1);
        }
        return *this;
    }

    constexpr WideCount& operator*=(std::uint32_t factor) {
        if (factor == 0) return *this = WideCount();
        std::uint64_t carry = 0;
        std::size_t i = 0;
        for (; i < used_; ++i) {
            carry += std::uint64_t{limbs_[i]} * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0 && i < kLimbs) {
            limbs_[i] = static_cast<std::uint32_t>(carry);
            used_ = static_cast<std::uint8_t>(i + 1);
        }
        return *this;
    }

    // By a 64-bit factor, as two 32-bit steps.
    WideCount& MultiplyBy(std::uint64_t factor);

    friend constexpr WideCount operator+(WideCount a, const WideCount& b) { return a += b; }
    // The low 832 bits of the product.
    friend WideCount operator*(const WideCount& a, const WideCount& b);
    friend constexpr WideCount operator*(WideCount a, std::uint32_t factor) { return a *= factor; }

    friend constexpr std::strong_ordering operator<=>(const WideCount& a, const WideCount& b) {
        if (a.used_ != b.used_) return a.used_ <=> b.used_;
        for (std::size_t i = a.used_; i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }
    friend constexpr bool operator==(const WideCount& a, const WideCount& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

    constexpr bool IsZero() const { return used_ == 0; }

    // The number of binary digits (0 for zero).
    int BitLength() const;

    // From 64-bit limbs, least significant first (as many as fit).
    static WideCount FromLimbs(const std::uint64_t* limbs, std::size_t count);

    // The nearest double (or one next to it): for display only.
    double ToDouble() const;

    // Decimal digits, without separators.
    std::string ToString() const;

    // 32-bit limbs keep every step in standard 64-bit arithmetic.
    static constexpr std::size_t kLimbs = 26;

private:
    std::array<std::uint32_t, kLimbs> limbs_{};  // least significant first
    std::uint8_t used_ = 0;                      // limbs_[used_] and above are zero
};

}  // namespace vantorel
