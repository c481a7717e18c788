// SPDX-License-Identifier: MIT
// The report module's texts of the table against many defenders.

#include "vantorel/sweep_report.h"

#include <algorithm>

#include "engine/tables/text_grid.h"
#include "vantorel/report.h"
#include "vantorel/rules.h"

namespace vantorel {

namespace {

// Tenths of a percent as "18.4"; `permille` is never negative here.
std::string PermilleText(std::int64_t permille) {
    // 7 gives "0.7" and 1250 gives "125.0". A negative value would make the last character
    // something other than a digit.
    return std::to_string(permille / 10) + "." + static_cast<char>('0' + permille % 10);
}

// floor(damage x 1000 / hp) for hp > 0, a damage below 0 taking no HP.
std::int64_t SharePermille(std::int64_t damage, std::int16_t hp) {
    // A use takes at most five 32-bit strikes: times 1000 it stays far inside 64 bits.
    return damage <= 0 || hp <= 0 ? 0 : damage * 1000 / hp;
}

// The last move is joined with " & " and those before it with commas: three moves read "A, B & C",
// two "A & B", and one stands alone.
std::string MovesText(const Form& form) {
    std::string text;
    const std::vector<std::string> moves = SweepMoves(form);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0) text += i + 1 == moves.size() ? " & " : ", ";
        text += moves[i];
    }
    return text;
}

std::string CaptionStart(const Form& form) {
    return form.Text(Field::AttackPokemon) + "'s " + MovesText(form) + " vs. ";
}

// The header line, then one line per row in the order of `rows`. The headers must be in
// SweepCellText's column order, since cells are filled by column number.
TextGrid Cells(const std::vector<const SweepRow*>& rows, const SweepHeaders& headers) {
    TextGrid cells;
    cells.reserve(rows.size() + 1);
    cells.emplace_back(headers.begin(), headers.end());
    for (const SweepRow* row : rows) {
        std::vector<std::string>& line = cells.emplace_back(kSweepColumnCount);
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) line[c] = SweepCellText(*row, c);
    }
    return cells;
}

}  // namespace

// Relies on SweepKey's enumerators standing in the order of the columns. A column past the last
// one gives the last key.
SweepKey SweepKeyOf(std::size_t column) {
    return static_cast<SweepKey>(std::min(column, kSweepColumnCount - 1));
}

// `level` must be the one the defenders were built with: RosterLevel, not the form's text, which
// may be no valid level.
std::string RosterCaption(const Form& form, int level) {
    return CaptionStart(form) + "every species at level " + std::to_string(level) + " (Max Stat)" +
           std::string(RulesSuffix(form.Rules()));
}

std::string TeamCaption(const Form& form, std::size_t sets) {
    return CaptionStart(form) + "the team (" + std::to_string(sets) +
           (sets == 1 ? " set)" : " sets)") + std::string(RulesSuffix(form.Rules()));
}

// With 120 to 142 damage against 320 HP: 142 * 1000 / 320 is 443, rounded down, so the text is
// "120-142 (37.5 - 44.3%)". Shares are not capped at 100%.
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
    // Columns 2 and 3 are RBY, 4 and 5 GSC, and the odd one of each pair counts critical hits.
    // Matchup's HeadlineOf passes 2 and 4 by number, so a new column order must change there too.
    const bool rby = column == 2 || column == 3;
    const bool withCriticals = column == 3 || column == 5;
    const SweepGeneration& cell = row.Of(rby ? Generation::RBY : Generation::GSC);
    // Comes before any chance is read, as a move outside the generation has none there.
    if (!cell.InGeneration) return std::string(kNotInRBY);
    const auto headline = [&cell](const KoChance& ko) {
        return KoHeadline(ko) + TurnsSuffix(cell.Turns, ko);
    };
    // The columns with critical hits show the headline alone, because the cell's minimum and
    // maximum are those without them.
    if (withCriticals) return headline(cell.KoWithCriticals);
    return SweepRangeText(cell, row.DefenderHP) + " -- " + headline(cell.Ko);
}

std::string SweepTabText(std::string_view caption, const std::vector<const SweepRow*>& rows,
                         const SweepHeaders& headers) {
    return std::string(caption) + '\n' + TabLines(Cells(rows, headers));
}

std::string SweepCsv(const std::vector<const SweepRow*>& rows, const SweepHeaders& headers) {
    return CsvLines(Cells(rows, headers));
}

std::string SweepTextTable(std::string_view caption, const std::vector<const SweepRow*>& rows,
                           const SweepHeaders& headers) {
    return std::string(caption) + "\n\n" + AlignedLines(Cells(rows, headers));
}

// The pointers keep the order of `rows` and hold only while that vector lives and is neither
// resized nor reordered.
std::vector<const SweepRow*> RowPointers(const std::vector<SweepRow>& rows) {
    std::vector<const SweepRow*> pointers;
    pointers.reserve(rows.size());
    for (const SweepRow& row : rows) pointers.push_back(&row);
    return pointers;
}

}  // namespace vantorel
