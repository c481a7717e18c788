// SPDX-License-Identifier: MIT
// The page's tables of the other direction: its defender against every attacker, and a team
// against a team. Each run keeps its table, so that sorting, the best-move view and the filter
// ask the engine for the rows in its order without running the pairings again.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_form.h"
#include "vantorel/attacker_table.h"
#include "vantorel/matchup.h"
#include "vantorel/sweep_report.h"

using emscripten::val;

namespace {

val Strings(const std::vector<std::string>& texts) {
    val list = val::array();
    for (const std::string& text : texts) list.call<void>("push", text);
    return list;
}

val Failed(std::string_view key, const std::string& text) {
    val answer = val::object();
    answer.set(std::string(key), text);
    return answer;
}

vantorel::AttackerTable& LastAttackers() {
    static vantorel::AttackerTable table;
    return table;
}

// {error} for a team that does not read, {message} for the runs' refusal, else {caption,
// notes}; the rows come from AttackersShown.
val Attackers(const val& controls, const std::string& source, const std::string& team) {
    vantorel::AttackerTable& table = LastAttackers();
    table = vantorel::AgainstEveryAttacker(
        PageFormFrom(controls),
        source == "team" ? vantorel::AttackerSource::Team : vantorel::AttackerSource::Roster, team);
    if (!table.Error.empty()) return Failed("error", table.Error);
    if (table.Refusal) return Failed("message", vantorel::RefusalMessage(*table.Refusal));
    val answer = val::object();
    answer.set("caption", table.Caption);
    answer.set("notes", Strings(table.Notes));
    return answer;
}

// The latest table as shown: sorted by `column` (descending: the engine's order reversed),
// each attacker's best row only with `best`, filtered by attacker or move: {headers, rows (six
// cells each), text (Copy), csv}.
val AttackersShown(int column, bool descending, bool best, const std::string& filter) {
    const vantorel::AttackerTable& table = LastAttackers();
    const vantorel::SweepKey key =
        vantorel::SweepKeyOf(static_cast<std::size_t>(std::max(column, 0)));
    std::vector<const vantorel::SweepRow*> rows =
        vantorel::ShownAttackerRows(table, key, best, filter);
    if (descending) std::reverse(rows.begin(), rows.end());
    val list = val::array();
    for (const vantorel::SweepRow* row : rows) {
        val cells = val::array();
        for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c)
            cells.call<void>("push", vantorel::SweepCellText(*row, c));
        list.call<void>("push", cells);
    }
    val headers = val::array();
    for (const std::string_view header : vantorel::kAttackerHeaders)
        headers.call<void>("push", std::string(header));
    val answer = val::object();
    answer.set("headers", headers);
    answer.set("rows", list);
    answer.set("text", vantorel::SweepTabText(table.Caption, rows, vantorel::kAttackerHeaders));
    answer.set("csv", vantorel::SweepCsv(rows, vantorel::kAttackerHeaders));
    return answer;
}

val Grid(const vantorel::Matchup& matchup, vantorel::MatchupDirection direction) {
    const vantorel::MatchupGrid& grid = matchup.Of(direction);
    val cells = val::array();
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        val line = val::array();
        for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
            const vantorel::MatchupCell& cell = grid.At(r, c);
            val shown = val::object();
            for (const vantorel::Generation generation :
                 {vantorel::Generation::RBY, vantorel::Generation::GSC}) {
                const std::string name = generation == vantorel::Generation::RBY ? "rby" : "gsc";
                shown.set(name, vantorel::MatchupCellText(cell, generation));
                shown.set(name + "Line", cell.Of(generation).Description);
            }
            line.call<void>("push", shown);
        }
        cells.call<void>("push", line);
    }
    val answer = val::object();
    answer.set("heading", std::string(vantorel::MatchupDirectionText(direction)));
    answer.set("rows", Strings(grid.Rows));
    answer.set("columns", Strings(grid.Columns));
    answer.set("cells", cells);
    answer.set("text", vantorel::MatchupTabText(matchup.Caption, grid, direction));
    answer.set("csv", vantorel::MatchupCsv(grid));
    return answer;
}

// {error} for a team that does not read, {message} when no pairing ran, else {caption, notes,
// grids: [first attacking, second attacking]}, each {heading, rows, columns, cells (per
// generation its text and description line), text, csv}.
val Matchup(const val& controls, const std::string& first, const std::string& second) {
    const vantorel::Matchup matchup =
        vantorel::TeamAgainstTeam(PageFormFrom(controls), first, second);
    if (!matchup.Error.empty()) return Failed("error", matchup.Error);
    if (matchup.Refusal) return Failed("message", vantorel::RefusalMessage(*matchup.Refusal));
    val grids = val::array();
    grids.call<void>("push", Grid(matchup, vantorel::MatchupDirection::FirstAttacks));
    grids.call<void>("push", Grid(matchup, vantorel::MatchupDirection::SecondAttacks));
    val answer = val::object();
    answer.set("caption", matchup.Caption);
    answer.set("notes", Strings(matchup.Notes));
    answer.set("grids", grids);
    return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vantorel_both_ways) {
    emscripten::function("attackers", &Attackers);
    emscripten::function("attackersShown", &AttackersShown);
    emscripten::function("matchup", &Matchup);
}
