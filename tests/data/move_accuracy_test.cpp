// SPDX-License-Identifier: MIT
#include "data/move_accuracy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

namespace vantorel {
namespace {

// "always", a byte, or empty (the generation lacks the move), as the reference writes it.
std::int16_t CellValue(std::string_view cell) {
    // The empty cell and the word are handled first because std::stoi throws on text that does not
    // start with a number.
    if (cell.empty()) return kAbsent;
    if (cell == "always") return kAlways;
    return static_cast<std::int16_t>(std::stoi(std::string(cell)));
}

TEST(MoveAccuracyTable, EveryRowHoldsExactlyTheReferenceBytes) {
    std::ifstream in(std::string(VANTOREL_REFERENCE_DIR) + "/move-accuracy.csv");
    ASSERT_TRUE(in.is_open());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "move,generation 1 accuracy byte,generation 2 accuracy byte");
    std::size_t index = 0;
    while (std::getline(in, line)) {
        const std::size_t first = line.find(',');
        const std::size_t second = line.find(',', first + 1);
        // Testing the second comma covers the first as well: when there is none, first + 1 wraps
        // to 0 and the search from there finds nothing either.
        ASSERT_NE(second, std::string::npos) << line;
        const std::string name = line.substr(0, first);
        // Guards the catalogue index below against a file with too many rows; the count after the
        // loop catches one with too few.
        ASSERT_LT(index, kMoveCount) << line;
        const MoveId id{static_cast<std::uint8_t>(index)};
        // The row number serves as the move id, so the CSV, the accuracy table and the catalogue
        // must all keep the same order.
        EXPECT_EQ(AccuracyRowName(id), name);
        EXPECT_EQ(MoveCatalogue()[index].Name, name);
        const MoveAccuracy accuracy = AccuracyOf(name);
        // With commas at 4 and 8 the middle cell starts at 5 and is 8 - 4 - 1 = 3 characters long.
        EXPECT_EQ(accuracy.RBY, CellValue(std::string_view(line).substr(first + 1, second - first - 1)))
            << name;
        EXPECT_EQ(accuracy.GSC, CellValue(std::string_view(line).substr(second + 1))) << name;
        // A generation's byte is there exactly when the move has a power there.
        EXPECT_EQ(accuracy.RBY != kAbsent, MoveCatalogue()[index].RBYPower != 0) << name;
        ++index;
    }
    EXPECT_EQ(index, kMoveCount);
}

TEST(MoveAccuracyTable, NamesOutsideTheCatalogueHaveNoByte) {
    // The look-up by name is exact, so a lower-case initial or a trailing space finds no row.
    for (std::string_view name : {"", "thunder", "Thunder ", "Splash"}) {
        EXPECT_EQ(AccuracyOf(name).RBY, kAbsent) << name;
        EXPECT_EQ(AccuracyOf(name).GSC, kAbsent) << name;
    }
    EXPECT_EQ(AccuracyOf(MoveId{160}).GSC, kAbsent);
}

}  // namespace
}  // namespace vantorel
