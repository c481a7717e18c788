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

// Every key by its name in a table filled at compile time without collisions: a line names
// about twenty keys, and a look-up is one hash, one slot and one comparison of words.
class KeyIndex {
public:
    constexpr explicit KeyIndex(const std::array<InputKeyInfo, kInputKeyCount>& keys)
        : multiplier_(CollisionFreeMultiplier(keys)) {
        for (std::size_t i = 0; i < kInputKeyCount; ++i)
            slots_[SlotOf(keys[i].Name, multiplier_)] = {
                keys[i].Name, InputKey{static_cast<std::uint8_t>(i)}, true};
    }

    std::optional<InputKey> Find(std::string_view name) const {
        const Slot& slot = slots_[SlotOf(name, multiplier_)];
        if (slot.Used && Same(slot.Name, name)) return slot.Key;
        return std::nullopt;
    }

    // The multiplier is always odd where one was found; checked where the table is made.
    constexpr bool SeparatesEveryKey() const { return multiplier_ != 0; }

private:
    static constexpr std::size_t kSlotBits = 8;
    static_assert(4 * kInputKeyCount <= std::size_t{1} << kSlotBits);

    // The length with the first two and the last two characters, which tell these keys apart,
    // mixed by the multiplier into the slot's bits.
    static constexpr std::size_t SlotOf(std::string_view name, std::uint32_t multiplier) {
        const std::size_t n = name.size();
        const auto at = [name](std::size_t i) {
            return std::uint32_t{static_cast<unsigned char>(name[i])};
        };
        std::uint32_t key = static_cast<std::uint32_t>(n);
        if (n >= 2) key ^= at(0) | at(1) << 8 | at(n - 2) << 16 | at(n - 1) << 24;
        key *= multiplier;
        return key >> (32 - kSlotBits);
    }

    // The first of a fixed series of odd multipliers that gives every key a slot of its own.
    static constexpr std::uint32_t CollisionFreeMultiplier(
        const std::array<InputKeyInfo, kInputKeyCount>& keys) {
        std::uint32_t multiplier = 0x9E3779B1u;
        for (int tries = 0; tries < 100000; ++tries, multiplier += 0x6A09E668u) {
            std::array<bool, std::size_t{1} << kSlotBits> used{};
            bool clash = false;
            for (std::size_t i = 0; i < kInputKeyCount && !clash; ++i) {
                bool& slot = used[SlotOf(keys[i].Name, multiplier | 1)];
                clash = slot;
                slot = true;
            }
            if (!clash) return multiplier | 1;
        }
        return 0;  // none: SeparatesEveryKey() says so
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
    std::uint32_t multiplier_;
    std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};


// Every key of InputKeys().
extern const KeyIndex kInputKeyIndex;

}  // namespace vantorel::cli
