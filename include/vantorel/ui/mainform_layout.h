// SPDX-License-Identifier: MIT
#pragma once
// The main window's layout: client area, frames, controls, tab order and spinners.

#include <span>
#include <string_view>

#include "vantorel/ui/control_row.h"
#include "vantorel/fields.h"

namespace vantorel::ui {

// The client area below the menu bar, in twips.
inline constexpr int kMainClientWidth = 9060;
inline constexpr int kMainClientHeight = 6495;

// In building order: a frame's table comes after the table that places the frame.
std::span<const ControlTable> MainformLayout();

// The names in the order in which the Tab key moves the focus.
std::span<const std::string_view> MainformTabOrder();

// A spinner steps its box by 1 within [Lower, Upper]; Initial is also what the reset writes.
// All but the spinner's name are the box's field's.
struct SpinnerBinding {
    std::string_view Spinner;
    std::string_view Box;
    int Lower;
    int Upper;
    std::string_view Initial;
    vantorel::Field Input;
};
std::span<const SpinnerBinding> MainformSpinners();

}  // namespace vantorel::ui
