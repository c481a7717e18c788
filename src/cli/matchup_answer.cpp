// SPDX-License-Identifier: MIT
#include "cli/matchup_answer.h"

#include "cli/against.h"
#include "vantorel/setup/json_writer.h"

namespace vantorel::cli {

namespace {

// Shared by the JSON and the terminal answer, so both give the first team's attacks first.
constexpr std::array<MatchupDirection, 2> kDirections = {MatchupDirection::FirstAttacks,
                                                         MatchupDirection::SecondAttacks};

void AppendNames(std::string_view key, const std::vector<std::string>& names, JsonWriter& writer) {
    writer.Key(key);
    writer.BeginArray();
    for (const std::string& name : names) writer.String(name);
    writer.EndArray();
}

// Writes exactly one value, so the caller must have written its key.
void AppendPick(const MatchupCell& cell, Generation generation, JsonWriter& writer) {
    const MatchupPick& pick = cell.Of(generation);
    // Without a row there is no move to describe, and the text stands alone as a plain string such
    // as "no move"; a reader tells the two forms apart by type.
    if (!pick.Row) {
        writer.String(MatchupCellText(cell, generation));
        return;
    }
    writer.BeginObject();
    writer.Member("Move", pick.Row->Move);
    writer.Member("Text", MatchupCellText(cell, generation));
    writer.Member("Description", pick.Description);
    writer.EndObject();
}

}  // namespace

void AppendMatchupJson(const Matchup& matchup, std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    // The object is closed here as well, since the return skips the EndObject at the bottom.
    if (matchup.Refusal) {
        writer.Member("message", RefusalMessage(*matchup.Refusal));
        writer.EndObject();
        return;
    }
    writer.Member("Caption", matchup.Caption);
    writer.Key("Matchup");
    writer.BeginArray();
    for (const MatchupDirection direction : kDirections) {
        const MatchupGrid& grid = matchup.Of(direction);
        writer.BeginObject();
        writer.Member("Attacking",
                      direction == MatchupDirection::FirstAttacks ? "first" : "second");
        AppendNames("Rows", grid.Rows, writer);
        AppendNames("Columns", grid.Columns, writer);
        writer.Key("Cells");
        writer.BeginArray();
        // Cells[r][c] belongs to Rows[r] and Columns[c]: 2 rows and 3 columns give two arrays of
        // three objects, each with both generations. Without rows the array is empty.
        for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
            writer.BeginArray();
            for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
                writer.BeginObject();
                for (const Generation generation : {Generation::RBY, Generation::GSC}) {
                    writer.Key(generation == Generation::RBY ? "RBY" : "GSC");
                    AppendPick(grid.At(r, c), generation, writer);
                }
                writer.EndObject();
            }
            writer.EndArray();
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    // Left out when empty, unlike Rows and Columns, which are written even as empty arrays.
    if (!matchup.Notes.empty()) AppendNames("Notes", matchup.Notes, writer);
    writer.EndObject();
}

CalcReport MatchupForTerminal(CalcRequest& request, bool csv) {
    // Needs two texts here: main calls this only with the key filled, and --matchup takes exactly
    // two files.
    const std::vector<std::string>& teams = request.Matchup();
    const Matchup matchup = TeamAgainstTeam(request.Controls(), teams[0], teams[1]);
    CalcReport report;
    if (!matchup.Error.empty()) {
        report.Err = "vantorel-calc: --matchup: " + matchup.Error + "\n";
        report.ExitStatus = 2;
        return report;
    }
    if (matchup.Refusal) {
        report.Err = JoinedLines(RefusalMessage(*matchup.Refusal), "\n") + "\n";
        report.ExitStatus = 1;
        return report;
    }
    for (const MatchupDirection direction : kDirections) {
        const MatchupGrid& grid = matchup.Of(direction);
        // Written before the second grid only; CSV gets the carriage return and line feed that its
        // format uses for line ends.
        if (direction != kDirections.front()) report.Out += csv ? "\r\n" : "\n";
        if (csv) {
            report.Out += MatchupCsv(grid);
            // Skips the description lines even when details are wanted, so they never mix with CSV
            // rows.
            continue;
        }
        report.Out += MatchupTextTable(matchup.Caption, grid, direction);
        if (!request.WantsDetails()) continue;
        report.Out += '\n';
        for (const MatchupCell& cell : grid.Cells)
            for (const MatchupPick& pick : cell.Picks)
                if (pick.Row) report.Out += pick.Description + '\n';
    }
    // Notes leave the exit status alone and go to Err, so the grids in Out stay parseable. The
    // early returns above carry none.
    for (const std::string& note : matchup.Notes) report.Err += "note: " + note + "\n";
    return report;
}

}  // namespace vantorel::cli
