// SPDX-License-Identifier: MIT
#pragma once
// One row of a window layout: a control's name, kind, caption and box in twips.

#include <span>
#include <string_view>

#include "vantorel/ui/twips_box.h"

namespace vantorel::ui {

enum class ControlKind {
    Label,         // QLabel; long captions wrap inside the box
    TextBox,       // QLineEdit
    StepBox,       // QLineEdit, disabled: only its spinner and the resets change it
    ChooseList,    // QComboBox without free text
    Button,        // CommandButton
    CheckBox,      // CheckBox
    OptionButton,  // OptionButton, in a group with the other option buttons of its frame
    Spinner,       // UpDown, laid over the right end of its box
    Frame,         // QGroupBox; an empty caption draws a plain frame
};

struct ControlRow {
    std::string_view Name;
    ControlKind Kind;
    std::string_view Text;
    TwipsBox Box;
};

// The controls placed in one parent: the client area (an empty Parent) or a frame.
struct ControlTable {
    std::string_view Parent;
    std::span<const ControlRow> Controls;
};

}  // namespace vantorel::ui
