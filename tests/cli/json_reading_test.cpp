// SPDX-License-Identifier: MIT
// How a line's JSON is read: the corners where a fast parser and the request's rules could part
// (numbers of every size and form, literals, byte order mark, NUL, nesting, trailing content).

#include <gtest/gtest.h>

#include <string>

#include "cli/json_line.h"

namespace vantorel::cli {
namespace {

constexpr const char* kMalformed = R"({"error":"malformed JSON: )";

struct ReadCase {
    const char* Name;
    std::string Line;
    std::string Expected;  // the whole answer, or kMalformed for any malformed-JSON error
};

// "Repeat" takes "1" to "5" only, so its error shows the text a number was read as.
std::string RepeatRefused(const std::string& text) {
    return R"({"error":"Repeat: \")" + text +
           R"(\" is outside its spinner's range; allowed: \"1\" to \"5\""})";
}

// The same for a text that is no number at all.
std::string RepeatNotShown(const std::string& text) {
    return R"({"error":"Repeat: \")" + text +
           R"(\" is not a text its spinner shows; allowed: \"1\" to \"5\""})";
}

constexpr const char* kFreshWindow =
    R"({"message":"One of the required variables for damage calculation is missing.\r\n)"
    R"(Please make sure you have an Attack, Special Attack, and Special - RBY\r\n)"
    R"(for Attacking and HP, Defense, Special Defense, and Special - RBY for Enemy Pokemon."})";

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

