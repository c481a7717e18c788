// SPDX-License-Identifier: MIT
// Run when the page is built: the main window's tables that the page shows as they are, written
// from the same tables as the window's.
//   window_data page    an ES module: the notice, the spinners, the command buttons and the
//                       results grid (which cell shows which number)
//   window_data layout  JSON: every control with its caption, and the Tab order (for the
//                       browser tests, which check the page against the window)
#include <cstdio>
#include <string>
#include <string_view>

#include "vantorel/setup/json_writer.h"
#include "vantorel/ui/damageform_layout.h"
#include "vantorel/ui/mainform_commands.h"
#include "vantorel/ui/mainform_layout.h"
#include "vantorel/ui/notice.h"
#include "vantorel/report.h"

namespace {

using vantorel::cli::JsonWriter;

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

std::string_view CommandName(vantorel::ui::Command command) {
    using enum vantorel::ui::Command;
    switch (command) {
        case MaxStatAttacker: return "maxStat attacker";
        case MaxStatDefender: return "maxStat defender";
        case ResetAttacker: return "reset attacker";
        case ResetDefender: return "reset defender";
        case ResetConditions: return "reset conditions";
        case Calculate: return "calculate";
    }
    return "";
}

std::string Page() {
    std::string out = "// The main window's tables as the page shows them (made by window_data).\n";
    const auto exported = [&out](std::string_view name, auto write) {
        std::string json;
        {
            JsonWriter writer(json);
            write(writer);
        }
        out += "export const " + std::string(name) + " = " + json + ";\n";
    };
    exported("notice", [](JsonWriter& writer) { writer.String(vantorel::ui::kPageNotice); });
    exported("spinners", [](JsonWriter& writer) {
        writer.BeginArray();
        for (const vantorel::ui::SpinnerBinding& spinner : vantorel::ui::MainformSpinners()) {
            writer.BeginObject();
            writer.Member("spinner", spinner.Spinner);
            writer.Member("box", spinner.Box);
            writer.Member("lower", spinner.Lower);
            writer.Member("upper", spinner.Upper);
            writer.EndObject();
        }
        writer.EndArray();
    });
    exported("commands", [](JsonWriter& writer) {
        writer.BeginObject();
        for (const vantorel::ui::CommandBinding& binding : vantorel::ui::MainformCommands())
            writer.Member(binding.Button, CommandName(binding.Run));
        writer.EndObject();
    });
    // Per label of the results window: its caption, the move whose name it shows, or the
    // move, column (RBY, RBY CH, GSC, GSC CH by index) and row (minimum, average, maximum) of
    // its number.
    exported("grid", [](JsonWriter& writer) {
        writer.BeginArray();
        for (const vantorel::ui::GridLabel& label : vantorel::ui::DamageformGrid()) {
            using enum vantorel::ui::GridFill;
            writer.BeginObject();
            writer.Member("index", label.Index);
            switch (label.Fill) {
                case Caption: writer.Member("caption", label.Caption); break;
                case Skill: writer.Member("skill", 0); break;
                case Skill2: writer.Member("skill", 1); break;
                case Damage:
                    writer.Member("move", static_cast<std::int64_t>(label.Cell.Move));
                    writer.Member("column", static_cast<std::int64_t>(label.Cell.Column));
                    writer.Member("statistic", static_cast<std::int64_t>(label.Cell.Statistic));
                    break;
            }
            writer.EndObject();
        }
        writer.EndArray();
    });
    return out;
}

std::string Layout() {
    std::string json;
    JsonWriter writer(json);
    writer.BeginObject();
    writer.Key("layout");
    writer.BeginArray();
    for (const vantorel::ui::ControlTable& table : vantorel::ui::MainformLayout()) {
        for (const vantorel::ui::ControlRow& control : table.Controls) {
            writer.BeginObject();
            writer.Member("parent", table.Parent);
            writer.Member("name", control.Name);
            writer.Member("kind", KindName(control.Kind));
            writer.Member("text", control.Text);
            writer.EndObject();
        }
    }
    writer.EndArray();
    writer.Key("tabOrder");
    writer.BeginArray();
    for (const std::string_view name : vantorel::ui::MainformTabOrder()) writer.String(name);
    writer.EndArray();
    writer.EndObject();
    return json;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    const std::string out = what == "page" ? Page() : what == "layout" ? Layout() + "\n" : "";
    if (out.empty()) {
        std::fputs("usage: window_data page|layout\n", stderr);
        return 2;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
