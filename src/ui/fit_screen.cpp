// SPDX-License-Identifier: MIT
#include "ui/fit_screen.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vantorel::ui {

// Fits a window's size to its screen first, then places its frame over the owner, or mid-screen
// without one.
void FitOnScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen();
    const QWidget* owner =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (screen == nullptr) {
        window.resize(wanted);
        return;
    }
    // Before the window manager frames the window, its owner's frame is the best guess.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.isEmpty() && owner != nullptr)
        frame = owner->frameGeometry().size() - owner->geometry().size();
    const QRect available = screen->availableGeometry();
    // The minimum is applied last and wins, even where the window then exceeds the screen.
    const QSize client =
        wanted.boundedTo(available.size() - frame).expandedTo(window.minimumSizeHint());
    window.resize(client);

    QRect outer(QPoint(), client + frame);
    outer.moveCenter(owner != nullptr ? owner->frameGeometry().center() : available.center());
    // QRect::right() is the last pixel inside, hence the + 1: on 0 to 1919, a frame 800 wide may
    // start at 1120 at most. A frame too wide gets available.left(), which keeps clamp's bounds in
    // order.
    const int left = std::max(available.left(), available.right() + 1 - outer.width());
    const int top = std::max(available.top(), available.bottom() + 1 - outer.height());
    window.move(std::clamp(outer.left(), available.left(), left),
                std::clamp(outer.top(), available.top(), top));
}

}  // namespace vantorel::ui
