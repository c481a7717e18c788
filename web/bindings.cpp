// SPDX-License-Identifier: MIT
// The engine as the web page calls it: a thin adapter over the form model. Every command takes
// the page's controls as one object, keyed by the desktop window's objectNames
// ("attpokecombo", "Text1", "Check1", "Option5_0"; "RulesCartridge" for the rules beside them):
// texts for boxes and lists, booleans for check boxes and option buttons. It copies them into the form, runs, and answers {message}
// when the form refused, or the controls it wrote ({written}) and, for a run, the results
// window's caption and cells and the run's details, every text made by the report module from
// the form's one result.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/input_keys.h"
#include "vantorel/setup/setup.h"
#include "ui/damageform_layout.h"
#include "ui/mainform_commands.h"
#include "ui/mainform_layout.h"
#include "ui/notice.h"
#include "page_form.h"
#include "vantorel/run_result.h"
#include "vantorel/fields.h"
#include "vantorel/form.h"
#include "vantorel/lists.h"
#include "vantorel/refusal.h"
#include "vantorel/report.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"

namespace {

using emscripten::val;
using vantorel::Field;
using vantorel::FieldKind;
using vantorel::FieldSet;

// The second option button of the game choice; the field's own control is the first.
constexpr std::string_view kStadiumOption = "Option5_1";
// The rules are no field: the page's choice beside the games holds them.
constexpr std::string_view kCartridgeRulesOption = "RulesCartridge";

std::string Key(std::string_view text) { return std::string(text); }

// A control the object lacks reads as empty, or unticked, as does anything but a string (or
// true); so does every control when there is no object at all.
val ControlIn(const val& controls, std::string_view id) {
    if (controls.isNull() || controls.isUndefined()) return val::undefined();
    return controls[Key(id)];
}

std::string TextOf(const val& controls, std::string_view id) {
    const val value = ControlIn(controls, id);
    return value.isString() ? value.as<std::string>() : std::string();
}

bool TickedIn(const val& controls, std::string_view id) { return ControlIn(controls, id).isTrue(); }

template <typename Names>
val ArrayOf(const Names& names) {
    val list = val::array();
    for (std::string_view name : names) list.call<void>("push", Key(name));
    return list;
}

// As the window does, the form lives from command to command: the results stay between runs.
vantorel::Form& PageForm() {
    static vantorel::Form form;
    return form;
}

vantorel::Form& CopyIntoForm(const val& controls) {
    vantorel::Form& form = PageForm();
    // The "Between uses" box names its controls by the fields' keys. First: a species changed
    // below then forgets a set with the item it gave, which the box still shows.
    for (const vantorel::FieldInfo& info : vantorel::AllFields()) {
        const Field field = *vantorel::FindField(info.Key);
        if (vantorel::HasWindowControl(field)) continue;
        const val value = ControlIn(controls, info.Key);
        if (value.isString()) form.Set(field, value.as<std::string>());
        if (value.isTrue() || value.isFalse()) form.SetTicked(field, value.isTrue());
    }
    for (const vantorel::FieldInfo& info : vantorel::AllFields()) {
        const Field field = *vantorel::FindField(info.Key);
        if (!vantorel::HasWindowControl(field)) continue;
        switch (info.Kind) {
            case FieldKind::CheckBox:
                form.SetTicked(field, TickedIn(controls, info.ObjectName));
                break;
            case FieldKind::OptionGroup:
                form.SetGame(TickedIn(controls, info.ObjectName) ? vantorel::GameMode::CartGame
                                                                 : vantorel::GameMode::Stadium);
                break;
            default:
                form.Set(field, TextOf(controls, info.ObjectName));
                break;
        }
    }
    form.SetRules(TickedIn(controls, kCartridgeRulesOption) ? vantorel::Rules::Cartridge
                                                            : vantorel::Rules::Classic);
    return form;
}

val Written(const FieldSet& written) {
    const vantorel::Form& form = PageForm();
    val controls = val::object();
    for (std::size_t i = 0; i < vantorel::kFieldCount; ++i) {
        const vantorel::FieldInfo& info = vantorel::AllFields()[i];
        const Field field = vantorel::FieldAt(i);
        // The "Between uses" box always shows the form's: a set forgotten takes its item along
        // while the controls are copied in, which no command reports as written.
        if (!vantorel::HasWindowControl(field)) {
            if (info.Kind == FieldKind::CheckBox)
                controls.set(Key(info.Key), form.Ticked(field));
            else
                controls.set(Key(info.Key), form.Text(field));
            continue;
        }
        if (!written.test(i)) continue;
        switch (info.Kind) {
            case FieldKind::CheckBox:
                controls.set(Key(info.ObjectName), form.Ticked(field));
                break;
            case FieldKind::OptionGroup: {
                const bool stadium = form.Game() == vantorel::GameMode::Stadium;
                controls.set(Key(info.ObjectName), !stadium);
                controls.set(Key(kStadiumOption), stadium);
                break;
            }
            default:
                controls.set(Key(info.ObjectName), form.Text(field));
                break;
        }
    }
    val answer = val::object();
    answer.set("written", controls);
    return answer;
}

// {message} as the window's text, and its lines for the page to show.
val Message(const vantorel::Refusal& refusal) {
    const std::string message = vantorel::RefusalMessage(refusal);
    val answer = val::object();
    answer.set("message", message);
    answer.set("messageLines", ArrayOf(vantorel::MessageLines(message)));
    return answer;
}

val Lists() {
    val lists = val::object();
    lists.set("attpokecombo", ArrayOf(vantorel::SpeciesNames()));
    lists.set("Combo7", ArrayOf(vantorel::SpeciesNames()));
    lists.set("attcomb", ArrayOf(vantorel::MoveNames()));
    lists.set("Combo4", ArrayOf(vantorel::MoveNames()));
    lists.set("Combo2", ArrayOf(vantorel::HeldItemNames()));
    lists.set("Combo3", ArrayOf(vantorel::WeatherNames()));
    lists.set("DefenderItem", ArrayOf(vantorel::DefenderItemNames()));
    lists.set("DefenderStatus", ArrayOf(vantorel::DefenderStatusNames()));
    return lists;
}

std::string_view KindName(vantorel::ui::ControlKind kind) {
    using enum vantorel::ui::ControlKind;
    switch (kind) {
        case Label: return "Label";
        case TextBox: return "TextBox";
        case StepBox: return "StepBox";
        case ChooseList: return "ChooseList";
        case Button: return "Button";
        case CheckBox: return "CheckBox";
        case OptionButton: return "OptionButton";
        case Spinner: return "Spinner";
        case Frame: return "Frame";
    }
    return "";
}

// The window's controls with their captions and initial texts, in building order.
val Layout() {
    val rows = val::array();
    for (const vantorel::ui::ControlTable& table : vantorel::ui::MainformLayout()) {
        for (const vantorel::ui::ControlRow& control : table.Controls) {
            val row = val::object();
            row.set("parent", Key(table.Parent));
            row.set("name", Key(control.Name));
            row.set("kind", Key(KindName(control.Kind)));
            row.set("text", Key(control.Text));
            rows.call<void>("push", row);
        }
    }
    return rows;
}

val TabOrder() { return ArrayOf(vantorel::ui::MainformTabOrder()); }

val Spinners() {
    val spinners = val::array();
    for (const vantorel::ui::SpinnerBinding& binding : vantorel::ui::MainformSpinners()) {
        val spinner = val::object();
        spinner.set("spinner", Key(binding.Spinner));
        spinner.set("box", Key(binding.Box));
        spinner.set("lower", binding.Lower);
        spinner.set("upper", binding.Upper);
        spinner.set("initial", Key(binding.Initial));
        spinners.call<void>("push", spinner);
    }
    return spinners;
}

std::string Notice() { return vantorel::ui::kPageNotice; }

// A spinner's arrow: its box moves by one while it stays within the spinner's bounds.
val Step(const std::string& spinnerName, bool up, const val& controls) {
    for (const vantorel::ui::SpinnerBinding& spinner : vantorel::ui::MainformSpinners()) {
        if (spinner.Spinner != spinnerName) continue;
        return Written(CopyIntoForm(controls).Step(
            spinner.Input, up ? vantorel::StepDirection::Up : vantorel::StepDirection::Down));
    }
    return Written({});
}

std::optional<vantorel::ui::Command> CommandOf(std::string_view button) {
    for (const vantorel::ui::CommandBinding& binding : vantorel::ui::MainformCommands())
        if (binding.Button == button) return binding.Run;
    return std::nullopt;
}

// "Max Stat" and the three "Reset" buttons, by the button's objectName.
val Command(const std::string& button, const val& controls) {
    using vantorel::ui::Command;
    const std::optional<Command> command = CommandOf(button);
    if (!command || *command == Command::Calculate) return Written({});
    vantorel::Form& form = CopyIntoForm(controls);
    const auto maxStat = [&form](vantorel::Side side) {
        const vantorel::FormOutcome outcome = form.MaxStat(side);
        return outcome.Refusal ? Message(*outcome.Refusal) : Written(outcome.Written);
    };
    switch (*command) {
        case Command::MaxStatAttacker: return maxStat(vantorel::Side::Attacker);
        case Command::MaxStatDefender: return maxStat(vantorel::Side::Defender);
        case Command::ResetAttacker: return Written(form.ResetAttacker());
        case Command::ResetDefender: return Written(form.ResetDefender());
        case Command::ResetConditions: return Written(form.ResetConditions());
        case Command::Calculate: break;
    }
    return Written({});
}

// Each move's four columns (rolls and knock-out chances as the window's tooltips tell them,
// and the same chances a statement each, in their groups),
// each number cell's tooltip by index, and the description lines.
val DetailsOf(const vantorel::RunResult& result) {
    val columns = val::array();
    for (std::size_t move = 0; move < result.MoveCount(); ++move) {
        const vantorel::MoveDetails& details = result.Details().Moves[move];
        for (const vantorel::Column column : vantorel::kColumns) {
            val rolls = val::array();
            for (const std::int32_t roll : details.RollsOf(column)) rolls.call<void>("push", roll);
            val entry = val::object();
            entry.set("move", move);
            entry.set("column", Key(vantorel::ColumnName(column)));
            entry.set("skill", Key(result.MoveName(move)));
            // The block's heading, as the window's tooltip begins: "RBY CH Psychic", and under
            // the cartridge's rules " (cartridge rules)" after it.
            entry.set("heading", Key(vantorel::ColumnName(column)) + " " + Key(result.MoveName(move)) +
                                     Key(vantorel::RulesSuffix(result.Rules())));
            entry.set("rolls", rolls);
            entry.set("text", vantorel::CellTooltip(result, move, column));
            entry.set("headline", vantorel::ColumnHeadline(result, move, column));
            entry.set("perUse", vantorel::PerUseText(result, move, column));
            val groups = val::array();
            for (const vantorel::KoGroup& group : vantorel::KoGroups(result, move, column)) {
                val shown = val::object();
                shown.set("heading", group.Heading);
                shown.set("statements", ArrayOf(vantorel::KoStatements(group.Ko)));
                groups.call<void>("push", shown);
            }
            entry.set("koGroups", groups);
            columns.call<void>("push", entry);
        }
    }
    val tooltips = val::object();
    for (const vantorel::ui::GridLabel& cell : vantorel::ui::DamageformGrid()) {
        if (cell.Fill != vantorel::ui::GridFill::Damage || !result.HasMove(cell.Cell.Move))
            continue;
        tooltips.set(cell.Index, vantorel::CellTooltip(result, cell.Cell.Move, cell.Cell.Column));
    }
    val answer = val::object();
    answer.set("columns", columns);
    answer.set("tooltips", tooltips);
    answer.set("lines", ArrayOf(vantorel::DescriptionLines(result)));
    return answer;
}

// What "Copy" puts on the clipboard for the latest completed run, as the window's Copy does.
std::string Summary() { return vantorel::PlainTextSummary(PageForm().Result()); }

std::string CellText(const vantorel::ui::GridLabel& cell, const vantorel::RunResult& result) {
    using enum vantorel::ui::GridFill;
    switch (cell.Fill) {
        case Caption: return Key(cell.Caption);
        case Skill: return Key(result.MoveName(0));
        case Skill2: return Key(result.MoveName(1));
        case Damage:
            return vantorel::CellText(result, cell.Cell.Move, cell.Cell.Column,
                                      cell.Cell.Statistic);
    }
    return {};
}

// "Calculate Damage": {message}, or the results window's caption and its 37 cells by index.
val Calculate(const val& controls) {
    vantorel::Form& form = CopyIntoForm(controls);
    if (const std::optional<vantorel::Refusal> refusal = form.Calculate()) return Message(*refusal);
    const vantorel::RunResult& result = form.Result();
    val cells = val::array();
    for (std::size_t i = 0; i < vantorel::ui::kDamageLabelCount; ++i) cells.call<void>("push", 0);
    for (const vantorel::ui::GridLabel& cell : vantorel::ui::DamageformGrid())
        cells.set(cell.Index, CellText(cell, result));
    val answer = val::object();
    answer.set("caption", vantorel::ResultsCaption(result));
    answer.set("cells", cells);
    answer.set("details", DetailsOf(result));
    return answer;
}

// The table against every defender: the page's attacker against the roster ("roster") or the
// team's text. {message} for the run's refusal, {error} for a team that does not read, else
// the caption, the headers, the reader's notes and the rows in rank order, each with its six
// cells and, per column, its place when sorted by that column.
// The latest table, kept for its Copy text and CSV in the order and filter the page shows.
struct ShownSweep {
    std::string Caption;
    std::vector<vantorel::SweepRow> Rows;
};

ShownSweep& LastSweep() {
    static ShownSweep last;
    return last;
}

val Sweep(const val& controls, const std::string& source, const std::string& team) {
    vantorel::Form& form = CopyIntoForm(controls);
    vantorel::SweepOutcome outcome;
    val answer = val::object();
    LastSweep() = {};
    if (source == "team") {
        const vantorel::TeamDefenders defenders = vantorel::ReadTeamDefenders(team);
        if (!defenders.Error.empty()) {
            answer.set("error", defenders.Error);
            return answer;
        }
        outcome = vantorel::Sweep(form, defenders.Sets);
        answer.set("caption", vantorel::TeamCaption(form, defenders.Sets.size()));
        std::vector<std::string> notes = form.SetNotes(vantorel::Side::Attacker);
        notes.insert(notes.end(), defenders.Notes.begin(), defenders.Notes.end());
        answer.set("notes", ArrayOf(notes));
    } else {
        outcome = vantorel::Sweep(form, vantorel::RosterDefenders(form));
        answer.set("caption", vantorel::RosterCaption(form, vantorel::RosterLevel(form)));
        answer.set("notes", ArrayOf(form.SetNotes(vantorel::Side::Attacker)));
    }
    if (outcome.Refusal) return Message(*outcome.Refusal);
    const std::size_t count = outcome.Rows.size();
    // Place of each row when sorted by each column, so that the page sorts as the window does.
    std::vector<std::array<std::size_t, vantorel::kSweepColumnCount>> places(count);
    std::vector<std::size_t> order(count);
    for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c) {
        for (std::size_t i = 0; i < count; ++i) order[i] = i;
        const vantorel::SweepKey key = vantorel::SweepKeyOf(c);
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return vantorel::SweepBefore(outcome.Rows[a], outcome.Rows[b], key);
        });
        for (std::size_t place = 0; place < count; ++place) places[order[place]][c] = place;
    }
    val rows = val::array();
    for (std::size_t i = 0; i < count; ++i) {
        val cells = val::array();
        val ranks = val::array();
        for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c) {
            cells.call<void>("push", vantorel::SweepCellText(outcome.Rows[i], c));
            ranks.call<void>("push", places[i][c]);
        }
        val row = val::object();
        row.set("cells", cells);
        row.set("ranks", ranks);
        rows.call<void>("push", row);
    }
    answer.set("headers", ArrayOf(vantorel::kSweepHeaders));
    answer.set("rows", rows);
    const std::vector<const vantorel::SweepRow*> pointers = vantorel::RowPointers(outcome.Rows);
    answer.set("csv", vantorel::SweepCsv(pointers));
    LastSweep() = {answer["caption"].as<std::string>(), std::move(outcome.Rows)};
    return answer;
}

