// SPDX-License-Identifier: MIT
// The package's forms: the main window without a toolkit (vantorel/form.h), as many as the
// JavaScript makes, each by its handle. Values go in as entries (a field's index and its text
// or tick); what a command wrote, a run's texts and the tables come back as JSON.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "buffers.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/setup/setup.h"
#include "request_entries.h"
#include "vantorel/attacker_table.h"
#include "vantorel/fields.h"
#include "vantorel/form.h"
#include "vantorel/matchup.h"
#include "vantorel/refusal.h"
#include "vantorel/report.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"
#include "vantorel/sweep_table.h"

using namespace vantorel::npm;
using vantorel::Field;
using vantorel::FieldKind;
using vantorel::FieldSet;
using vantorel::cli::JsonWriter;

namespace {

// The entry index that names the rules, which are no field.
constexpr std::int32_t kRulesEntry = static_cast<std::int32_t>(vantorel::kFieldCount);

struct FormSlot {
    vantorel::Form Form;
    // The latest tables, for the views and the Copy and CSV texts of their rows.
    vantorel::SweepTable Sweep;  // the latest table against every defender
    vantorel::AttackerTable Attackers;
};

std::vector<std::unique_ptr<FormSlot>> gForms;

FormSlot* SlotOf(std::int32_t handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= gForms.size()) return nullptr;
    return gForms[static_cast<std::size_t>(handle)].get();
}

vantorel::Side SideOf(std::int32_t side) {
    return side == 1 ? vantorel::Side::Defender : vantorel::Side::Attacker;
}

void Strings(std::string_view key, const std::vector<std::string>& texts, JsonWriter& writer) {
    writer.Key(key);
    writer.BeginArray();
    for (const std::string& text : texts) writer.String(text);
    writer.EndArray();
}

// The fields of `fields` by key: a check box's tick, the game choice's name, a box's text; and
// the rules when asked for.
void AppendValues(const vantorel::Form& form, const FieldSet& fields, bool rules,
                  JsonWriter& writer) {
    writer.BeginObject();
    for (std::size_t i = 0; i < vantorel::kFieldCount; ++i) {
        if (!fields.test(i)) continue;
        const vantorel::FieldInfo& info = vantorel::AllFields()[i];
        const Field field = vantorel::FieldAt(i);
        writer.Key(info.Key);
        if (info.Kind == FieldKind::CheckBox)
            writer.Bool(form.Ticked(field));
        else if (info.Kind == FieldKind::OptionGroup)
            writer.String(form.Game() == vantorel::GameMode::Stadium ? "Stadium" : "CartGame");
        else
            writer.String(form.Text(field));
    }
    if (rules)
        writer.Member("Rules", form.Rules() == vantorel::Rules::Cartridge ? "Cartridge" : "Classic");
    writer.EndObject();
}

std::int32_t Values(const vantorel::Form& form, const FieldSet& fields, bool rules = false) {
    return JsonAnswer([&](JsonWriter& writer) {
        AppendValues(form, fields, rules, writer);
    });
}

std::int32_t Failed(std::int32_t code, std::string message) {
    gOutput[0] = code;
    gTextOut = std::move(message);
    return kError;
}

