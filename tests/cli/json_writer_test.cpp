// SPDX-License-Identifier: MIT
// The answer's JSON strings: any text of valid UTF-8 reads back as itself, whatever its length
// and wherever the bytes to escape stand; a byte outside UTF-8 reads back as U+FFFD.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "vantorel/setup/json_writer.h"

namespace vantorel::cli {
namespace {

std::string Written(std::string_view text) {
    std::string out;
    {
        JsonWriter writer(out);
        writer.String(text);
    }
    return out;
}

TEST(JsonWriter, StringsOfEveryLengthReadBackAsThemselves) {
    const std::string pieces[] = {"a", "Z", " ", "~", "\"", "\\", "\n", "\x01", "\x7f",
                                  "\xc3\xa9", "\xf0\x9f\x98\x80"};
    std::mt19937 random(20270102);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const std::size_t length = random() % 30;
        // Mostly plain, so that the long plain stretches before and after an escape vary.
        while (text.size() < length)
            text += random() % 4 != 0 ? pieces[random() % 4] : pieces[random() % std::size(pieces)];
        const std::string out = Written(text);
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_TRUE(nlohmann::json::accept(out)) << out;
        EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), text) << out;
    }
}

TEST(JsonWriter, BytesOutsideUtf8BecomeReplacementCharacters) {
    EXPECT_EQ(Written("Pikachu\xff"), "\"Pikachu\\ufffd\"");
    EXPECT_EQ(Written("\xc3Onix Onix"), "\"\\ufffdOnix Onix\"");
    EXPECT_EQ(Written("Mew\x80"), "\"Mew\\ufffd\"");
}

}  // namespace
}  // namespace vantorel::cli
