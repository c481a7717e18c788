#include "ui/centre_window.h"

#include <QScreen>
#include <QWidget>

namespace vantorel::ui {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    // Before the window manager has framed the window, its frame is its own size.
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace vantorel::ui