void AppendColumn(const vantorel::RunResult& result, std::size_t move, vantorel::Column column,
                  JsonWriter& writer) {
    const vantorel::MoveDetails& details = result.Details().Moves[move];
    writer.BeginObject();
    writer.Member("column", vantorel::ColumnName(column));
    // As the window's tooltip begins: "RBY CH Psychic", " (cartridge rules)" after it.
    writer.Member("heading", std::string(vantorel::ColumnName(column)) + " " +
                                 std::string(result.MoveName(move)) +
                                 std::string(vantorel::RulesSuffix(result.Rules())));
    writer.Key("cells");
    writer.BeginArray();
    for (const vantorel::Statistic statistic :
         {vantorel::Statistic::Minimum, vantorel::Statistic::Average, vantorel::Statistic::Maximum})
        writer.String(vantorel::CellText(result, move, column, statistic));
    writer.EndArray();
    writer.Member("tooltip", vantorel::CellTooltip(result, move, column));
    writer.Key("rolls");
    writer.BeginArray();
    for (const std::int32_t roll : details.RollsOf(column)) writer.Integer(roll);
    writer.EndArray();
    writer.Member("headline", vantorel::ColumnHeadline(result, move, column));
    writer.Member("perUse", vantorel::PerUseText(result, move, column));
    writer.Key("koGroups");
    writer.BeginArray();
    for (const vantorel::KoGroup& group : vantorel::KoGroups(result, move, column)) {
        writer.BeginObject();
        writer.Member("heading", group.Heading);
        Strings("statements", vantorel::KoStatements(group.Ko), writer);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

// The sweep's rows with their cells and, per column, their place when sorted by it.
void AppendSweepRows(const vantorel::SweepTable& table, JsonWriter& writer) {
    const std::vector<vantorel::SweepRow>& rows = table.Rows;
    const std::size_t count = rows.size();
    std::vector<std::array<std::size_t, vantorel::kSweepColumnCount>> places(count);
    for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c) {
        const std::vector<std::size_t> order = vantorel::ColumnOrder(table, c);
        for (std::size_t place = 0; place < count; ++place) places[order[place]][c] = place;
    }
    writer.Key("rows");
    writer.BeginArray();
    for (std::size_t i = 0; i < count; ++i) {
        writer.BeginObject();
        writer.Key("cells");
        writer.BeginArray();
        for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c)
            writer.String(vantorel::SweepCellText(rows[i], c));
        writer.EndArray();
        writer.Key("ranks");
        writer.BeginArray();
        for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c)
            writer.Integer(static_cast<std::int64_t>(places[i][c]));
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
}

void AppendHeaders(const vantorel::SweepHeaders& headers, JsonWriter& writer) {
    writer.Key("headers");
    writer.BeginArray();
    for (const std::string_view header : headers) writer.String(header);
    writer.EndArray();
}

// {text, csv} of the rows, as "Copy Table" and "Save as CSV…" have them.
void AppendExports(std::string_view caption, const std::vector<const vantorel::SweepRow*>& rows,
                   const vantorel::SweepHeaders& headers, JsonWriter& writer) {
    writer.Member("text", vantorel::SweepTabText(caption, rows, headers));
    writer.Member("csv", vantorel::SweepCsv(rows, headers));
}

void AppendGrid(const vantorel::Matchup& matchup, vantorel::MatchupDirection direction,
                JsonWriter& writer) {
    const vantorel::MatchupGrid& grid = matchup.Of(direction);
    writer.BeginObject();
    writer.Member("heading", vantorel::MatchupDirectionText(direction));
    Strings("rows", grid.Rows, writer);
    Strings("columns", grid.Columns, writer);
    writer.Key("cells");
    writer.BeginArray();
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        writer.BeginArray();
        for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
            const vantorel::MatchupCell& cell = grid.At(r, c);
            writer.BeginObject();
            for (const vantorel::Generation generation :
                 {vantorel::Generation::RBY, vantorel::Generation::GSC}) {
                const bool rby = generation == vantorel::Generation::RBY;
                writer.Member(rby ? "rby" : "gsc", vantorel::MatchupCellText(cell, generation));
                writer.Member(rby ? "rbyLine" : "gscLine", cell.Of(generation).Description);
            }
            writer.EndObject();
        }
        writer.EndArray();
    }
    writer.EndArray();
    writer.Member("text", vantorel::MatchupTabText(matchup.Caption, grid, direction));
    writer.Member("csv", vantorel::MatchupCsv(grid));
    writer.EndObject();
}

std::string_view TextIn(std::int32_t from, std::int32_t size) {
    return std::string_view(gTextIn).substr(static_cast<std::size_t>(from),
                                            static_cast<std::size_t>(size));
}

std::string_view KindName(FieldKind kind) {
    using enum FieldKind;
    switch (kind) {
        case SpeciesList: return "species";
        case MoveList: return "move";
        case ItemList: return "item";
        case WeatherList: return "weather";
        case TypedBox: return "box";
        case StageBox: return "stage";
        case CounterBox: return "counter";
        case CheckBox: return "check";
        case OptionGroup: return "game";
        case SetItemList: return "defenderItem";
        case StatusList: return "status";
    }
    return "";
}

// `run` (a table of many pairings) on the slot's form against the roster (size -1) or the team
// in the text buffer, kept in `table`: kDone, or the team reader's message or the refusal.
using TableRun = vantorel::SweepTable (*)(const vantorel::Form&, vantorel::TableSource,
                                          std::string_view);

