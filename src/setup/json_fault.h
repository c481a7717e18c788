// SPDX-License-Identifier: MIT
#pragma once
// Where a malformed JSON text first goes wrong, by its structure alone: the character that no
// JSON value could have there, content after a complete value, or an end that comes too early.
// The parser tells only that the braces do not balance; a person wants the place.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel::cli {

enum class JsonFaultKind {
    None,                 // the structure holds (any fault is inside a scalar)
    UnexpectedCharacter,  // at Offset
    ContentAfterValue,    // from Offset, after one complete value
    EndOfInput,           // the text ends inside a value
};

struct JsonFault {
    JsonFaultKind Kind = JsonFaultKind::None;
    std::size_t Offset = 0;
};

// Reads `json` as one JSON value: objects, arrays, strings with their escapes, and any run of
// letters, digits, signs and points as a scalar (its own checks are the parser's).
JsonFault FindJsonFault(std::string_view json);

// The character that begins at `offset`, named for an error line: "x" in double quotes, the
// double quote itself in single ones, white space and control characters as U+0009, a character
// beyond ASCII as written when it is valid UTF-8, else as its byte (byte 0xFF).
std::string NameOfCharacter(std::string_view json, std::size_t offset);

}  // namespace vantorel::cli
