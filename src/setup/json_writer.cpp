// SPDX-License-Identifier: MIT
#include "vantorel/setup/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "vantorel/cell_text.h"

namespace vantorel::cli {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
        if (lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
        if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

// Bytes that go out as they are: printable ASCII other than the quote and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Whether none of the eight bytes is below 0x20, above 0x7F, the quote or the backslash. A byte
// that is one of them always makes its test's high bit set (bytes above it may too: a false
// alarm only sends the word to the byte loop).
constexpr bool AllPlain(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
    const std::uint64_t below = (word - 0x20 * kOnes) & ~word & kHigh;
    return ((word & kHigh) | below | hasZero(word ^ ('"' * kOnes)) |
            hasZero(word ^ ('\\' * kOnes))) == 0;
}
static_assert(AllPlain(0x2020202020202020u) && AllPlain(0x7E7E7E7E7E7E7E7Eu));
static_assert(!AllPlain(0x20202020201F2020u) && !AllPlain(0x2020202020202080u));
static_assert(!AllPlain(0x2020222020202020u) && !AllPlain(0x5C20202020202020u));

constexpr std::size_t kLongestEscape = 6;   // \u00XX for one byte

}  // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out) {
    cursor_ = local_.data();  // its bytes are written before they are read
    end_ = cursor_ + local_.size();
}

JsonWriter::~JsonWriter() {
    if (inLocal_) {
        out_.append(local_.data(), static_cast<std::size_t>(cursor_ - local_.data()));
    } else {
        out_.resize(static_cast<std::size_t>(cursor_ - out_.data()));
    }
}

void JsonWriter::Grow(std::size_t bytes) {
    if (inLocal_) {
        // Move what is written so far into `out_` and go on writing there.
        const auto written = static_cast<std::size_t>(cursor_ - local_.data());
        const std::size_t start = out_.size();
        out_.resize(start + written + std::max(bytes, kLocalRoom));
        std::memcpy(out_.data() + start, local_.data(), written);
        inLocal_ = false;
        cursor_ = out_.data() + start + written;
        end_ = out_.data() + out_.size();
        return;
    }
    const auto used = static_cast<std::size_t>(cursor_ - out_.data());
    out_.resize(std::max(2 * out_.size(), used + bytes));
    cursor_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

void JsonWriter::Put(std::string_view text) {
    std::memcpy(cursor_, text.data(), text.size());
    cursor_ += text.size();
}

void JsonWriter::Open(char bracket) {
    Separate();
    Room(1);
    Put(bracket);
    first_ = true;
}

void JsonWriter::Close(char bracket) {
    Room(1);
    Put(bracket);
    first_ = false;  // the object or array itself was the value just written
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    Room(key.size() + 3);
    Put('"');
    Put(key);
    Put('"');
    Put(':');
    afterKey_ = true;
}

#if !defined(__EMSCRIPTEN__)
bool JsonWriter::LastPlain(std::string_view text, std::size_t run, std::size_t& i) {
    const std::size_t n = text.size();
    const auto load = [&text](std::size_t at, auto word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        return word;
    };
    if (n >= 8) {
        // The word that ends where the text ends, over bytes this run copied as they are.
        const std::size_t back = n - 8;
        if (back < run || back >= i) return false;
        const std::uint64_t word = load(back, std::uint64_t{});
        if (!AllPlain(word)) return false;
        std::memcpy(cursor_ - (i - back), &word, sizeof word);
    } else if (n >= 4 && i == 0) {
        // Two words of four that overlap, tested as one of eight.
        const std::uint32_t first = load(0, std::uint32_t{});
        const std::uint32_t last = load(n - 4, std::uint32_t{});
        if (!AllPlain(std::uint64_t{first} << 32 | last)) return false;
        std::memcpy(cursor_, &first, sizeof first);
        std::memcpy(cursor_ + n - 4, &last, sizeof last);
    } else {
        return false;
    }
    cursor_ += n - i;
    i = n;
    return true;
}
#endif

void JsonWriter::String(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    Separate();
    Room(text.size() * kLongestEscape + 2);
    Put('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t run = i;  // copied as it is from here
        // Names and cell texts are short and plain: eight bytes a step while all are plain.
        while (i + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (!AllPlain(word)) break;
            std::memcpy(cursor_, &word, sizeof word);
            cursor_ += sizeof word;
            i += sizeof word;
        }
#if !defined(__EMSCRIPTEN__)  // vantorel-calc's speed; the package's size
        if (i < text.size() && LastPlain(text, run, i)) break;
#else
        (void)run;
#endif
        while (i < text.size() && kPlainBytes[static_cast<unsigned char>(text[i])]) {
            *cursor_++ = text[i++];
        }
        if (i == text.size()) break;

        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            if (length == 0) {
                Put("\\ufffd");
                ++i;
            } else {
                Put(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                Put("\\\"");
                break;
            case '\\':
                Put("\\\\");
                break;
            case '\n':
                Put("\\n");
                break;
            case '\r':
                Put("\\r");
                break;
            case '\t':
                Put("\\t");
                break;
            case '\b':
                Put("\\b");
                break;
            case '\f':
                Put("\\f");
                break;
            default:
                Put("\\u00");
                Put(kHex[c >> 4]);
                Put(kHex[c & 0xF]);
        }
        ++i;
    }
    Put('"');
}

void JsonWriter::PlainString(std::string_view text) {
    Separate();
    Room(text.size() + 2);
    Put('"');
    Put(text);
    Put('"');
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    Room(20);  // "-9223372036854775808"
    cursor_ = WriteWholeNumber(cursor_, value);
}

void JsonWriter::Bool(bool value) {
    Separate();
    Room(5);
    Put(value ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::Double(double value) {
    Separate();
    Room(24);  // "-2.2250738585072014e-308"
#if defined(__EMSCRIPTEN__)
    // The page's C++ library has no floating-point to_chars; the page writes no doubles.
    cursor_ += std::snprintf(cursor_, 25, "%.17g", value);
#else
    cursor_ = std::to_chars(cursor_, end_, value).ptr;
#endif
}

}  // namespace vantorel::cli
