// SPDX-License-Identifier: MIT
#include "cli/table_answer.h"

#include "vantorel/setup/calc_run.h"
#include "cli/details_json.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/sweep_report.h"

namespace vantorel::cli {

namespace {

// Both the JSON and the terminal output take their rows from here, which keeps the two in the same
// order and with the same rows left out. The result holds pointers, so the rows they point to must
// outlive its use.
std::vector<const SweepRow*> Shown(const TableOutcome& outcome, const CalcRequest& request,
                                   const TableKind& kind) {
    // Both flags must be true: the kind says whether "BestOnly" applies at all, the request
    // whether it is wanted. For kAgainstKind the kind's flag is false, so a request that sets
    // "BestOnly" still gets all that ShownRows returns without it.
    return ShownRows(outcome.Table, outcome.Table.RankedColumn,
                     kind.BestOnly && request.BestOnly(), "");
}

}  // namespace

// Fills the fixed side if asked, runs the table on the resulting form and sorts the result into
// Error, Message or a plain table. The fill changes the form inside `request`, and AppendTableJson
// later reads the filled values from there, so the same request must be passed on to it.
TableOutcome RunTable(CalcRequest& request, const TableKind& kind,
                      const std::function<SweepTable(const Form&)>& run) {
    TableOutcome outcome;
    Form& form = request.Controls();
    const MaxStatSides fill = request.FillMaxStats();
    // Translates the kind's side into the enum that the request uses, so the two can be compared.
    // For kAgainstKind, Side::Attacker becomes MaxStatSides::Attacker.
    const MaxStatSides side =
        kind.Fixed == Side::Attacker ? MaxStatSides::Attacker : MaxStatSides::Defender;
    // Only the fixed side is filled here. A request that asks for the other side alone, such as
    // Defender with kAgainstKind, goes straight to the run with Filled still false.
    if (fill == side || fill == MaxStatSides::Both) {
        // Must come before `run`, which calculates from the values that the form holds at that
        // moment.
        const FormOutcome filled = form.MaxStat(kind.Fixed);
        // A refused fill ends here: `run` is not called, Table stays empty and Filled stays false,
        // which is how AppendTableJson can tell this stop from one made by the run itself.
        if (filled.Refusal) {
            outcome.Message = RefusalMessage(*filled.Refusal);
            return outcome;
        }
        // Set only after the fill succeeded, and kept even if the run below is refused.
        outcome.Filled = true;
    }
    outcome.Table = run(form);
    // The table reports an error as a text that is empty when there is none; here it becomes an
    // optional, so that later code tests for presence and not for emptiness.
    if (!outcome.Table.Error.empty()) outcome.Error = outcome.Table.Error;
    // Independent of the line above. Should both be set, TableForTerminal reports the Error, as it
    // looks at that one first.
    if (outcome.Table.Refusal) outcome.Message = RefusalMessage(*outcome.Table.Refusal);
    return outcome;
}

// Writes exactly one JSON value and no key, so the caller must have written the key first, as
// AppendTableJson does with "RBY" and "GSC".
void AppendSweepGenerationJson(const SweepRow& row, Generation generation, JsonWriter& writer) {
    const SweepGeneration& cell = row.Of(generation);
    // The value is then a plain string in place of an object, so a consumer of the JSON has to
    // expect either type under the generation's key. Returning here also keeps the numbers of a
    // cell that does not apply out of the output.
    if (!cell.InGeneration) {
        writer.String(kNotInRBY);
        return;
    }
    writer.BeginObject();
    writer.Member("Minimum", cell.Minimum);
    writer.Member("Maximum", cell.Maximum);
    // The cell holds the damage of one generation while the defender's HP belongs to the whole
    // row, so both are passed to build the text.
    writer.Member("Text", SweepRangeText(cell, row.DefenderHP));
    // The chances count the HP the defender regains after each use (Leftovers).
    writer.Key("AfterLeftovers");
    writer.Bool(cell.AfterLeftovers);
    writer.Key("KO");
    // The chances with and without critical hits go through the same function, so "KO" and
    // "KOWithCriticals" have the same shape.
    AppendKoJson(cell.Ko, writer);
    writer.Key("KOWithCriticals");
    AppendKoJson(cell.KoWithCriticals, writer);
    writer.EndObject();
}

// Appends one complete JSON object to `out`, in one of two shapes: a stopped run gives "message",
// any other gives the caption, the rows and the optional parts. outcome.Error is not looked at, so
// a caller has to deal with it before calling.
void AppendTableJson(const TableOutcome& outcome, const CalcRequest& request,
                     const TableKind& kind, std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    // Shared by both shapes of the answer; it must be called while the outer object is still open,
    // as it writes a key into it.
    const auto maxStats = [&] {
        // The key depends on whether the request gave the option, not on whether a fill took
        // place. A request that gave it for the other side only therefore gets an empty "MaxStats"
        // object, while one that never mentioned it gets no key at all.
        if (!request.IsGiven(kFillMaxStats)) return;
        writer.Key("MaxStats");
        writer.BeginObject();
        if (outcome.Filled) {
            // The values are read from the request's form, where RunTable's fill has put them, and
            // not from the outcome. A request other than the one RunTable worked on would show the
            // wrong numbers here.
            for (const Field field : MaxStatFields(kind.Fixed))
                writer.Member(Info(field).ObjectName, request.Controls().Text(field));
        }
        writer.EndObject();
    };
    // A stopped run has no rows to show, so the object is closed here without a caption or an
    // array.
    if (outcome.Message) {
        writer.Member("message", *outcome.Message);
        // Filled together with a message means that "Max Stat" succeeded and the run was refused
        // afterwards, so the values used are still shown. When "Max Stat" itself was refused,
        // Filled is false and only "message" is written.
        if (outcome.Filled) maxStats();
        writer.EndObject();
        return;
    }
    const SweepTable& table = outcome.Table;
    writer.Member("Caption", table.Caption);
    // The one key that differs between the kinds: "Against" for kAgainstKind, "Attackers" for
    // kAttackersKind.
    writer.Key(kind.RowsKey);
    writer.BeginArray();
    for (const SweepRow* row : Shown(outcome, request, kind)) {
        writer.BeginObject();
        // The first key of each row is the table's own first header, so the name in the JSON
        // follows the caption of that column in the text and CSV output. The table must have at
        // least one header whenever it has rows.
        writer.Member(table.Headers[0], row->Defender);
        writer.Member("Move", row->Move);
        writer.Member("Level", row->DefenderLevel);
        writer.Member("HP", row->DefenderHP);
        writer.Key("RBY");
        // Both generations are always written, one after the other; a pairing that does not exist
        // in RBY is marked by the value and not by a missing key.
        AppendSweepGenerationJson(*row, Generation::RBY, writer);
        writer.Key("GSC");
        AppendSweepGenerationJson(*row, Generation::GSC, writer);
        writer.EndObject();
    }
    writer.EndArray();
    // With no notes the key is left out altogether; an empty array is never written.
    if (!table.Notes.empty()) {
        writer.Key("Notes");
        writer.BeginArray();
        for (const std::string& note : table.Notes) writer.String(note);
        writer.EndArray();
    }
    // Here the lambda is called whether or not a fill took place and decides by itself if the key
    // is due, unlike in the message shape above, where Filled is required.
    maxStats();
    writer.EndObject();
}

// Puts the same outcome into a report of output, error text and exit status. Error is tested
// first, then Message, and only when neither is set is a table printed; in both failing cases Out
// stays empty.
CalcReport TableForTerminal(const TableOutcome& outcome, const CalcRequest& request,
                            const TableKind& kind, bool csv) {
    CalcReport report;
    if (outcome.Error) {
        // TeamOption names the option whose team could not be read, so the line begins, for
        // example, with "vantorel-calc: --against-team: ".
        report.Err = "vantorel-calc: " + std::string(kind.TeamOption) + ": " + *outcome.Error + "\n";
        // Status 2 marks input that could not be read, as against status 1 below for a calculation
        // that was refused; scripts can tell the two apart by it.
        report.ExitStatus = 2;
        return report;
    }
    if (outcome.Message) {
        report.Err = JoinedLines(*outcome.Message, "\n") + "\n";
        report.ExitStatus = 1;
        return report;
    }
    const SweepTable& table = outcome.Table;
    const std::vector<const SweepRow*> rows = Shown(outcome, request, kind);
    // Both formats get the same rows and headers. Only the text table receives the caption, so the
    // CSV is not given that extra line.
    report.Out = csv ? SweepCsv(rows, table.Headers)
                     : SweepTextTable(table.Caption, rows, table.Headers);
    // Notes go to the error text even though the run succeeded, which keeps Out free of anything
    // but the table when it is redirected to a file. ExitStatus is left at its default.
    for (const std::string& note : table.Notes) report.Err += "note: " + note + "\n";
    return report;
}

}  // namespace vantorel::cli
