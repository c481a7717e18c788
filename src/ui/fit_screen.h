// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QWidget;

namespace vantorel::ui {

// Sizes a top-level window towards `wanted` (its client size) and centres it over its owner,
// its frame inside its screen's available area: a small screen gets a smaller window that
// scrolls rather than one that hangs off the edge.
void FitOnScreen(QWidget& window, QSize wanted);

}  // namespace vantorel::ui
