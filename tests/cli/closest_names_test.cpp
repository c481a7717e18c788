// SPDX-License-Identifier: MIT
// The suggestions for names that are not in their list.

#include "setup/closest_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"

namespace vantorel::cli {
namespace {

// The textbook table, to check the bit-parallel distance against.
std::size_t ReferenceDistance(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min(
                {above + 1, row[j - 1] + 1, diagonal + (fold(a[i - 1]) == fold(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

TEST(ClosestNames, DistanceMatchesTheTable) {
    std::mt19937 random(7);
    const std::string alphabet = "aAbBc -\xc3\xa9";
    for (int round = 0; round < 5000; ++round) {
        std::string text, name;
        for (std::size_t n = random() % 33; n > 0; --n)
            text += alphabet[random() % alphabet.size()];
        for (std::size_t n = random() % 20; n > 0; --n)
            name += alphabet[random() % alphabet.size()];
        ASSERT_EQ(EditDistance(text, name), ReferenceDistance(text, name))
            << '"' << text << "\" vs \"" << name << '"';
    }
    // Beyond 32 bytes only the start of the text counts.
    EXPECT_EQ(EditDistance(std::string(40, 'a'), "a"), 31u);
}

TEST(ClosestNames, NearestFirstTiesInListOrder) {
    constexpr std::array<std::string_view, 6> kNames = {"Pichu", "Pikachu", "Raichu",
                                                        "Onix",  "Mew",     "Mewtwo"};
    struct Case {
        std::string_view Text;
        std::vector<std::string_view> Expected;
    };
    const Case cases[] = {
        {"pikachu", {"Pikachu", "Pichu", "Raichu"}},  // case does not count
        {"Mewthree", {"Mewtwo", "Mew", "Pichu"}},
        {"", {"Mew", "Onix", "Pichu"}},  // shortest first, then list order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClosestNames(c.Text, kNames), c.Expected) << c.Text;
    }
    EXPECT_EQ(ClosestNames("x", std::span(kNames).first(2)).size(), 2u);
}

// Only a single entry of the same letters is found; several are as good as none.
TEST(FindIgnoringCase, FindsTheOnlyEntryOfTheSameLetters) {
    const std::array<std::string_view, 5> names = {"Mr.Mime", "Foo", "FOO", "Rain Dance", "Ab"};
    struct Case {
        std::string_view Text;
        std::optional<std::string_view> Found;
    };
    const Case cases[] = {
        {"mr.mime", "Mr.Mime"},
        {"RAIN DANCE", "Rain Dance"},
        {"Foo", "Foo"},
        {"FOO", "FOO"},
        {"foo", std::nullopt},
        {"fOo", std::nullopt},
        {"rain", std::nullopt},
        {"ab ", std::nullopt},
        {"", std::nullopt},
        {"\xC3\x84"
         "b",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FindIgnoringCase(c.Text, names), c.Found);
    }
}

// No list of the program holds two names of the same letters, so every name is found however
// its letters are cased.
TEST(FindIgnoringCase, EveryListNameInOtherCaseFindsItself) {
    std::vector<std::string_view> moves;
    for (const MoveEntry& move : MoveCatalogue()) moves.push_back(move.Name);
    const std::vector<std::span<const std::string_view>> lists = {SpeciesRoster(), moves,
                                                                  HeldItemList(), WeatherList()};
    const auto cased = [](std::string_view name, bool upper) {
        std::string text(name);
        for (char& c : text) c = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
        return text;
    };
    for (const auto& names : lists) {
        for (const std::string_view name : names) {
            if (name.empty()) continue;
            for (const bool upper : {false, true}) {
                EXPECT_EQ(FindIgnoringCase(cased(name, upper), names), name);
            }
        }
    }
}

}  // namespace
}  // namespace vantorel::cli
