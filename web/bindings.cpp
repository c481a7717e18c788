// The engine as the web page calls it. Every command takes the page's controls as one object,
// keyed by the desktop window's objectNames ("attpokecombo", "Text1", "Check1", "Option5_0"):
// texts for boxes and lists, booleans for check boxes and option buttons. It answers
// {message} when it stops, or the controls it wrote ({written}) and, for a run, the results
// window's caption and cells.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "engine/calculation_run.h"
#include "engine/damage_results.h"
#include "engine/lenient_number.h"
#include "engine/max_stat.h"
#include "engine/shortest_number.h"
#include "ui/damageform_layout.h"
#include "ui/input_bindings.h"
#include "ui/mainform_bindings.h"
#include "ui/mainform_layout.h"
#include "ui/notice.h"

namespace {

using emscripten::val;
using vantorel::BattleInputs;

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

val Message(std::string_view text) {
    val answer = val::object();
    answer.set("message", Key(text));
    return answer;
}

val Written(const val& written) {
    val answer = val::object();
    answer.set("written", written);
    return answer;
}

// The controls' texts, held while BattleInputs looks at them.
class Snapshot {
public:
    explicit Snapshot(const val& controls) {
        const auto texts = vantorel::ui::TextBindings();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts_[i] = TextOf(controls, texts[i].Control);
            inputs_.*texts[i].Field = texts_[i];
        }
        for (const vantorel::ui::FlagBinding& flag : vantorel::ui::FlagBindings())
            inputs_.*flag.Field = TickedIn(controls, flag.Control);
        inputs_.Mode = TickedIn(controls, vantorel::ui::kCartGameOption)
                           ? vantorel::GameMode::CartGame
                           : vantorel::GameMode::Stadium;
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const BattleInputs& Inputs() const { return inputs_; }

private:
    std::array<std::string, vantorel::ui::kTextBindingCount> texts_;
    BattleInputs inputs_;
};

// As the window does, the results live from run to run: a run without a second move leaves
// that move's numbers as they were.
vantorel::DamageResults& LatestResults() {
    static vantorel::DamageResults results;
    return results;
}

val Lists() {
    val lists = val::object();
    lists.set("attpokecombo", ArrayOf(vantorel::SpeciesRoster()));
    lists.set("Combo7", ArrayOf(vantorel::SpeciesRoster()));
    val moves = val::array();
    for (const vantorel::MoveEntry& move : vantorel::MoveCatalogue())
        moves.call<void>("push", Key(move.Name));
    lists.set("attcomb", moves);
    lists.set("Combo4", moves.call<val>("slice"));
    lists.set("Combo2", ArrayOf(vantorel::HeldItemList()));
    lists.set("Combo3", ArrayOf(vantorel::WeatherList()));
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

std::string Notice() { return vantorel::ui::kNotice; }

// A spinner's arrow: its box moves by one while it stays within the spinner's bounds.
val Step(const std::string& spinnerName, bool up, const val& controls) {
    val written = val::object();
    for (const vantorel::ui::SpinnerBinding& spinner : vantorel::ui::MainformSpinners()) {
        if (spinner.Spinner != spinnerName) continue;
        const double value = vantorel::ReadLenient(TextOf(controls, spinner.Box));
        if (up ? value < spinner.Upper : value > spinner.Lower)
            written.set(Key(spinner.Box), vantorel::ShortestNumberText(value + (up ? 1 : -1)));
    }
    return Written(written);
}

// "Max Stat" of one side, by its button; nullopt for any other button.
std::optional<val> MaxStat(const std::string& button, const val& controls) {
    for (const vantorel::ui::MaxStatControls& side : vantorel::ui::MaxStatButtons()) {
        if (side.Button != button) continue;
        const vantorel::MaxStatOutcome outcome = vantorel::MaxStat(
            side.Side, TextOf(controls, side.Species), TextOf(controls, side.Level));
        if (outcome.Message) return Message(*outcome.Message);
        val written = val::object();
        written.set(Key(side.Level), outcome.Fill.LevelText);
        for (std::size_t i = 0; i < side.Stats.size(); ++i)
            written.set(Key(side.Stats[i]), outcome.Fill.StatTexts[i]);
        return Written(written);
    }
    return std::nullopt;
}

// The three "Reset" buttons; nothing for any other button.
val Reset(const std::string& button) {
    val written = val::object();
    for (const vantorel::ui::FrameReset& reset : vantorel::ui::FrameResets()) {
        if (reset.Button != button) continue;
        for (std::string_view name : reset.Emptied) written.set(Key(name), std::string());
    }
    if (button == vantorel::ui::kConditionsResetButton) {
        for (std::string_view name : vantorel::ui::ConditionsResetEmptied())
            written.set(Key(name), std::string());
        const val lists = Lists();
        for (std::string_view name : vantorel::ui::ConditionsResetLists())
            written.set(Key(name), lists[Key(name)][0]);
        for (const vantorel::ui::SpinnerBinding& spinner : vantorel::ui::MainformSpinners())
            written.set(Key(spinner.Box), Key(spinner.Initial));
        written.set("Option5_0", true);
        written.set("Option5_1", false);
        for (std::string_view name : vantorel::ui::ConditionsResetUnticked())
            written.set(Key(name), false);
    }
    return Written(written);
}

// "Max Stat" and the three "Reset" buttons, by the button's objectName.
val Command(const std::string& button, const val& controls) {
    if (std::optional<val> answer = MaxStat(button, controls)) return *answer;
    return Reset(button);
}

std::string CellText(const vantorel::ui::GridLabel& cell, const vantorel::DamageResults& results) {
    using enum vantorel::ui::GridFill;
    switch (cell.Fill) {
        case Caption: return Key(cell.Caption);
        case Skill: return results.Skill;
        case Skill2: return results.Skill2;
        case Damage:
            // Without a second move its numbers are an earlier run's: they stay unshown.
            if (cell.SecondMove && results.Skill2.empty()) return {};
            return vantorel::DamageCellText(results.*cell.Damage, results.EnemyHP);
    }
    return {};
}

// "Calculate Damage": {message}, or the results window's caption and its 37 cells by index.
val Calculate(const val& controls) {
    const Snapshot snapshot(controls);
    vantorel::DamageResults& results = LatestResults();
    if (const auto message = vantorel::CalculateDamage(snapshot.Inputs(), results))
        return Message(*message);
    val cells = val::array();
    for (std::size_t i = 0; i < vantorel::ui::kDamageLabelCount; ++i) cells.call<void>("push", 0);
    for (const vantorel::ui::GridLabel& cell : vantorel::ui::DamageformGrid())
        cells.set(cell.Index, CellText(cell, results));
    val answer = val::object();
    answer.set("caption", results.AttackPokemon + "'s " + results.Skill + " & " +
                              results.Skill2 + " vs. " + results.DefendPokemon);
    answer.set("cells", cells);
    return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(vantorel) {
    emscripten::function("lists", &Lists);
    emscripten::function("layout", &Layout);
    emscripten::function("tabOrder", &TabOrder);
    emscripten::function("spinners", &Spinners);
    emscripten::function("notice", &Notice);
    emscripten::function("step", &Step);
    emscripten::function("command", &Command);
    emscripten::function("calculate", &Calculate);
}
