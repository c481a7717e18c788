// SPDX-License-Identifier: MIT
#pragma once
// Team against team: two pasted teams, each set of one against each set of the other with the
// battle conditions of the form, the best move of every pairing per generation, both ways.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/refusal.h"
#include "vantorel/set.h"
#include "vantorel/sweep.h"

namespace vantorel {

// A pairing's best move in one generation: its row as the table against many defenders has it
// (ranked first by that generation's column without critical hits) and the pairing's
// description line for it. No row: "not in RBY" (a side or every move missing there), or no
// move of the set ran.
struct MatchupPick {
    std::optional<SweepRow> Row;
    std::string Description;
};

struct MatchupCell {
    std::array<MatchupPick, 2> Picks;  // by Generation
    const MatchupPick& Of(Generation generation) const {
        return Picks[static_cast<std::size_t>(generation)];
    }
};

// One direction: a row per set of the attacking team, a column per set of the defending one.
struct MatchupGrid {
    std::vector<std::string> Rows;  // "Snorlax", or "Lax (Snorlax)" for a nicknamed set
    std::vector<std::string> Columns;
    std::vector<MatchupCell> Cells;  // row by row
    std::vector<Set> Attackers;      // the sets of the rows, then of the columns
    std::vector<Set> Defenders;
    const MatchupCell& At(std::size_t row, std::size_t column) const {
        return Cells[row * Columns.size() + column];
    }
};

enum class MatchupDirection : std::uint8_t { FirstAttacks, SecondAttacks };

struct Matchup {
    std::string Error;  // "first team: line 4: IVs: 32 is above 31"; then nothing else
    std::optional<vantorel::Refusal> Refusal;  // when no pairing ran: the first refusal
    std::string Caption;
    std::vector<std::string> Notes;    // the readers', and the moves left out
    std::array<MatchupGrid, 2> Grids;  // by MatchupDirection
    const MatchupGrid& Of(MatchupDirection direction) const {
        return Grids[static_cast<std::size_t>(direction)];
    }
};

// Each set's level, stats, item, happiness and moves the list has, on both sides.
Matchup TeamAgainstTeam(const Form& form, std::string_view first, std::string_view second);

// "The first team attacking" / "The second team attacking".
std::string_view MatchupDirectionText(MatchupDirection direction);

// "Hyper Beam 190-224 (36.9 - 43.5%) -- 12.5% chance to 2HKO", "not in RBY", or "no move"
// when none of the set's moves ran.
std::string MatchupCellText(const MatchupCell& cell, Generation generation);

// A grid as text: the caption and the direction's heading, then a header line of the
// defending sets and per attacking set an "RBY" and a "GSC" line; cells tab-separated
// (Copy), or aligned for a terminal. Lines end with "\n".
std::string MatchupTabText(std::string_view caption, const MatchupGrid& grid,
                           MatchupDirection direction);
std::string MatchupTextTable(std::string_view caption, const MatchupGrid& grid,
                             MatchupDirection direction);
// One line per attacking set, two columns per defending set ("Snorlax RBY", "Snorlax GSC"),
// as comma-separated values, lines ending with "\r\n".
std::string MatchupCsv(const MatchupGrid& grid);

}  // namespace vantorel