// The latest table's rows at `order` (places in the rank order Sweep answered, as the page shows
// them; any other entry is passed over): {text} as the window's "Copy Table" puts on the
// clipboard, {csv} as its "Save as CSV…" and vantorel-calc --csv write.
val SweepExport(const val& order) {
    const ShownSweep& last = LastSweep();
    std::vector<const vantorel::SweepRow*> rows;
    const int length = order.isArray() ? order["length"].as<int>() : 0;
    rows.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const val place = order[i];
        if (!place.isNumber()) continue;
        const double at = place.as<double>();
        if (at >= 0 && at < static_cast<double>(last.Rows.size()) &&
            at == static_cast<double>(static_cast<std::size_t>(at)))
            rows.push_back(&last.Rows[static_cast<std::size_t>(at)]);
    }
    val answer = val::object();
    answer.set("text", vantorel::SweepTabText(last.Caption, rows));
    answer.set("csv", vantorel::SweepCsv(rows));
    return answer;
}

// The setup of the page's controls: the vantorel-calc request of what differs from a fresh
// window, on one line, for the link and the browser's storage.
std::string SetupOf(const val& controls) {
    return vantorel::cli::WriteSetup(CopyIntoForm(controls), vantorel::cli::SetupLayout::OneLine);
}

// One member of a setup object, given to the request as vantorel-calc's reader gives it.
bool SetMember(vantorel::cli::CalcRequest& request, const std::string& name, const val& value,
               std::string& error) {
    using vantorel::cli::CalcRequest;
    const std::optional<vantorel::cli::InputKey> key = vantorel::cli::FindInputKey(name);
    if (!key) {
        error = CalcRequest::UnknownKeyError(name);
        return false;
    }
    const std::string type = value.typeOf().as<std::string>();
    if (type == "string") return request.SetText(*key, value.as<std::string>(), error);
    if (type == "boolean") return request.SetFlag(*key, value.as<bool>(), error);
    if (type == "number") {
        // The browser writes a number as its shortest decimal text, as the reader does.
        if (!val::global("Number").call<bool>("isFinite", value)) {
            error = "number too large";
            return false;
        }
        return request.SetNumber(*key, val::global("String")(value).as<std::string>(), error);
    }
    error = CalcRequest::WrongTypeError(
        *key, value.isNull() ? "null"
                             : (value.instanceof(val::global("Array")) ? "an array" : "an object"));
    return false;
}

