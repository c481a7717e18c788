// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace vantorel::ui {

// Moves a top-level window so that an outer frame of `outer` sits in the middle of `screen`.
void CentreOnScreen(QWidget& window, const QScreen& screen, QSize outer);

// The same on the window's own screen with its current outer frame (before a window manager has
// framed the window, that is its own size).
void CentreOnScreen(QWidget& window);

}  // namespace vantorel::ui
