// SPDX-License-Identifier: MIT
// The hand-written part of vantorel-calc(1) documents every JSON Lines key the program reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "vantorel/setup/input_keys.h"

namespace vantorel::cli::testing {
namespace {

std::string ReadPageSource() {
    // help2man's include file in the source tree (__FILE__ is relative under ccache's base
    // directory).
    const auto path = std::filesystem::path(VANTOREL_SOURCE_DIR) / "packaging" / "vantorel-calc.h2m";
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ManualPage, ListsEveryJsonLinesKey) {
    const std::string page = ReadPageSource();
    const std::string keys = page.substr(0, page.find(".SS Values"));
    for (const InputKeyInfo& key : InputKeys()) {
        EXPECT_NE(keys.find("\\fB" + std::string(key.Name) + "\\fR"), std::string::npos)
            << key.Name;
    }
}

}  // namespace
}  // namespace vantorel::cli::testing
