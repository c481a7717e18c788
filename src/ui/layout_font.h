// SPDX-License-Identifier: MIT
#pragma once
// The font of the two windows' controls.
//
// The layouts were drawn for a narrow 8-point font; most toolkit defaults are wider, and
// at their own size captions such as "Defense Curl + Rollout" would not fit their boxes.
// The toolkit's default family stays; only its size is mapped.

#include <QFont>

class QWidget;

namespace vantorel::ui {

// The toolkit's default font at the largest size, in half points and no larger than the
// default, at which every caption of both windows fits its box on `window`'s screen.
QFont LayoutFont(const QWidget& window);

// The same, fitted afresh but for the memo of the last fitting (fit_memo.h), which is taken
// only where it still holds: what LayoutFont keeps for the process.
QFont FitLayoutFont(const QWidget& window);

}  // namespace vantorel::ui
