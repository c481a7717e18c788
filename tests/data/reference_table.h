// SPDX-License-Identifier: MIT
#pragma once
// The reference tables the data was typed from, committed beside the tests as CSV: one header
// line, then one row per roster position ("position,species,value,..."; an empty value is 0).

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel::test {

struct ReferenceRow {
    int Position = 0;
    std::string Species;
    std::vector<int> Values;
};

// Fails the test (rather than giving no rows) when the file is missing or a row is unreadable.
inline std::vector<ReferenceRow> ReadReferenceTable(const std::string& file, std::size_t values) {
    std::vector<ReferenceRow> rows;
    std::ifstream in(std::string(VANTOREL_REFERENCE_DIR) + "/" + file);
    EXPECT_TRUE(in.is_open()) << file;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<std::string_view> cells;
        std::string_view rest = line;
        for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
            cells.push_back(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        }
        cells.push_back(rest);
        if (cells.size() != values + 2) {
            ADD_FAILURE() << file << ": " << line;
            return {};
        }
        const auto number = [&](std::string_view cell) {
            int value = 0;
            const auto read = std::from_chars(cell.data(), cell.data() + cell.size(), value);
            if (!cell.empty() && (read.ec != std::errc{} || read.ptr != cell.data() + cell.size()))
                ADD_FAILURE() << file << ": \"" << cell << "\" in " << line;
            return value;
        };
        ReferenceRow row{number(cells[0]), std::string(cells[1]), {}};
        for (std::size_t i = 2; i < cells.size(); ++i) row.Values.push_back(number(cells[i]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vantorel::test
