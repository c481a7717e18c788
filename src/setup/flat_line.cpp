// SPDX-License-Identifier: MIT
#include "setup/flat_line.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "setup/json_number.h"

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
        while (End - At >= 16) {
            const unsigned plain = FirstNotPlain16(At);
            At += plain;
            if (plain < 16) break;
        }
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

bool FlatLineReader::Scan(std::string_view line) {
    Cursor cursor{line.data(), line.data() + line.size()};
    count_ = 0;
    cursor.SkipSpace();
    if (!cursor.Take('{')) return false;
    cursor.SkipSpace();
    if (!cursor.Take('}')) {
        for (;;) {
            if (count_ == kMaxMembers) return false;
            Member& member = members_[count_++];
            member.Start = cursor.At;
            std::string_view name;
            if (!cursor.Take('"') || !cursor.PlainString(name)) return false;
            const std::optional<InputKey> key = FindInputKey(name);
            if (!key) return false;
            member.Key = *key;
            cursor.SkipSpace();
            if (!cursor.Take(':')) return false;
            cursor.SkipSpace();
            if (cursor.At == cursor.End) return false;
            const char first = *cursor.At;
            if (first == '"') {
                ++cursor.At;
                member.ValueType = Type::String;
                if (!cursor.PlainString(member.Text)) return false;
            } else if (first == '-' || (first >= '0' && first <= '9')) {
                member.ValueType = Type::Number;
                if (JsonNumberText(cursor.NumberToken(), scratch_, member.Number, member.Text) !=
                    NumberProblem::None)
                    return false;
            } else if (cursor.TakeWord("true")) {
                member.ValueType = Type::True;
                if (!cursor.AtValueEnd()) return false;
            } else if (cursor.TakeWord("false")) {
                member.ValueType = Type::False;
                if (!cursor.AtValueEnd()) return false;
            } else {
                return false;
            }
            cursor.SkipSpace();
            if (cursor.Take('}')) break;
            if (!cursor.Take(',')) return false;
            cursor.SkipSpace();
        }
    }
    cursor.SkipSpace();
    return cursor.At == cursor.End;
}

std::optional<ReadOutcome> FlatLineReader::Read(std::string_view line, CalcRequest& request,
                                                std::string& error, const char*& refusedAt) {
    refusedAt = nullptr;
    if (!Scan(line)) return std::nullopt;
    // The line is well-formed JSON, so the first refusal is the answer.
    for (std::size_t i = 0; i < count_; ++i) {
        const Member& member = members_[i];
        if (request.IsSkipped(member.Key)) continue;
        bool accepted = false;
        switch (member.ValueType) {
            case Type::String:
                accepted = request.SetText(member.Key, member.Text, error);
                break;
            case Type::Number:
                accepted = request.SetNumber(member.Key, member.Text, error);
                break;
            case Type::True:
            case Type::False:
                accepted = request.SetFlag(member.Key, member.ValueType == Type::True, error);
                break;
        }
        if (!accepted) {
            refusedAt = member.Start;
            return ReadOutcome::Refused;
        }
    }
    return ReadOutcome::Read;
}

}  // namespace vantorel::cli
