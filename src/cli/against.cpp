// SPDX-License-Identifier: MIT
#include "cli/against.h"

#include "vantorel/setup/calc_run.h"
#include "cli/details_json.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/sweep_report.h"

namespace vantorel::cli {

// A cell takes one of two JSON shapes: the plain string kNotInRBY when the row is not in that
// generation, or an object with the range and both KO answers. Code that reads the answer must
// check which it got.
void AppendSweepGenerationJson(const SweepRow& row, Generation generation, JsonWriter& writer) {
    const SweepGeneration& cell = row.Of(generation);
    if (!cell.InGeneration) {
        writer.String(kNotInRBY);
        return;
    }
    writer.BeginObject();
    writer.Member("Minimum", cell.Minimum);
    writer.Member("Maximum", cell.Maximum);
    writer.Member("Text", SweepRangeText(cell, row.DefenderHP));
    // The chances count the HP the defender regains after each use (Leftovers).
    writer.Key("AfterLeftovers");
    writer.Bool(cell.AfterLeftovers);
    writer.Key("KO");
    AppendKoJson(cell.Ko, writer);
    writer.Key("KOWithCriticals");
    AppendKoJson(cell.KoWithCriticals, writer);
    writer.EndObject();
}

// Ends in one of three ways: Error for a team text that does not read, Message for a refused fill
// or a refused sweep, or neither, with the table and caption filled.
AgainstOutcome RunAgainst(CalcRequest& request) {
    AgainstOutcome outcome;
    Form& form = request.Controls();
    const MaxStatSides fill = request.FillMaxStats();
    // A fill asked for the defender alone does nothing here, since the defenders come from the
    // roster or the team. The attacker's fill has to precede Sweep, which works from the same
    // form.
    if (fill == MaxStatSides::Attacker || fill == MaxStatSides::Both) {
        const FormOutcome filled = form.MaxStat(Side::Attacker);
        if (filled.Refusal) {
            outcome.Message = RefusalMessage(*filled.Refusal);
            return outcome;
        }
        outcome.AttackerFilled = true;
    }
    // The attacker's set's notes say why a move of it is not in the table.
    outcome.Notes = form.SetNotes(Side::Attacker);
    // Any value other than kAgainstRoster is read as a team's text.
    if (request.Against() == kAgainstRoster) {
        outcome.Table = Sweep(form, RosterDefenders(form));
        outcome.Caption = RosterCaption(form, RosterLevel(form));
    } else {
        TeamDefenders team = ReadTeamDefenders(request.Against());
        if (!team.Error.empty()) {
            outcome.Error = std::move(team.Error);
            return outcome;
        }
        outcome.Table = Sweep(form, team.Sets);
        outcome.Caption = TeamCaption(form, team.Sets.size());
        outcome.Notes.insert(outcome.Notes.end(), team.Notes.begin(), team.Notes.end());
    }
    // The refusal also stays in the table, where vt_against reads it; the message is for the JSON
    // and the terminal.
    if (outcome.Table.Refusal) outcome.Message = RefusalMessage(*outcome.Table.Refusal);
    return outcome;
}

// Needs the request that RunAgainst worked on, because the filled values are read back from its
// form. Error is not written, so vt_against returns on it before calling this.
void AppendAgainstJson(const AgainstOutcome& outcome, const CalcRequest& request,
                       std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    const auto maxStats = [&] {
        // Without the key in the request nothing is written; with it but no attacker filled, the
        // answer holds an empty object.
        if (!request.IsGiven(kFillMaxStats)) return;
        writer.Key("MaxStats");
        writer.BeginObject();
        if (outcome.AttackerFilled) {
            for (const Field field : kAttackerMaxStatFields)
                writer.Member(Info(field).ObjectName, request.Controls().Text(field));
        }
        writer.EndObject();
    };
    if (outcome.Message) {
        writer.Member("message", *outcome.Message);
        // True when the fill succeeded and the sweep was then refused; a refused fill leaves the
        // message alone.
        if (outcome.AttackerFilled) maxStats();
        writer.EndObject();
        return;
    }
    writer.Member("Caption", outcome.Caption);
    writer.Key("Against");
    writer.BeginArray();
    for (const SweepRow& row : outcome.Table.Rows) {
        writer.BeginObject();
        writer.Member("Defender", row.Defender);
        writer.Member("Move", row.Move);
        writer.Member("Level", row.DefenderLevel);
        writer.Member("HP", row.DefenderHP);
        writer.Key("RBY");
        AppendSweepGenerationJson(row, Generation::RBY, writer);
        writer.Key("GSC");
        AppendSweepGenerationJson(row, Generation::GSC, writer);
        writer.EndObject();
    }
    writer.EndArray();
    if (!outcome.Notes.empty()) {
        writer.Key("Notes");
        writer.BeginArray();
        for (const std::string& note : outcome.Notes) writer.String(note);
        writer.EndArray();
    }
    maxStats();
    writer.EndObject();
}

// The exit status tells scripts the failures apart: 2 for a team that does not read, 1 for a
// refusal.
CalcReport AgainstForTerminal(CalcRequest& request, bool csv) {
    const AgainstOutcome outcome = RunAgainst(request);
    CalcReport report;
    if (outcome.Error) {
        report.Err = "vantorel-calc: --against-team: " + *outcome.Error + "\n";
        report.ExitStatus = 2;
        return report;
    }
    if (outcome.Message) {
        report.Err = JoinedLines(*outcome.Message, "\n") + "\n";
        report.ExitStatus = 1;
        return report;
    }
    const std::vector<const SweepRow*> rows = RowPointers(outcome.Table.Rows);
    report.Out = csv ? SweepCsv(rows) : SweepTextTable(outcome.Caption, rows);
    // Notes go to Err, so that Out holds only the table and CSV output can be piped on.
    for (const std::string& note : outcome.Notes) report.Err += "note: " + note + "\n";
    return report;
}

}  // namespace vantorel::cli
