// SPDX-License-Identifier: MIT
#pragma once
// The request keys by name, for FindInputKey and for the line reader that inlines its look-up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "vantorel/setup/input_keys.h"

namespace vantorel::cli {

// Every key by its name in an open-addressing table filled at compile time: a line names about
// twenty keys, and a look-up is one hash and, almost always, one comparison of words.
class KeyIndex {
public:
    constexpr explicit KeyIndex(const std::array<InputKeyInfo, kInputKeyCount>& keys) {
        for (std::size_t i = 0; i < kInputKeyCount; ++i) {
            std::size_t slot = Hash(keys[i].Name) & kMask;
            while (slots_[slot].Used) slot = (slot + 1) & kMask;
            slots_[slot] = {keys[i].Name, InputKey{static_cast<std::uint8_t>(i)}, true};
        }
    }

    std::optional<InputKey> Find(std::string_view name) const {
        for (std::size_t slot = Hash(name) & kMask; slots_[slot].Used; slot = (slot + 1) & kMask) {
            if (Same(slots_[slot].Name, name)) return slots_[slot].Key;
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kMask = 127;  // at most half full
    static_assert(2 * kInputKeyCount <= kMask + 1);

    // The length with the first two and the last two characters.
    static constexpr std::size_t Hash(std::string_view name) {
        const std::size_t n = name.size();
        const auto at = [name](std::size_t i) {
            return std::uint32_t{static_cast<unsigned char>(name[i])};
        };
        std::uint32_t key = static_cast<std::uint32_t>(n);
        if (n >= 2) key ^= at(0) | at(1) << 8 | at(n - 2) << 16 | at(n - 1) << 24;
        key *= 0x9E3779B1u;
        return key ^ (key >> 15);
    }

    // Without a call to memcmp: two overlapping words of 4 or 8 bytes, or four of 8.
    static bool Same(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        if (n < 4) return a == b;
        const auto word = [](std::string_view text, std::size_t at, auto size) {
            decltype(size) value = 0;
            std::memcpy(&value, text.data() + at, sizeof value);
            return value;
        };
        if (n < 8) {
            return word(a, 0, std::uint32_t{}) == word(b, 0, std::uint32_t{}) &&
                   word(a, n - 4, std::uint32_t{}) == word(b, n - 4, std::uint32_t{});
        }
        const auto same8 = [&](std::size_t at) {
            return word(a, at, std::uint64_t{}) == word(b, at, std::uint64_t{});
        };
        if (n <= 16) return same8(0) && same8(n - 8);
        if (n <= 32) return same8(0) && same8(8) && same8(n - 16) && same8(n - 8);
        return a == b;
    }

    struct Slot {
        std::string_view Name;
        InputKey Key{};
        bool Used = false;
    };
    std::array<Slot, kMask + 1> slots_{};
};


// Every key of InputKeys().
extern const KeyIndex kInputKeyIndex;

}  // namespace vantorel::cli
