// SPDX-License-Identifier: MIT
#include "ui/centre_window.h"

#include <QScreen>
#include <QWidget>

namespace vantorel::ui {

// Centres a window by its outer size on the screen's full geometry; the shorter overload takes the
// size with its frame, and does nothing when the window has no screen.
void CentreOnScreen(QWidget& window, const QScreen& screen, QSize outer) {
    const QRect area = screen.geometry();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        CentreOnScreen(window, *screen, window.frameGeometry().size());
    }
}

}  // namespace vantorel::ui
