// SPDX-License-Identifier: MIT
#pragma once
// A table of texts as the tables' front ends put it out: tab-separated, comma-separated
// values, or in aligned columns for a terminal.

#include <string>
#include <vector>

namespace vantorel {

using TextGrid = std::vector<std::vector<std::string>>;

// Cells separated by tabs, every line ending with "\n".
std::string TabLines(const TextGrid& grid);
// Cells quoted where they need it, separated by commas, every line ending with "\r\n".
std::string CsvLines(const TextGrid& grid);
// Each column as wide as its widest cell plus two spaces, no trailing spaces, lines ending
// with "\n".
std::string AlignedLines(const TextGrid& grid);

}  // namespace vantorel
