// SPDX-License-Identifier: MIT
#include "setup/flat_line.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "setup/json_number.h"
#include "setup/key_index.h"

namespace vantorel::cli {
namespace {

// The bytes a string may hold as they are, without its reader looking further: printable
// ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The position in the 16 bytes at `at` of the first that ends a plain string's run (a quote, a
// backslash, a control character, a byte outside ASCII); 16 when none does.
#if defined(__SSE2__)
inline unsigned FirstNotPlain16(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // As signed bytes, those outside ASCII are below the space too.
    const __m128i stop = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
        _mm_cmplt_epi8(bytes, _mm_set1_epi8(' ')));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stop));
    return mask != 0 ? static_cast<unsigned>(std::countr_zero(mask)) : 16u;
}
#endif

// A cursor over the line; every read stops at its end.
struct Cursor {
    const char* At;
    const char* End;

    // Most lines have no space between tokens: one comparison says so.
    [[gnu::always_inline]] void SkipSpace() {
        if (At != End && static_cast<unsigned char>(*At) <= ' ') SkipSomeSpace();
    }
    void SkipSomeSpace() {
        while (At != End && IsSpace(*At)) ++At;
    }
    bool Take(char c) {
        if (At == End || *At != c) return false;
        ++At;
        return true;
    }
    // Take after any white space, looked for only when `c` is not next.
    bool TakeAfterSpace(char c) {
        if (Take(c)) return true;
        SkipSomeSpace();
        return Take(c);
    }
    bool TakeWord(std::string_view word) {
        if (static_cast<std::size_t>(End - At) < word.size() ||
            std::string_view(At, word.size()) != word)
            return false;
        At += word.size();
        return true;
    }
    // The text of a plain string, the opening quote already taken.
    bool PlainString(std::string_view& text) {
        const char* start = At;
#if defined(__SSE2__)
        // Sixteen bytes at a time while sixteen are left.
        for (unsigned plain = 16; plain == 16 && End - At >= 16; At += plain)
            plain = FirstNotPlain16(At);
        if (End - At < 16)
#endif
            while (At != End && kPlain[static_cast<unsigned char>(*At)]) ++At;
        if (At == End || *At != '"') return false;
        text = std::string_view(start, static_cast<std::size_t>(At - start));
        ++At;
        return true;
    }
    // A number's token: up to the white space, comma or brace after it.
    std::string_view NumberToken() {
        const char* start = At;
        while (At != End && !IsSpace(*At) && *At != ',' && *At != '}') ++At;
        return {start, static_cast<std::size_t>(At - start)};
    }
    // After a literal: what may follow a value.
    bool AtValueEnd() const { return At == End || IsSpace(*At) || *At == ',' || *At == '}'; }
};

}  // namespace

std::optional<ReadOutcome> FlatLineReader::Read(std::string_view line, CalcRequest& request,
                                                std::string& error, const char*& refusedAt) {
    refusedAt = nullptr;
    bool applied = false;  // the request has seen a member
    // Members go to the request as they are read; one that it refuses is the answer unless the
    // rest of the line is not of this shape.
    const auto apply = [&](const char* start, InputKey key, auto set) {
        if (refusedAt != nullptr || request.IsSkipped(key)) return;
        applied = true;
        if (!set()) refusedAt = start;
    };
    // Leaves the request as the caller gave it, for the general reader.
    const auto notFlat = [&]() -> std::optional<ReadOutcome> {
        if (applied) {
            std::array<bool, kInputKeyCount> skipped{};
            for (std::size_t i = 0; i < kInputKeyCount; ++i)
                skipped[i] = request.IsSkipped(InputKey{static_cast<std::uint8_t>(i)});
            request.Reset();
            request.SkipKeys(skipped);
        }
        error.clear();
        refusedAt = nullptr;
        return std::nullopt;
    };

    Cursor cursor{line.data(), line.data() + line.size()};
    cursor.SkipSpace();
    if (!cursor.Take('{')) return notFlat();
    cursor.SkipSpace();
    if (!cursor.Take('}')) {
        for (;;) {
            const char* start = cursor.At;
            std::string_view name;
            if (!cursor.Take('"') || !cursor.PlainString(name)) return notFlat();
            const std::optional<InputKey> found = kInputKeyIndex.Find(name);
            if (!found) return notFlat();
            const InputKey key = *found;
            if (!cursor.TakeAfterSpace(':')) return notFlat();
            cursor.SkipSpace();
            if (cursor.At == cursor.End) return notFlat();
            const char first = *cursor.At;
            if (first == '"') {
                ++cursor.At;
                std::string_view text;
                if (!cursor.PlainString(text)) return notFlat();
                apply(start, key, [&] { return request.SetText(key, text, error); });
            } else if (first == '-' || (first >= '0' && first <= '9')) {
                std::string_view text;
                if (JsonNumberText(cursor.NumberToken(), scratch_, number_, text) !=
                    NumberProblem::None)
                    return notFlat();
                apply(start, key, [&] { return request.SetNumber(key, text, error); });
            } else if (cursor.TakeWord("true") || cursor.TakeWord("false")) {
                if (!cursor.AtValueEnd()) return notFlat();
                const bool flag = first == 't';
                apply(start, key, [&] { return request.SetFlag(key, flag, error); });
            } else {
                return notFlat();
            }
            if (!cursor.TakeAfterSpace(',')) {
                if (cursor.Take('}')) break;
                return notFlat();
            }
            cursor.SkipSpace();
        }
    }
    cursor.SkipSpace();
    if (cursor.At != cursor.End) return notFlat();
    return refusedAt != nullptr ? ReadOutcome::Refused : ReadOutcome::Read;
}

}  // namespace vantorel::cli
