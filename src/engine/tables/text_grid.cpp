// SPDX-License-Identifier: MIT
#include "engine/tables/text_grid.h"

#include <algorithm>
#include <string_view>

namespace vantorel {

namespace {

// Turns a grid of texts into one string, either by joining cells with a separator or by padding
// them into columns. The tab and comma forms share one joining path, but only the comma form sends
// its cells through the quoting step, where a"b becomes "a""b". The aligned form walks the grid
// twice, measuring widths before it writes. Lines may differ in length, and nothing is kept
// between calls.
std::string CsvCell(std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(cell);
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Joined(const TextGrid& grid, char separator, std::string_view end, bool csv) {
    std::string text;
    for (const std::vector<std::string>& line : grid) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (c > 0) text += separator;
            text += csv ? CsvCell(line[c]) : line[c];
        }
        text += end;
    }
    return text;
}

}  // namespace

std::string TabLines(const TextGrid& grid) {
    return Joined(grid, '\t', "\n", false);
}

std::string CsvLines(const TextGrid& grid) {
    return Joined(grid, ',', "\r\n", true);
}

std::string AlignedLines(const TextGrid& grid) {
    std::vector<std::size_t> width;
    for (const std::vector<std::string>& line : grid) {
        if (width.size() < line.size()) width.resize(line.size());
        for (std::size_t c = 0; c < line.size(); ++c) width[c] = std::max(width[c], line[c].size());
    }
    std::string text;
    for (const std::vector<std::string>& line : grid) {
        std::string out;
        for (std::size_t c = 0; c < line.size(); ++c) {
            out += line[c];
            if (c + 1 < line.size()) out.append(width[c] - line[c].size() + 2, ' ');
        }
        // A line without cells or of spaces only finds npos here; npos + 1 wraps to 0, so the
        // whole line is erased.
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + '\n';
    }
    return text;
}

}  // namespace vantorel