// Runs one of the form's tables into `member`, against the roster (size -1) or the team in the
// text buffer, and answers {caption, notes} with what `more` writes after them; or the team
// reader's message, or the run's refusal.
template <typename More>
std::int32_t AnswerTable(std::int32_t handle, std::int32_t size,
                         vantorel::SweepTable FormSlot::*member, TableRun run, More more) {
    FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    vantorel::SweepTable& table = slot->*member;
    table = run(slot->Form, size >= 0 ? vantorel::TableSource::Team : vantorel::TableSource::Roster,
                size >= 0 ? TextIn(0, size) : std::string_view());
    if (!table.Error.empty()) return Failed(-2, table.Error);
    if (table.Refusal) return Refused(*table.Refusal);
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        writer.Member("caption", table.Caption);
        Strings("notes", table.Notes, writer);
        more(table, writer);
        writer.EndObject();
    });
}

}  // namespace

extern "C" {

// The field table as JSON, for the package's `formFields`: per field its key, the window's
// control ("" for none), its caption, kind, bounds and initial text.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_fields() {
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginArray();
        for (const vantorel::FieldInfo& info : vantorel::AllFields()) {
            writer.BeginObject();
            writer.Member("key", info.Key);
            writer.Member("control", info.ObjectName);
            writer.Member("caption", info.Caption);
            writer.Member("kind", KindName(info.Kind));
            if (info.Kind == FieldKind::StageBox || info.Kind == FieldKind::CounterBox) {
                writer.Member("low", info.Low);
                writer.Member("high", info.High);
            }
            writer.Member("initial", info.InitialText);
            writer.EndObject();
        }
        writer.EndArray();
    });
}

// A freshly opened window; its handle.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_new() {
    for (std::size_t i = 0; i < gForms.size(); ++i) {
        if (gForms[i]) continue;
        gForms[i] = std::make_unique<FormSlot>();
        return static_cast<std::int32_t>(i);
    }
    gForms.push_back(std::make_unique<FormSlot>());
    return static_cast<std::int32_t>(gForms.size() - 1);
}

EMSCRIPTEN_KEEPALIVE void vt_form_free(std::int32_t handle) {
    if (SlotOf(handle)) gForms[static_cast<std::size_t>(handle)].reset();
}

// The first `count` entries into the form, in their order: a box's or list's text (the game
// choice "CartGame" or "Stadium"; the rules, entry kFieldCount, "Classic" or "Cartridge"), or
// a check box's tick.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_set(std::int32_t handle, std::int32_t count) {
    FormSlot* slot = SlotOf(handle);
    if (!slot || count < 0 || static_cast<std::size_t>(count) > kMaxEntries) return kError;
    vantorel::Form& form = slot->Form;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const Entry& entry = gEntries[i];
        if (entry.Key == kRulesEntry) {
            form.SetRules(EntryText(entry) == "Cartridge" ? vantorel::Rules::Cartridge
                                                          : vantorel::Rules::Classic);
            continue;
        }
        if (entry.Key < 0 || entry.Key > kRulesEntry) return kError;
        const Field field = vantorel::FieldAt(static_cast<std::size_t>(entry.Key));
        if (entry.Type == ValueType::Flag)
            form.SetTicked(field, entry.A != 0);
        else if (field == Field::GameMode)
            form.SetGame(EntryText(entry) == "Stadium" ? vantorel::GameMode::Stadium
                                                       : vantorel::GameMode::CartGame);
        else
            form.Set(field, EntryText(entry));
    }
    return kDone;
}

// Every field's value and the rules, as JSON.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_values(std::int32_t handle) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    return Values(slot->Form, FieldSet().set(), true);
}

// "Max Stat" of a side (0 the attacker, 1 the defender): what it wrote, or its refusal.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_max_stat(std::int32_t handle, std::int32_t side) {
    FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    const vantorel::FormOutcome outcome = slot->Form.MaxStat(SideOf(side));
    if (outcome.Refusal) return Refused(*outcome.Refusal);
    return Values(slot->Form, outcome.Written);
}

// A spinner's arrow on the field's box.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_step(std::int32_t handle, std::int32_t field,
                                               std::int32_t up) {
    FormSlot* slot = SlotOf(handle);
    if (!slot || field < 0 || static_cast<std::size_t>(field) >= vantorel::kFieldCount)
        return kError;
    return Values(slot->Form,
                  slot->Form.Step(vantorel::FieldAt(static_cast<std::size_t>(field)),
                                  up != 0 ? vantorel::StepDirection::Up
                                          : vantorel::StepDirection::Down));
}

