// SPDX-License-Identifier: MIT
// For the page's tests only: the window's layout table and tab order as one JSON object on
// standard output ({"layout": [{parent, name, kind, text}], "tabOrder": [names]}), so that the
// page's module carries none of it. Built to WebAssembly beside the page and run with node.

#include <cstdio>
#include <string>
#include <string_view>

#include "vantorel/ui/mainform_layout.h"
#include "vantorel/setup/json_writer.h"

namespace {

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

}  // namespace

int main() {
    std::string out;
    {
        vantorel::cli::JsonWriter writer(out);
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
    }
    std::puts(out.c_str());  // one line: its line break flushes it
    return 0;
}
