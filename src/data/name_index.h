// SPDX-License-Identifier: MIT
#pragma once
// Name look-up shared by the constant tables: an open-addressing hash table filled at compile
// time. A look-up hashes the name once and then, almost always, compares a single entry, so a
// calculation can afford many of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace vantorel {

template <std::size_t N>
class NameIndex {
    static_assert(N > 0 && N < 0xFFFF, "positions are held in 16 bits");

public:
    constexpr explicit NameIndex(const std::array<std::string_view, N>& names) {
        for (std::size_t position = 0; position < N; ++position) {
            std::size_t slot = Hash(names[position]) & kMask;
            while (slots_[slot].Position != kEmpty) slot = (slot + 1) & kMask;
            slots_[slot] = {names[position], static_cast<std::uint16_t>(position)};
        }
    }

    // The position of the name in the list the index was built from: exact, case-sensitive,
    // untrimmed whole-text match; nullopt for any other text. The table is never full, so the
    // probe always reaches an empty slot.
    constexpr std::optional<std::size_t> Find(std::string_view name) const {
        for (std::size_t slot = Hash(name) & kMask; slots_[slot].Position != kEmpty;
             slot = (slot + 1) & kMask) {
            if (SameText(slots_[slot].Name, name)) return slots_[slot].Position;
        }
        return std::nullopt;
    }

    // True when every name is found at its own position, i.e. no name occurs twice.
    constexpr bool FindsEachAtItsPosition(const std::array<std::string_view, N>& names) const {
        for (std::size_t position = 0; position < N; ++position) {
            if (Find(names[position]) != position) return false;
        }
        return true;
    }

private:
    // At most half full, which keeps probe sequences short.
    static constexpr std::size_t Capacity() {
        std::size_t capacity = 4;
        while (capacity < 2 * N) capacity *= 2;
        return capacity;
    }
    static constexpr std::size_t kMask = Capacity() - 1;
    static constexpr std::uint16_t kEmpty = 0xFFFF;

    // Mixes the length with the first two and the last two characters: constant time, and
    // enough to spread the names of these tables (collisions only lengthen a probe).
    static constexpr std::size_t Hash(std::string_view name) {
        const std::size_t n = name.size();
        auto at = [name](std::size_t i) {
            return std::uint32_t{static_cast<unsigned char>(name[i])};
        };
        std::uint32_t key = static_cast<std::uint32_t>(n);
        if (n >= 2) {
            key ^= at(0) | at(1) << 8 | at(n - 2) << 16 | at(n - 1) << 24;
        } else if (n == 1) {
            key ^= at(0) << 8;
        }
        key *= 0x9E3779B1u;
        return key ^ (key >> 15);
    }

    // Equality without a call to memcmp: names are short, so two overlapping loads of 8 or 4
    // bytes cover one; a look-up ends with exactly one such comparison almost always.
    static constexpr bool SameText(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        if (std::is_constant_evaluated() || n < 4 || n > 16) return a == b;
        if (n < 8) {
            return Load<std::uint32_t>(a.data()) == Load<std::uint32_t>(b.data()) &&
                   Load<std::uint32_t>(a.data() + n - 4) == Load<std::uint32_t>(b.data() + n - 4);
        }
        return Load<std::uint64_t>(a.data()) == Load<std::uint64_t>(b.data()) &&
               Load<std::uint64_t>(a.data() + n - 8) == Load<std::uint64_t>(b.data() + n - 8);
    }
    template <typename Word>
    static Word Load(const char* at) {
        Word word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }

    struct Slot {
        std::string_view Name;
        std::uint16_t Position = kEmpty;
    };
    std::array<Slot, Capacity()> slots_{};
};

}  // namespace vantorel
