// SPDX-License-Identifier: MIT
#pragma once
// Work that need not delay a window's first picture: done right after its first paint.

#include <QWidget>
#include <functional>

namespace vantorel::ui {

// Runs `action` once, from the event loop, after `widget` has been painted for the first time
// (at once from the event loop when it already has been).
void AfterFirstPaint(QWidget& widget, std::function<void()> action);

}  // namespace vantorel::ui
