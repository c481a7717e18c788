// SPDX-License-Identifier: MIT
// The request keys by name: each found as itself, and nothing else found.

#include <gtest/gtest.h>

#include <string>

#include "vantorel/setup/input_keys.h"

namespace vantorel::cli {
namespace {

// Found only when it is a key's name, as that key.
bool FoundOnlyAsItself(const std::string& text) {
    const std::optional<InputKey> found = FindInputKey(text);
    return !found || KeyInfo(*found).Name == text;
}

TEST(InputKeys, EveryKeyIsFoundAndNoNearMiss) {
    for (std::size_t i = 0; i < kInputKeyCount; ++i) {
        const std::string name(InputKeyNames()[i]);
        SCOPED_TRACE(name);
        const std::optional<InputKey> found = FindInputKey(name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(KeyInfo(*found).Name, name);
        // Same length, ends and neighbours: what the table's hash looks at, and more.
        std::string lower = name;
        lower[0] = static_cast<char>(lower[0] ^ 0x20);
        EXPECT_FALSE(FindInputKey(lower).has_value());
        EXPECT_FALSE(FindInputKey(name + " ").has_value());
        EXPECT_TRUE(FoundOnlyAsItself(name.substr(1)));
        EXPECT_TRUE(FoundOnlyAsItself(name.substr(0, name.size() - 1)));
        if (name.size() > 4) {
            std::string middle = name;
            middle[name.size() / 2] = '#';
            EXPECT_FALSE(FindInputKey(middle).has_value());
        }
    }
    EXPECT_FALSE(FindInputKey("").has_value());
    EXPECT_FALSE(FindInputKey("\"").has_value());
}

}  // namespace
}  // namespace vantorel::cli
