// SPDX-License-Identifier: MIT
#pragma once
// Builds a window's controls from its layout tables.

#include <span>

#include "vantorel/ui/control_row.h"

class QWidget;

namespace vantorel::ui {

// Creates every control of every table, named by its objectName and placed in its parent
// (the client area or the frame the table names), in table order. Spinners end up drawn
// above the boxes that they are laid over.
void BuildControls(std::span<const ControlTable> layout, QWidget& client);

}  // namespace vantorel::ui