// A "Reset": 0 the attacker's, 1 the defender's, 2 the battle conditions'.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_reset(std::int32_t handle, std::int32_t which) {
    FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    vantorel::Form& form = slot->Form;
    return Values(form, which == 0   ? form.ResetAttacker()
                        : which == 1 ? form.ResetDefender()
                                     : form.ResetConditions());
}

// "Calculate Damage": its refusal, or the caption, the description lines and per move and
// column the cells, the tooltip, the rolls and the knock-out chances as the details tell them.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_calculate(std::int32_t handle) {
    FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    if (const auto refusal = slot->Form.Calculate()) return Refused(*refusal);
    const vantorel::RunResult& result = slot->Form.Result();
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        writer.Member("caption", vantorel::ResultsCaption(result));
        writer.Key("moves");
        writer.BeginArray();
        for (std::size_t move = 0; move < result.MoveCount(); ++move) {
            writer.BeginObject();
            writer.Member("name", result.MoveName(move));
            writer.Key("columns");
            writer.BeginArray();
            for (const vantorel::Column column : vantorel::kColumns)
                AppendColumn(result, move, column, writer);
            writer.EndArray();
            writer.EndObject();
        }
        writer.EndArray();
        Strings("lines", vantorel::DescriptionLines(result), writer);
        writer.EndObject();
    });
}

// What "Copy" puts on the clipboard for the latest completed run.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_summary(std::int32_t handle) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    gTextOut = vantorel::PlainTextSummary(slot->Form.Result());
    return kDone;
}

// The setup of the form on one line: the vantorel-calc request of what differs from a fresh
// window.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_setup(std::int32_t handle) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    gTextOut = vantorel::cli::WriteSetup(slot->Form, vantorel::cli::SetupLayout::OneLine);
    return kDone;
}

// A setup's members (the first `count` entries, as request entries) into the form: the
// reader's message with the form as it was, or every field's value.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_open_setup(std::int32_t handle, std::int32_t count) {
    FormSlot* slot = SlotOf(handle);
    if (!slot || count < 0 || static_cast<std::size_t>(count) > kMaxEntries) return kError;
    vantorel::cli::CalcRequest request;
    std::string error;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) && error.empty(); ++i) {
        if (!ApplyEntry(request, i, error) && error.empty())
            error = std::string(vantorel::cli::KeyInfo(
                        vantorel::cli::InputKey{static_cast<std::uint8_t>(gEntries[i].Key)}).Name) +
                    ": not read";
    }
    vantorel::Form opened;
    if (error.empty()) vantorel::cli::OpenSetupRequest(request, opened, error);
    if (!error.empty()) return Failed(-1, error);
    slot->Form = opened;
    return Values(slot->Form, FieldSet().set(), true);
}

// A side's set as text: {text, notes}.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_set_text(std::int32_t handle, std::int32_t side) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    const vantorel::SideSetText shown = slot->Form.SetTextOf(SideOf(side));
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        writer.Member("text", shown.Text);
        Strings("notes", shown.Notes, writer);
        writer.EndObject();
    });
}

// A set's text (the text buffer's first `size` bytes) applied to a side: the reader's message
// with nothing changed, or {written, notes}.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_apply_set(std::int32_t handle, std::int32_t side,
                                                    std::int32_t size) {
    FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    const vantorel::SetOutcome outcome = slot->Form.ApplySet(SideOf(side), TextIn(0, size));
    if (!outcome.Error.empty()) return Failed(-2, outcome.Error);
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        writer.Key("written");
        AppendValues(slot->Form, outcome.Written, false, writer);
        Strings("notes", outcome.Notes, writer);
        writer.EndObject();
    });
}

// The form's attacker against the roster (size -1) or the team in the text buffer, as the
// engine answers it: the team reader's message, the run's refusal, or {caption, notes,
// headers, sortColumn (the column the rows are ranked by), rows (cells, ranks)}.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_sweep(std::int32_t handle, std::int32_t size) {
    return AnswerTable(handle, size, &FormSlot::Sweep, &vantorel::AgainstEveryDefender,
                       [](const vantorel::SweepTable& table, JsonWriter& writer) {
                           AppendHeaders(table.Headers, writer);
                           writer.Member("sortColumn",
                                         static_cast<std::int64_t>(table.RankedColumn));
                           AppendSweepRows(table, writer);
                       });
}