const ReadCase kCases[] = {
    // numbers: whole numbers that fit 64 bits as they are, any other as the nearest double
    {"whole number", R"({"Repeat":7})", RepeatRefused("7")},
    {"fraction of a whole value", R"({"Repeat":7.0})", RepeatRefused("7")},
    {"exponent", R"({"Repeat":7e0})", RepeatRefused("7")},
    {"negative zero integer", R"({"Repeat":-0})", RepeatRefused("0")},
    {"negative zero double", R"({"Repeat":-0.0})", RepeatRefused("-0")},
    {"underflow is zero", R"({"Repeat":1e-400})", RepeatRefused("0")},
    {"largest 64-bit unsigned", R"({"Repeat":18446744073709551615})",
     RepeatRefused("18446744073709551615")},
    {"beyond 64 bits", R"({"Repeat":18446744073709551616})",
     RepeatRefused("18446744073709551616")},
    {"below the 64-bit minimum", R"({"Repeat":-9223372036854775809})",
     RepeatRefused("-9223372036854775808")},
    {"too large for a double", R"({"Repeat":1e400})", kMalformed},
    {"leading zero", R"({"Repeat":01})", kMalformed},
    {"bare minus", R"({"Repeat":-})", kMalformed},
    {"plus sign", R"({"Repeat":+1})", kMalformed},
    {"letters after digits", R"({"Repeat":1x})", kMalformed},
    {"point without digits after it", R"({"Level": 1.})", kMalformed},
    {"exponent without digits", R"({"Level": 1e})", kMalformed},
    {"exponent sign without digits", R"({"Level": 1e+})", kMalformed},
    {"point without digits before it", R"({"Level": .5})", kMalformed},
    // literals, white space after them included
    {"true", R"({"Burned":true })", kFreshWindow},
    {"literal with letters after it", R"({"Burned":truex})", kMalformed},
    {"null where a box is", "{\"Level\":null\t}",
     R"({"error":"Level: expected a string or a number, got null"})"},
    {"lone null with white space", "null\r",
     R"({"error":"a line must hold one JSON object, not null"})"},
    {"lone false with a digit after it", "false8", kMalformed},
    {"lone number with white space", "5 ",
     R"({"error":"a line must hold one JSON object, not a number"})"},
    {"lone string then another", R"("x" "y")", kMalformed},
    // strings
    {"escapes are undone", R"({"Repeat":"\u0037"})", RepeatRefused("7")},
    // every short escape read, and written again in its own short form ("/" needs none)
    {"quote escape", R"({"Repeat":"\""})", RepeatNotShown(R"(\")")},
    {"backslash escape", R"({"Repeat":"\\"})", RepeatNotShown(R"(\\)")},
    {"slash escape", R"({"Repeat":"\/"})", RepeatNotShown("/")},
    {"backspace escape", R"({"Repeat":"\b"})", RepeatNotShown(R"(\b)")},
    {"form feed escape", R"({"Repeat":"\f"})", RepeatNotShown(R"(\f)")},
    {"line feed escape", R"({"Repeat":"\n"})", RepeatNotShown(R"(\n)")},
    {"carriage return escape", R"({"Repeat":"\r"})", RepeatNotShown(R"(\r)")},
    {"tab escape", R"({"Repeat":"\t"})", RepeatNotShown(R"(\t)")},
    {"other control characters in six characters, DEL as it is", R"({"Repeat":"\u001f\u007f"})",
     RepeatNotShown("\\u001f\x7f")},
    {"no other letter escapes", R"({"Repeat":"\a"})", kMalformed},
    {"lone surrogate", R"({"Repeat":"\udc00"})", kMalformed},
    {"unescaped control character", "{\"Repeat\":\"\x01\"}", kMalformed},
    {"escaped key", R"({"R\u0065peat":"7"})", RepeatRefused("7")},
    // the text around the object
    {"byte order mark", "\xEF\xBB\xBF{}", kFreshWindow},
    {"a NUL outside a string ends the line", std::string("{}\0 garbage", 11), kFreshWindow},
    {"a NUL inside a string", std::string("{\"Level\":\"5\0\"}", 14), kMalformed},
    {"content after the object", "{} {}", kMalformed},
    {"a colon after a value", R"({"Level":"a":1})", kMalformed},
    // nested values are refused as such, but checked as JSON to their end
    {"deep array as a value", "{\"HP\":" + Nested(100000) + "}",
     R"({"error":"HP: expected a string or a number, got an array"})"},
    {"deep array alone", Nested(100000),
     R"({"error":"a line must hold one JSON object, not an array"})"},
    {"syntax error deep inside a refused value", R"({"Atack":[{"a":[1,,2]}]})", kMalformed},
    {"duplicate key after a refused one", R"({"Atack":1,"Level":1,"Level":2})",
     R"j({"error":"unknown key \"Atack\" (closest: \"Attack\", \"Turn\", \"Item\")"})j"},
    // flat objects of plain members, which most lines are, read without the general parser
    {"white space around every token", "{ \"Repeat\" :\t7 ,\r\n \"Level\" : \"5\" }",
     RepeatRefused("7")},
    {"a refusal before malformed JSON", R"({"Repeat":"9","Level":})", kMalformed},
    {"a key given twice", R"({"Level":"5","Level":"5"})",
     R"({"error":"Level: given more than once"})"},
    {"a flag refused after a string", R"({"Burned":"x","Repeat":9})",
     R"({"error":"Burned: expected true or false, got a string"})"},
    {"a flag before a refusal", R"({"Burned":false,"Repeat":"9"})", RepeatRefused("9")},
    {"a name outside ASCII before a refusal", R"({"AttackPokemon":"Nidoran♀","Repeat":"9"})",
     RepeatRefused("9")},
    // strings of about one block, ending at the end of the line
    {"a string of 15 bytes", R"({"Repeat":"123456789012345"})", RepeatRefused("123456789012345")},
    {"a string of 16 bytes", R"({"Repeat":"1234567890123456"})",
     RepeatRefused("1234567890123456")},
    {"a string of 17 bytes", R"({"Repeat":"12345678901234567"})",
     RepeatRefused("12345678901234567")},
    {"a string left open at the end", R"({"Repeat":"12345678901234567)", kMalformed},
};

TEST(JsonReading, EachCornerIsAnsweredAsItAlwaysWas) {
    JsonLineAnswerer answerer;
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        std::string out;
        answerer.Answer(c.Line, out);
        if (c.Expected == kMalformed) {
            EXPECT_EQ(out.substr(0, c.Expected.size()), c.Expected) << out;
        } else {
            EXPECT_EQ(out, c.Expected);
        }
    }
}

}  // namespace
}  // namespace vantorel::cli
