// SPDX-License-Identifier: MIT
#include "cli/attackers.h"

#include "cli/against.h"
#include "vantorel/setup/calc_run.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/sweep_report.h"

namespace vantorel::cli {

namespace {

// Both outputs take their rows from here, so the JSON and the terminal table agree on ranking (by
// the GSC key) and on the best-only choice. The rows are pointers, not copies: keep the outcome
// alive and unchanged while they are in use.
std::vector<const SweepRow*> Shown(const AttackersOutcome& outcome, const CalcRequest& request) {
    return ShownAttackerRows(outcome.Table, SweepKey::GSC, request.BestOnly(), "");
}

}  // namespace

AttackersOutcome RunAttackers(CalcRequest& request) {
    AttackersOutcome outcome;
    Form& form = request.Controls();
    const MaxStatSides fill = request.FillMaxStats();
    // A request to fill only the attacker does nothing here, and Both counts as Defender.
    if (fill == MaxStatSides::Defender || fill == MaxStatSides::Both) {
        const FormOutcome filled = form.MaxStat(Side::Defender);
        // A refused fill ends the run before any table is made, with DefenderFilled still false,
        // so the JSON answer then holds the message alone.
        if (filled.Refusal) {
            outcome.Message = RefusalMessage(*filled.Refusal);
            return outcome;
        }
        outcome.DefenderFilled = true;
    }
    // The roster wins when both keys are given, since the team is the source only where the roster
    // key is absent.
    const bool roster = request.IsGiven(kAttackers);
    outcome.Table = AgainstEveryAttacker(
        form, roster ? AttackerSource::Roster : AttackerSource::Team, request.Attackers());
    // Error and Message stay apart because the terminal form ends with status 2 for the first and
    // 1 for the second.
    if (!outcome.Table.Error.empty()) outcome.Error = outcome.Table.Error;
    if (outcome.Table.Refusal) outcome.Message = RefusalMessage(*outcome.Table.Refusal);
    return outcome;
}

void AppendAttackersJson(const AttackersOutcome& outcome, const CalcRequest& request,
                         std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    // On a completed table the key appears whenever a fill was asked for, and its object is empty
    // if the defender was not the side filled. On a stopped run it appears only after the
    // defender's boxes were really filled.
    const auto maxStats = [&] {
        if (!request.IsGiven(kFillMaxStats)) return;
        writer.Key("MaxStats");
        writer.BeginObject();
        if (outcome.DefenderFilled) {
            for (const Field field : kDefenderMaxStatFields)
                writer.Member(Info(field).ObjectName, request.Controls().Text(field));
        }
        writer.EndObject();
    };
    if (outcome.Message) {
        writer.Member("message", *outcome.Message);
        if (outcome.DefenderFilled) maxStats();
        writer.EndObject();
        return;
    }
    writer.Member("Caption", outcome.Table.Caption);
    writer.Key("Attackers");
    writer.BeginArray();
    for (const SweepRow* row : Shown(outcome, request)) {
        writer.BeginObject();
        // SweepRow is shared with the table against many defenders. Here its Defender,
        // DefenderLevel and DefenderHP describe the attacker of the row.
        writer.Member("Attacker", row->Defender);
        writer.Member("Move", row->Move);
        writer.Member("Level", row->DefenderLevel);
        writer.Member("HP", row->DefenderHP);
        writer.Key("RBY");
        AppendSweepGenerationJson(*row, Generation::RBY, writer);
        writer.Key("GSC");
        AppendSweepGenerationJson(*row, Generation::GSC, writer);
        writer.EndObject();
    }
    writer.EndArray();
    if (!outcome.Table.Notes.empty()) {
        writer.Key("Notes");
        writer.BeginArray();
        for (const std::string& note : outcome.Table.Notes) writer.String(note);
        writer.EndArray();
    }
    maxStats();
    writer.EndObject();
}

CalcReport AttackersForTerminal(CalcRequest& request, bool csv) {
    const AttackersOutcome outcome = RunAttackers(request);
    CalcReport report;
    if (outcome.Error) {
        report.Err = "vantorel-calc: --attackers-team: " + *outcome.Error + "\n";
        report.ExitStatus = 2;
        return report;
    }
    if (outcome.Message) {
        report.Err = JoinedLines(*outcome.Message, "\n") + "\n";
        report.ExitStatus = 1;
        return report;
    }
    const std::vector<const SweepRow*> rows = Shown(outcome, request);
    report.Out = csv ? SweepCsv(rows, kAttackerHeaders)
                     : SweepTextTable(outcome.Table.Caption, rows, kAttackerHeaders);
    // Notes go to standard error so that CSV on standard output holds nothing but the table.
    for (const std::string& note : outcome.Table.Notes) report.Err += "note: " + note + "\n";
    return report;
}

}  // namespace vantorel::cli
