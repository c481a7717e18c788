// SPDX-License-Identifier: MIT
// The report module's texts of the table against many defenders.

#include "vantorel/sweep_report.h"

#include <algorithm>

#include "vantorel/report.h"
#include "vantorel/rules.h"

namespace vantorel {

namespace {

// Tenths of a percent as "18.4"; `permille` is never negative here.
std::string PermilleText(std::int64_t permille) {
    // Division and remainder split the number around the point: 184 becomes "18.4" and 1005
    // becomes "100.5".
    return std::to_string(permille / 10) + "." + static_cast<char>('0' + permille % 10);
}

// floor(damage x 1000 / hp) for hp > 0, a damage below 0 taking no HP.
std::int64_t SharePermille(std::int64_t damage, std::int16_t hp) {
    // A use takes at most five 32-bit strikes: times 1000 it stays far inside 64 bits.
    return damage <= 0 || hp <= 0 ? 0 : damage * 1000 / hp;
}

std::string MovesText(const Form& form) {
    std::string text;
    const std::vector<std::string> moves = SweepMoves(form);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The separator goes before each move but the first, with " & " kept for the last: "A", "A
        // & B", "A, B & C". No moves give an empty text.
        if (i > 0) text += i + 1 == moves.size() ? " & " : ", ";
        text += moves[i];
    }
    return text;
}

std::string CaptionStart(const Form& form) {
    return form.Text(Field::AttackPokemon) + "'s " + MovesText(form) + " vs. ";
}

// These are the characters that would otherwise end a CSV cell or row early, or be read as
// quoting.
bool NeedsQuotes(std::string_view cell) {
    return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

std::string CsvCell(std::string_view cell) {
    if (!NeedsQuotes(cell)) return std::string(cell);
    std::string quoted = "\"";
    for (const char c : cell) {
        // A quote inside a quoted cell is written twice, so a"b becomes "a""b" and the reader does
        // not take it for the closing quote.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The shared source of the three table writers: one header line, then one line per row in the
// order given, so the result has rows.size() + 1 lines. The pointers are dereferenced unchecked
// and must not be null.
std::vector<std::array<std::string, kSweepColumnCount>> Cells(
    const std::vector<const SweepRow*>& rows) {
    std::vector<std::array<std::string, kSweepColumnCount>> cells;
    cells.reserve(rows.size() + 1);
    std::array<std::string, kSweepColumnCount> header;
    for (std::size_t c = 0; c < kSweepColumnCount; ++c) header[c] = kSweepHeaders[c];
    cells.push_back(header);
    for (const SweepRow* row : rows) {
        std::array<std::string, kSweepColumnCount> line;
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) line[c] = SweepCellText(*row, c);
        cells.push_back(std::move(line));
    }
    return cells;
}

}  // namespace

SweepKey SweepKeyOf(std::size_t column) {
    // The column number is itself the enum value, so the order of SweepKey must match the order of
    // the columns. A number past the end becomes the last column.
    return static_cast<SweepKey>(std::min(column, kSweepColumnCount - 1));
}

std::string RosterCaption(const Form& form, int level) {
    return CaptionStart(form) + "every species at level " + std::to_string(level) + " (Max Stat)" +
           std::string(RulesSuffix(form.Rules()));
}

std::string TeamCaption(const Form& form, std::size_t sets) {
    // Only exactly one set takes the singular; zero reads "0 sets".
    return CaptionStart(form) + "the team (" + std::to_string(sets) +
           (sets == 1 ? " set)" : " sets)") + std::string(RulesSuffix(form.Rules()));
}

// With 300 HP, damage from 55 to 65 reads "55-65 (18.3 - 21.6%)". Shares are rounded down, so 299
// damage shows 99.6% and a hit that leaves 1 HP does not look like a full knock-out.
std::string SweepRangeText(const SweepGeneration& cell, std::int16_t hp) {
    return std::to_string(cell.Minimum) + "-" + std::to_string(cell.Maximum) + " (" +
           PermilleText(SharePermille(cell.Minimum, hp)) + " - " +
           PermilleText(SharePermille(cell.Maximum, hp)) + "%)";
}

std::string SweepCellText(const SweepRow& row, std::size_t column) {
    switch (SweepKeyOf(column)) {
        case SweepKey::Defender:
            return row.Defender;
        case SweepKey::Move:
            return row.Move;
        default:
            break;
    }
    // The generation columns are told apart by number: 2 and 3 read RBY, the others GSC, while 3
    // and 5 count criticals. Reordering the headers means changing these tests too.
    const bool rby = column == 2 || column == 3;
    const bool withCriticals = column == 3 || column == 5;
    const SweepGeneration& cell = row.Of(rby ? Generation::RBY : Generation::GSC);
    // This must come before the damage and chances are read, since the row does not apply in that
    // generation.
    if (!cell.InGeneration) return std::string(kNotInRBY);
    const auto headline = [&cell](const KoChance& ko) {
        return KoHeadline(ko) + TurnsSuffix(cell.Turns, ko);
    };
    // The critical columns carry the knock-out headline alone; the damage range appears only in
    // the columns without criticals.
    if (withCriticals) return headline(cell.KoWithCriticals);
    return SweepRangeText(cell, row.DefenderHP) + " -- " + headline(cell.Ko);
}

std::string SweepTabText(std::string_view caption, const std::vector<const SweepRow*>& rows) {
    std::string text(caption);
    text += '\n';
    for (const auto& line : Cells(rows)) {
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
            if (c > 0) text += '\t';
            text += line[c];
        }
        text += '\n';
    }
    return text;
}

// Has no caption, so the first record is the header, and ends its lines with CRLF, the usual CSV
// line end.
std::string SweepCsv(const std::vector<const SweepRow*>& rows) {
    std::string text;
    for (const auto& line : Cells(rows)) {
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
            if (c > 0) text += ',';
            text += CsvCell(line[c]);
        }
        text += "\r\n";
    }
    return text;
}

std::string SweepTextTable(std::string_view caption, const std::vector<const SweepRow*>& rows) {
    const auto cells = Cells(rows);
    // A first pass finds the widest cell of each column, header included, so the padding
    // subtraction below cannot go under zero. Widths are counted in bytes.
    std::array<std::size_t, kSweepColumnCount> width{};
    for (const auto& line : cells)
        for (std::size_t c = 0; c < kSweepColumnCount; ++c)
            width[c] = std::max(width[c], line[c].size());
    std::string text(caption);
    text += "\n\n";
    for (const auto& line : cells) {
        std::string out;
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
            out += line[c];
            // Two blanks separate the columns: a 7-byte cell in a column 10 wide is followed by 5.
            // The last column gets no padding.
            if (c + 1 < kSweepColumnCount) out.append(width[c] - line[c].size() + 2, ' ');
        }
        // Drops the padding left when the last cells are empty. For a line of blanks alone, npos +
        // 1 wraps to 0 and the whole line is erased.
        out.erase(out.find_last_not_of(' ') + 1);
        text += out + '\n';
    }
    return text;
}

// The pointers refer to the caller's elements, so they hold only while that vector lives and is
// not reallocated.
std::vector<const SweepRow*> RowPointers(const std::vector<SweepRow>& rows) {
    std::vector<const SweepRow*> pointers;
    pointers.reserve(rows.size());
    for (const SweepRow& row : rows) pointers.push_back(&row);
    return pointers;
}

}  // namespace vantorel