// The places (in the order of the latest sweep's rows) of the rows the filter in the text
// buffer keeps: the engine's filter (a defender or move containing it, trimmed, without regard
// to case), as a JSON array.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_sweep_filter(std::int32_t handle, std::int32_t size) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    const std::string_view filter = TextIn(0, size);
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginArray();
        for (std::size_t i = 0; i < slot->Sweep.Rows.size(); ++i)
            if (vantorel::RowMatches(slot->Sweep.Rows[i], filter))
                writer.Integer(static_cast<std::int64_t>(i));
        writer.EndArray();
    });
}

// The latest sweep's rows at the places (in the order of its rows) the text buffer lists,
// comma-separated, as shown: {text, csv}. A place the table has not is passed over.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_sweep_shown(std::int32_t handle, std::int32_t size) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    std::vector<const vantorel::SweepRow*> rows;
    std::string_view places = TextIn(0, size);
    while (!places.empty()) {
        const std::size_t end = std::min(places.find(','), places.size());
        std::size_t place = 0;
        const auto read = std::from_chars(places.data(), places.data() + end, place);
        if (read.ec == std::errc() && read.ptr == places.data() + end &&
            place < slot->Sweep.Rows.size())
            rows.push_back(&slot->Sweep.Rows[place]);
        places.remove_prefix(std::min(end + 1, places.size()));
    }
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        AppendExports(slot->Sweep.Caption, rows, slot->Sweep.Headers, writer);
        writer.EndObject();
    });
}

// The form's defender against every attacker of the roster (size -1) or of the team in the
// text buffer: the reader's message, the runs' refusal, or {caption, notes}.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_attackers(std::int32_t handle, std::int32_t size) {
    return AnswerTable(handle, size, &FormSlot::Attackers, &vantorel::AgainstEveryAttacker,
                       [](const vantorel::SweepTable&, JsonWriter&) {});
}

// The latest table against every attacker as shown: sorted by `column` (descending: reversed),
// each attacker's best row only with `best`, filtered by the text buffer's first `size` bytes:
// {headers, rows (six cells each), text, csv}.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_attackers_shown(std::int32_t handle, std::int32_t column,
                                                          std::int32_t descending,
                                                          std::int32_t best, std::int32_t size) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    const vantorel::SweepKey key = vantorel::SweepKeyOf(static_cast<std::size_t>(
        std::clamp<std::int32_t>(column, 0, vantorel::kSweepColumnCount - 1)));
    std::vector<const vantorel::SweepRow*> rows =
        vantorel::ShownAttackerRows(slot->Attackers, key, best != 0, TextIn(0, size));
    if (descending != 0) std::reverse(rows.begin(), rows.end());
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        AppendHeaders(vantorel::kAttackerHeaders, writer);
        writer.Key("rows");
        writer.BeginArray();
        for (const vantorel::SweepRow* row : rows) {
            writer.BeginArray();
            for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c)
                writer.String(vantorel::SweepCellText(*row, c));
            writer.EndArray();
        }
        writer.EndArray();
        AppendExports(slot->Attackers.Caption, rows, vantorel::kAttackerHeaders, writer);
        writer.EndObject();
    });
}

// The text buffer's two teams (the first `firstSize` bytes, then the rest) against each other
// under the form's conditions: a reader's message, the refusal when no pairing ran, or
// {caption, notes, grids: [first attacking, second attacking]}, each {heading, rows, columns,
// cells (per generation its text and description line), text, csv}.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_form_matchup(std::int32_t handle, std::int32_t firstSize) {
    const FormSlot* slot = SlotOf(handle);
    if (!slot) return kError;
    const vantorel::Matchup matchup = vantorel::TeamAgainstTeam(
        slot->Form, TextIn(0, firstSize),
        std::string_view(gTextIn).substr(static_cast<std::size_t>(firstSize)));
    if (!matchup.Error.empty()) return Failed(-2, matchup.Error);
    if (matchup.Refusal) return Refused(*matchup.Refusal);
    return JsonAnswer([&](JsonWriter& writer) {
        writer.BeginObject();
        writer.Member("caption", matchup.Caption);
        Strings("notes", matchup.Notes, writer);
        writer.Key("grids");
        writer.BeginArray();
        AppendGrid(matchup, vantorel::MatchupDirection::FirstAttacks, writer);
        AppendGrid(matchup, vantorel::MatchupDirection::SecondAttacks, writer);
        writer.EndArray();
        writer.EndObject();
    });
}

}  // extern "C"
