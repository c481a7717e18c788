// SPDX-License-Identifier: MIT
#include "vantorel/matchup.h"

#include <algorithm>
#include <memory>

#include "engine/run/move_runs.h"
#include "engine/tables/text_grid.h"
#include "vantorel/report.h"
#include "vantorel/rules.h"
#include "vantorel/set.h"
#include "vantorel/sweep_report.h"

namespace vantorel {

namespace {

// A nickname gives "Nick (Species)", and without one the species stands alone. Labels need not be
// unique, as two sets of one species without nicknames share theirs, so the grid finds its cells
// by position.
std::string SetLabel(const Set& set) {
    return set.Nickname.empty() ? set.Species : set.Nickname + " (" + set.Species + ")";
}

std::string SetsText(std::size_t sets) {
    return std::to_string(sets) + (sets == 1 ? " set" : " sets");
}

// The best of `rows` by the generation's column, with its description line from a run of that
// move alone.
MatchupPick Pick(Form& pairing, const Set* attackerSet,
                 const std::vector<SweepRow>& rows, Generation generation) {
    // The ranking without critical hits, to agree with HeadlineOf, which shows the columns without
    // critical hits.
    const SweepKey key = generation == Generation::RBY ? SweepKey::RBY : SweepKey::GSC;
    // SweepBefore puts the better row first, so the best one is the minimum. Rows whose chances
    // and shares tie fall to the lower Order, then to the lower MoveIndex.
    const auto best = std::min_element(
        rows.begin(), rows.end(),
        [key](const SweepRow& a, const SweepRow& b) { return SweepBefore(a, b, key); });
    MatchupPick pick;
    // The test for no rows must come first, as `best` then points at nothing. Rows outside the
    // generation rank behind those in it, so when the best one is outside, all are, and the pick
    // stays empty.
    if (best == rows.end() || !best->Of(generation).InGeneration) return pick;
    pick.Row = *best;
    // This changes the caller's form, but only its two moves: both sides stay as they are for the
    // other generation's pick. Setting the moves drops the attacker's set from the pairing, which
    // is why `attackerSet` comes separately.
    pairing.Set(Field::Skill, best->Move);
    pairing.Set(Field::Skill2, "");
    RunResult run;
    if (!RunPairing(pairing, attackerSet, run))  // it ran before, beside another move or alone
        pick.Description =
            DescriptionLine(run, 0, generation == Generation::RBY ? Column::RBY : Column::GSC);
    return pick;
}

// Cells are appended attacker by attacker, each against the defenders in order. With 3 defenders,
// attacker 1 against defender 2 (both counted from 0) is cell 1 * 3 + 2 = 5. A change of the
// loops' nesting would put picks under the wrong labels.
MatchupGrid Grid(const Form& form, const std::vector<SetReading>& attackers,
                 const std::vector<SetReading>& defenders, RefusedMoves& refused) {
    MatchupGrid grid;
    for (const SetReading& set : attackers) {
        grid.Rows.push_back(SetLabel(set.Set));
        grid.Attackers.push_back(set.Set);
    }
    for (const SetReading& set : defenders) {
        grid.Columns.push_back(SetLabel(set.Set));
        grid.Defenders.push_back(set.Set);
    }
    // One working copy serves all the pairings, so whatever a set leaves alone carries over from
    // the pairing before unless it is put back below.
    Form pairing = form;
    std::vector<SweepRow> rows;
    for (const SetReading& attacker : attackers) {
        const std::vector<std::string> moves = ListMoves(attacker.Set.Moves);
        const Set* attackerSet = &attacker.Set;
        for (std::size_t d = 0; d < defenders.size(); ++d) {
            const Set& defender = defenders[d].Set;
            // A set without happiness keeps the form's, not the set's before it.
            pairing.Set(Field::Happiness, form.Text(Field::Happiness));
            // The sets go on after the form's happiness is put back, so that a happiness of their
            // own wins over it.
            pairing.ApplySet(Side::Attacker, attacker.Set);
            pairing.ApplySet(Side::Defender, defender);
            // This has to follow ApplySet, to copy the HP of this attacker and not that of the one
            // before.
            pairing.Set(Field::CurrentHP, pairing.Text(Field::HP));  // a fresh attacker
            // The buffer is reused, and Pick must see the rows of this cell alone.
            rows.clear();
            const bool generation1 = IsGeneration1Species(attacker.Set.Species) &&
                                     IsGeneration1Species(defender.Species);
            RunMoves(pairing, attackerSet, moves, {d, defender.Species, defender.Level},
                     generation1, rows, refused);
            // The reference is good only until the next cell is appended, which may move the
            // vector's storage. Both picks are filled before that.
            MatchupCell& cell = grid.Cells.emplace_back();
            // Both generations choose from the same rows, so their picks may be different moves.
            // The enumerator's value is the index into Picks.
            for (const Generation generation : {Generation::RBY, Generation::GSC})
                cell.Picks[static_cast<std::size_t>(generation)] =
                    Pick(pairing, attackerSet, rows, generation);
        }
    }
    return grid;
}

std::string HeadlineOf(const SweepRow& row, Generation generation) {
    // The cell of the table's column without critical hits.
    return SweepCellText(row, generation == Generation::RBY ? 2 : 4);
}

// A header of the defending sets, then an "RBY" and a "GSC" line per attacking set.
TextGrid Lines(const MatchupGrid& grid) {
    TextGrid lines;
    // Two empty cells stand above the label and the generation, so the defenders' names start over
    // the third column.
    std::vector<std::string>& header = lines.emplace_back(2);
    header.insert(header.end(), grid.Columns.begin(), grid.Columns.end());
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        for (const Generation generation : {Generation::RBY, Generation::GSC}) {
            std::vector<std::string>& line = lines.emplace_back();
            // Only the RBY line carries the label. The GSC line keeps an empty cell there, without
            // which its other cells would slip one column to the left.
            line.push_back(generation == Generation::RBY ? grid.Rows[r] : "");
            line.emplace_back(generation == Generation::RBY ? "RBY" : "GSC");
            for (std::size_t c = 0; c < grid.Columns.size(); ++c)
                line.push_back(MatchupCellText(grid.At(r, c), generation));
        }
    }
    return lines;
}

std::string Heading(std::string_view caption, MatchupDirection direction) {
    return std::string(caption) + "\n" + std::string(MatchupDirectionText(direction)) + "\n";
}

}  // namespace

