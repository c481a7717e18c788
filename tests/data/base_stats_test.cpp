// SPDX-License-Identifier: MIT
#include "data/base_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace vantorel {
namespace {

constexpr std::array kColumns = {StatColumn::HP,
                                 StatColumn::Attack,
                                 StatColumn::Defense,
                                 StatColumn::SpecialAttack,
                                 StatColumn::SpecialDefense,
                                 StatColumn::Special};

struct FullRow {
    std::string_view Name;
    std::array<int, 6> Stats;  // HP, Attack, Defense, Special Attack, Special Defense, Special
};

TEST(BaseStatTable, KnownRowsHoldExactlyTheirValues) {
    const FullRow rows[] = {
        {"Charmeleon", {58, 64, 56, 80, 65, 65}},     {"Sandslash", {75, 100, 110, 65, 55, 55}},
        {"Nidoran Female", {55, 47, 52, 40, 40, 40}}, {"Nidoran Male", {46, 57, 40, 40, 40, 40}},
        {"Primeape", {65, 105, 60, 60, 60, 60}},      {"Farfetch'd", {52, 65, 55, 58, 62, 58}},
        {"Lickitung", {90, 55, 75, 60, 45, 60}},      {"Chansey", {250, 5, 5, 35, 105, 105}},
        {"Mr. Mime", {40, 45, 65, 100, 120, 100}},    {"Magamar", {65, 95, 57, 100, 85, 85}},
        {"Mewtwo", {106, 110, 90, 154, 90, 154}},     {"Mew", {100, 100, 100, 100, 100, 100}},
        {"Chikorita", {45, 49, 65, 49, 65, 0}},       {"Pichu", {20, 40, 15, 35, 15, 0}},
        {"Snubbull", {60, 80, 50, 40, 50, 0}},        {"Shuckle", {20, 10, 230, 10, 230, 0}},
        {"Porygon 2", {85, 80, 90, 105, 95, 0}},      {"Stantler", {73, 95, 62, 85, 85, 0}},
        {"Blissey", {255, 10, 10, 75, 135, 0}},       {"Raikou", {90, 85, 70, 115, 100, 0}},
        {"Ho-oh", {106, 130, 90, 110, 154, 0}},       {"Celebi", {100, 100, 100, 100, 100, 0}},
    };
    for (const auto& row : rows) {
        const auto id = FindSpecies(row.Name);
        ASSERT_TRUE(id.has_value()) << row.Name;
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            EXPECT_EQ(BaseStat(row.Name, kColumns[c]), row.Stats[c]) << row.Name << " column " << c;
            EXPECT_EQ(BaseStat(*id, kColumns[c]), row.Stats[c]) << row.Name << " column " << c;
        }
    }
}

TEST(BaseStatTable, SpecialExistsExactlyForTheFirstGeneration) {
    for (std::uint8_t i = 0; i < kSpeciesCount; ++i) {
        const SpeciesId id{i};
        const auto special = BaseStat(id, StatColumn::Special);
        if (i < 151) {
            EXPECT_TRUE(special == BaseStat(id, StatColumn::SpecialAttack) ||
                        special == BaseStat(id, StatColumn::SpecialDefense))
                << SpeciesName(id);
        } else {
            EXPECT_EQ(special, 0) << SpeciesName(id);
        }
    }
}

TEST(BaseStatTable, ColumnBoundsAndWhoHoldsThem) {
    struct Bound {
        StatColumn Column;
        int Min;
        std::string_view MinHolder;
        int Max;
        std::string_view MaxHolder;
    };
    const Bound bounds[] = {
        {StatColumn::HP, 10, "Diglett", 255, "Blissey"},
        {StatColumn::Attack, 5, "Chansey", 134, "Tyranitar"},
        {StatColumn::Defense, 5, "Chansey", 230, "Shuckle"},
        {StatColumn::SpecialAttack, 10, "Shuckle", 154, "Mewtwo"},
        {StatColumn::SpecialDefense, 15, "Pichu", 230, "Shuckle"},
        {StatColumn::Special, 20, "Magikarp", 154, "Mewtwo"},
    };
    for (const auto& b : bounds) {
        const std::uint8_t rows = b.Column == StatColumn::Special ? 151 : kSpeciesCount;
        int min = 255;
        int max = 0;
        for (std::uint8_t i = 0; i < rows; ++i) {
            min = std::min<int>(min, BaseStat(SpeciesId{i}, b.Column));
            max = std::max<int>(max, BaseStat(SpeciesId{i}, b.Column));
        }
        EXPECT_EQ(min, b.Min) << b.MinHolder;
        EXPECT_EQ(max, b.Max) << b.MaxHolder;
        EXPECT_EQ(BaseStat(b.MinHolder, b.Column), b.Min);
        EXPECT_EQ(BaseStat(b.MaxHolder, b.Column), b.Max);
    }
    EXPECT_EQ(BaseStat("Dragonite", StatColumn::Attack), 134);
    EXPECT_EQ(BaseStat("Caterpie", StatColumn::Special), 20);
    EXPECT_EQ(BaseStat("Weedle", StatColumn::Special), 20);
}

TEST(BaseStatTable, UnknownNamesAndIdsGiveZeroInEveryColumn) {
    for (std::string_view name : {"", "bulbasaur", "Bulbasaur ", "Magmar", "Porygon2", "HO-OH"}) {
        for (auto column : kColumns) EXPECT_EQ(BaseStat(name, column), 0) << '"' << name << '"';
    }
    for (auto column : kColumns) EXPECT_EQ(BaseStat(SpeciesId{251}, column), 0);
    EXPECT_EQ(BaseStat(SpeciesId{0}, static_cast<StatColumn>(6)), 0);
}

}  // namespace
}  // namespace vantorel