// A setup object (the browser has parsed its JSON) into the page's form: {message} when it
// doesn't read, with the form as it was; otherwise every control, to be written.
val OpenSetup(const val& setup) {
    vantorel::cli::CalcRequest request;
    std::string error;
    const bool isObject = setup.typeOf().as<std::string>() == "object" && !setup.isNull() &&
                          !setup.instanceof(val::global("Array"));
    if (!isObject) {
        error = "a setup must be one JSON object";
    } else {
        const val names = val::global("Object").call<val>("keys", setup);
        const std::size_t count = names["length"].as<std::size_t>();
        for (std::size_t i = 0; i < count && error.empty(); ++i) {
            const std::string name = names[i].as<std::string>();
            if (!SetMember(request, name, setup[name], error) && error.empty())
                error = name + ": not read";
        }
    }
    vantorel::Form opened;
    if (error.empty()) vantorel::cli::OpenSetupRequest(request, opened, error);
    if (!error.empty()) {
        val answer = val::object();
        answer.set("message", error);
        return answer;
    }
    PageForm() = opened;
    FieldSet all;
    all.set();
    val answer = Written(all);
    const bool cartridge = opened.Rules() == vantorel::Rules::Cartridge;
    answer["written"].set(Key(kCartridgeRulesOption), cartridge);
    answer["written"].set("RulesClassic", !cartridge);
    return answer;
}