// Reads both teams, then runs each against the other. Error tells of a team's text that gave no
// sets, Refusal of moves that all failed to run, and otherwise the grids and the caption are
// filled.
Matchup TeamAgainstTeam(const Form& form, std::string_view first, std::string_view second) {
    Matchup matchup;
    std::array<TeamReading, 2> teams = {ReadTeam(first), ReadTeam(second)};
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const std::string which = t == 0 ? "first team: " : "second team: ";
        if (!teams[t].Error.empty()) {
            matchup.Error = which + teams[t].Error;
            return matchup;
        }
        if (teams[t].Sets.empty()) {
            matchup.Error = which + "it has no set: paste one or more sets in team-export form.";
            return matchup;
        }
        for (const SetReading& set : teams[t].Sets)
            for (const std::string& note : set.Notes) matchup.Notes.push_back(which + note);
    }
    // Shared by both grids, so the first refusal and the notes cover both directions.
    RefusedMoves refused;
    matchup.Grids[0] = Grid(form, teams[0].Sets, teams[1].Sets, refused);
    // The roles swap: this grid's rows are the second team's sets and its columns the first
    // team's.
    matchup.Grids[1] = Grid(form, teams[1].Sets, teams[0].Sets, refused);
    const bool ran =
        std::any_of(matchup.Grids.begin(), matchup.Grids.end(), [](const MatchupGrid& grid) {
            // The GSC pick alone decides, because a row always counts as being in that generation,
            // while an RBY pick may be absent though the move ran.
            return std::any_of(grid.Cells.begin(), grid.Cells.end(), [](const MatchupCell& cell) {
                return cell.Of(Generation::GSC).Row.has_value();
            });
        });
    // A refusal takes over only when no cell in either direction ran. If one did, the refusals
    // become notes below. With nothing run and nothing refused the grids are kept, and their cells
    // read "no move".
    if (!ran && refused.First()) {
        matchup = Matchup{};
        matchup.Refusal = refused.First();
        return matchup;
    }
    matchup.Notes.insert(matchup.Notes.end(), refused.Notes().begin(), refused.Notes().end());
    matchup.Caption = "The first team (" + SetsText(teams[0].Sets.size()) + ") vs. the second (" +
                      SetsText(teams[1].Sets.size()) + ")" + std::string(RulesSuffix(form.Rules()));
    return matchup;
}

std::string_view MatchupDirectionText(MatchupDirection direction) {
    return direction == MatchupDirection::FirstAttacks ? "The first team attacking"
                                                       : "The second team attacking";
}

std::string MatchupCellText(const MatchupCell& cell, Generation generation) {
    const MatchupPick& pick = cell.Of(generation);
    if (pick.Row) return pick.Row->Move + " " + HeadlineOf(*pick.Row, generation);
    // Without a GSC pick no move ran at all; without an RBY one generation 1 lacks something.
    return cell.Of(Generation::GSC).Row ? std::string(kNotInRBY) : "no move";
}

std::string MatchupTabText(std::string_view caption, const MatchupGrid& grid,
                           MatchupDirection direction) {
    return Heading(caption, direction) + TabLines(Lines(grid));
}

// Heading ends its second line itself, so the extra newline leaves a blank line above the table.
std::string MatchupTextTable(std::string_view caption, const MatchupGrid& grid,
                             MatchupDirection direction) {
    return Heading(caption, direction) + "\n" + AlignedLines(Lines(grid));
}

// Unlike the text tables, each attacker takes one line with two columns per defender: 3 defenders
// make 1 + 2 * 3 = 7 cells. There is no caption, so the header is the first line.
std::string MatchupCsv(const MatchupGrid& grid) {
    TextGrid lines;
    std::vector<std::string>& header = lines.emplace_back(1, "Attacker");
    for (const std::string& column : grid.Columns) {
        header.push_back(column + " RBY");
        header.push_back(column + " GSC");
    }
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        std::vector<std::string>& line = lines.emplace_back(1, grid.Rows[r]);
        // Defender first, then RBY before GSC: the order in which the header's columns were added.
        for (std::size_t c = 0; c < grid.Columns.size(); ++c)
            for (const Generation generation : {Generation::RBY, Generation::GSC})
                line.push_back(MatchupCellText(grid.At(r, c), generation));
    }
    return CsvLines(lines);
}

}  // namespace vantorel
