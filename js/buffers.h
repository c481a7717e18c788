// SPDX-License-Identifier: MIT
#pragma once
// The buffers in linear memory through which the package's JavaScript and the engine talk: the
// entries of a request (or of a form's values), their numbers and texts, and the answer's
// numbers and text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "vantorel/results.h"

namespace vantorel::npm {

// How an entry's value is given. NumberText: a number as its shortest decimal text (A, B as
// for Text). WrongType: a value of a type no key takes (A: 0 null, 1 an array, 2 an object,
// 3 a number too large for a double).
enum class ValueType : std::int32_t {
    Number = 0, ListEntry = 1, Text = 2, Flag = 3, NumberText = 4, WrongType = 5 };

// One entry: the key's index in the request's key table (or the field's in the field table),
// how its value is given, and the value: Number in gNumbers[entry]; ListEntry the index into
// the key's list; Text an offset and a length in the text buffer; Flag 0 or 1.
struct Entry {
    std::int32_t Key;
    ValueType Type;
    std::int32_t A;
    std::int32_t B;
};

inline constexpr std::size_t kMaxEntries = 64;
// Rolls of one move: four columns of 39.
inline constexpr std::size_t kOutputInts = 4 * vantorel::kRollCount;

inline std::array<Entry, kMaxEntries> gEntries;
inline std::array<double, kMaxEntries> gNumbers;
inline std::array<std::int32_t, kOutputInts> gOutput;
inline std::string gTextIn;   // texts of the entries, as the JavaScript wrote them
inline std::string gTextOut;  // messages and JSON answers

// What a call answers.
enum Status : std::int32_t { kDone = 0, kError = 1, kRefused = 2 };

// The text of an entry given as Text or NumberText.
inline std::string_view EntryText(const Entry& entry) {
    return std::string_view(gTextIn).substr(static_cast<std::size_t>(entry.A),
                                            static_cast<std::size_t>(entry.B));
}

}  // namespace vantorel::npm