vantorel::Side SideNamed(std::string_view side) {
    return side == "defender" ? vantorel::Side::Defender : vantorel::Side::Attacker;
}

// A side's set as text ("attacker" or "defender"; anything else is the attacker): {text, notes}.
val SetText(const std::string& side, const val& controls) {
    const vantorel::SideSetText shown = CopyIntoForm(controls).SetTextOf(SideNamed(side));
    val answer = val::object();
    answer.set("text", shown.Text);
    answer.set("notes", ArrayOf(shown.Notes));
    return answer;
}

// A set's text applied to a side: {error} with nothing changed, or {written, notes}.
val ApplySet(const std::string& side, const std::string& text, const val& controls) {
    const vantorel::SetOutcome outcome = CopyIntoForm(controls).ApplySet(SideNamed(side), text);
    if (!outcome.Error.empty()) {
        val answer = val::object();
        answer.set("error", outcome.Error);
        return answer;
    }
    val answer = Written(outcome.Written);
    answer.set("notes", ArrayOf(outcome.Notes));
    return answer;
}

}  // namespace

vantorel::Form& PageFormFrom(const val& controls) {
    return CopyIntoForm(controls);
}

EMSCRIPTEN_BINDINGS(vantorel) {
    emscripten::function("sweep", &Sweep);
    emscripten::function("sweepExport", &SweepExport);
    emscripten::function("setupOf", &SetupOf);
    emscripten::function("openSetup", &OpenSetup);
    emscripten::function("setText", &SetText);
    emscripten::function("applySet", &ApplySet);
    emscripten::function("lists", &Lists);
    emscripten::function("layout", &Layout);
    emscripten::function("tabOrder", &TabOrder);
    emscripten::function("spinners", &Spinners);
    emscripten::function("notice", &Notice);
    emscripten::function("step", &Step);
    emscripten::function("command", &Command);
    emscripten::function("calculate", &Calculate);
    emscripten::function("summary", &Summary);
}
