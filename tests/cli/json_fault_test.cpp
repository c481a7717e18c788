// SPDX-License-Identifier: MIT
// Where a malformed JSON text first goes wrong, read from its structure.

#include "setup/json_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace vantorel::cli {
namespace {

TEST(JsonFault, FindsTheFirstCharacterNoValueCouldHaveThere) {
    struct Case {
        std::string Text;
        JsonFaultKind Kind;
        std::size_t Offset;
    };
    using enum JsonFaultKind;
    const Case cases[] = {
        {R"({"a":1 x)", UnexpectedCharacter, 7},
        {R"({"a":[} x)", UnexpectedCharacter, 6},
        {R"({"a":[1,]})", UnexpectedCharacter, 8},
        {R"({"a" 1})", UnexpectedCharacter, 5},
        {R"({"a":1,})", UnexpectedCharacter, 7},
        {R"({,})", UnexpectedCharacter, 1},
        {R"({"a":{"b":1]})", UnexpectedCharacter, 11},
        {R"({"a":"}\"x" x)", UnexpectedCharacter, 12},  // braces and quotes inside a string
        {"[1 2]", UnexpectedCharacter, 3},
        {"{} x", ContentAfterValue, 3},
        {"1 2", ContentAfterValue, 2},
        {"{}}", ContentAfterValue, 2},
        {R"({"a":[1,{"b":[]}]})", None, 0},
        {" {\"a\" :\t-1.5e+3 ,\"b\":[true,null,\"\\\"\"]}\r\n", None, 0},
        {"tru", None, 0},  // inside a scalar: the parser's to say
        {"", EndOfInput, 0},
        {R"({"a":)", EndOfInput, 5},
        {R"({"a":"b)", EndOfInput, 7},
        {"[[", EndOfInput, 2},
    };
    for (const Case& c : cases) {
        const JsonFault fault = FindJsonFault(c.Text);
        EXPECT_EQ(fault.Kind, c.Kind) << c.Text;
        if (c.Kind != None) {
            EXPECT_EQ(fault.Offset, c.Offset) << c.Text;
        }
    }
}

// A well-formed text cut short anywhere inside its value ends too early, never anything else.
TEST(JsonFault, EveryPrefixOfAValueEndsTooEarly) {
    const std::string text =
        R"({"Skill": "Body Slam", "Level": 50, "Details": [true, {"x": "a\"}"}]})";
    ASSERT_EQ(FindJsonFault(text).Kind, JsonFaultKind::None);
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_EQ(FindJsonFault(text.substr(0, length)).Kind, JsonFaultKind::EndOfInput)
            << text.substr(0, length);
    }
}

TEST(JsonFault, NamesTheCharacterAsAPersonReadsIt) {
    const struct {
        std::string Text;
        std::string Name;
    } cases[] = {
        {"x", "\"x\""},
        {"\"", "'\"'"},
        {"\t", "U+0009"},
        {"\x7F", "U+007F"},
        {"\xC3\xA9", "\"\xC3\xA9\""},
        {"\xFF", "byte 0xFF"},
        {"\xC3", "byte 0xC3"},  // a sequence cut short
    };
    for (const auto& c : cases) EXPECT_EQ(NameOfCharacter(c.Text, 0), c.Name) << c.Text;
}

}  // namespace
}  // namespace vantorel::cli
