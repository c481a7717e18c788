// SPDX-License-Identifier: MIT
#include "vantorel/sweep_table.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace vantorel {

namespace {

// Folds only A to Z, whatever the locale. Other bytes, such as those of accented letters, must
// match exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tries each place where `part` still fits. An empty part matches at the first.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < part.size() && Lower(text[at + i]) == Lower(part[i])) ++i;
        if (i == part.size()) return true;
    }
    return false;
}

// The result points into `text` and must not outlive it. For "  ice " the first kept place is 2
// and the last 4, so the length is 4 - 2 + 1 = 3. Text of spaces alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace

// Fills the rows with their caption and notes, or else only Error (the team's text could not be
// read) or Refusal (the battle could not be run).
SweepTable AgainstEveryDefender(const Form& form, TableSource source, std::string_view team) {
    SweepTable table;
    // The attacker's set's notes say why a move of it is not in the table; the defenders'
    // moves count for nothing here.
    table.Notes = form.SetNotes(Side::Attacker);
    SweepOutcome outcome;
    if (source == TableSource::Team) {
        TeamDefenders defenders = ReadTeamDefenders(team);
        if (!defenders.Error.empty()) {
            table.Error = std::move(defenders.Error);
            table.Notes.clear();
            return table;
        }
        outcome = Sweep(form, defenders.Sets);
        table.Caption = TeamCaption(form, defenders.Sets.size());
        for (std::string& note : defenders.Notes) table.Notes.push_back(std::move(note));
    } else {
        outcome = Sweep(form, RosterDefenders(form));
        table.Caption = RosterCaption(form, RosterLevel(form));
    }
    // The caption and the notes were filled before this test, so they are cleared here and do not
    // describe a table without rows.
    if (outcome.Refusal) {
        table.Refusal = outcome.Refusal;
        table.Caption.clear();
        table.Notes.clear();
        return table;
    }
    table.Rows = std::move(outcome.Rows);
    return table;
}

// A filter that is empty or only spaces matches every row.
bool RowMatches(const SweepRow& row, std::string_view filter) {
    const std::string_view part = Trimmed(filter);
    return part.empty() || ContainsIgnoringCase(row.Defender, part) ||
           ContainsIgnoringCase(row.Move, part);
}

// Returns places in table.Rows and leaves the rows where they are. Equal rows fall back to Order
// and MoveIndex in SweepBefore, so a plain sort gives a repeatable order.
std::vector<std::size_t> ColumnOrder(const SweepTable& table, std::size_t column) {
    std::vector<std::size_t> order(table.Rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (column == table.RankedColumn) return order;  // the rows' own order
    const SweepKey key = SweepKeyOf(column);
    std::sort(order.begin(), order.end(), [&table, key](std::size_t a, std::size_t b) {
        return SweepBefore(table.Rows[a], table.Rows[b], key);
    });
    return order;
}

// The pointers lead into table.Rows, so the table must outlive the result and keep its rows in
// place.
std::vector<const SweepRow*> ShownRows(const SweepTable& table, std::size_t column, bool bestOnly,
                                       std::string_view filter) {
    std::vector<const SweepRow*> rows;
    rows.reserve(table.Rows.size());
    for (const std::size_t place : ColumnOrder(table, column)) rows.push_back(&table.Rows[place]);
    // Keeps the first row of each Order in the chosen column's ranking, so this must follow the
    // sort. `seen` is captured by reference because the algorithm may copy the predicate.
    if (bestOnly) {
        std::set<std::size_t> seen;
        std::erase_if(rows,
                      [&seen](const SweepRow* row) { return !seen.insert(row->Order).second; });
    }
    // Filtering comes after the best rows are chosen: a move's name then shows the defenders whose
    // best move it is. The other way round, it would show that move against every defender.
    const std::string_view part = Trimmed(filter);
    if (!part.empty())
        std::erase_if(rows, [part](const SweepRow* row) { return !RowMatches(*row, part); });
    return rows;
}

}  // namespace vantorel
