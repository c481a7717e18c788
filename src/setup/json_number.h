// SPDX-License-Identifier: MIT
#pragma once
// A JSON number token turned into the text a request box receives, as JSON readers have always
// given numbers to the request: whole numbers that fit 64 bits exactly, any other as the
// nearest double, each in its shortest decimal form.

#include <string>
#include <string_view>

namespace vantorel::cli {

// A token without the JSON white space that a tokenizer keeps after it.
std::string_view WithoutTrailingSpace(std::string_view token);

enum class NumberProblem {
    None,
    Invalid,   // not one JSON number
    Overflow,  // too large for a double
};

// "50" -> "50", "50.0" -> "50", "1.5" -> "1.5", "1e2" -> "100", "1e-400" -> "0",
// "18446744073709551616" -> "18446744073709551616" (as a double). `text` points into `buffer`;
// `scratch` is for long tokens.
NumberProblem JsonNumberText(std::string_view token, std::string& scratch, char (&buffer)[32],
                                 std::string_view& text);

}  // namespace vantorel::cli
