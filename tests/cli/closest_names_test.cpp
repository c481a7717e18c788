// The suggestions for names that are not in their list.

#include "cli/closest_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace vantorel::cli
