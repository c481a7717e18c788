// SPDX-License-Identifier: MIT
#pragma once
// Decoding a fuzzer's bytes into control texts. Every text is length-prefixed, so that a box
// can hold any bytes at all; a list choice is either an entry of the list (part of the time,
// so that runs get past validation) or an arbitrary text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantorel::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::uint8_t Byte() {
        if (bytes_.empty()) return 0;
        const std::uint8_t b = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return b;
    }

    // One length byte, then that many bytes (fewer when the input ends).
    std::string Text() {
        // The length byte first: it shortens what is left.
        const std::uint8_t wanted = Byte();
        const std::size_t length = std::min<std::size_t>(wanted, bytes_.size());
        std::string text(reinterpret_cast<const char*>(bytes_.data()), length);
        bytes_ = bytes_.subspan(length);
        return text;
    }

    // A control byte below 0x80 is the length of an arbitrary text that follows; otherwise its
    // low bits and the next byte pick an entry of `list`, or "" one step past its end.
    template <typename List>
    std::string Choice(const List& list) {
        const std::uint8_t control = Byte();
        if (control < 0x80) {
            const std::size_t length = std::min<std::size_t>(control, bytes_.size());
            std::string text(reinterpret_cast<const char*>(bytes_.data()), length);
            bytes_ = bytes_.subspan(length);
            return text;
        }
        const std::size_t pick = (std::size_t{control & 0x7Fu} << 8 | Byte()) % (list.size() + 1);
        return pick == list.size() ? std::string() : std::string(NameOf(list[pick]));
    }

private:
    static std::string_view NameOf(std::string_view name) { return name; }
    template <typename Entry>
    static std::string_view NameOf(const Entry& entry) {
        return entry.Name;
    }

    std::span<const std::uint8_t> bytes_;
};

// Stops the fuzzer with a crash report when an invariant does not hold.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace vantorel::fuzz
