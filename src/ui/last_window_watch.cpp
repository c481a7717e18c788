// SPDX-License-Identifier: MIT
#include "vantorel/ui/last_window_watch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace vantorel::ui {

namespace {

// Pop-up menus, drop-down lists and tool tips are parts of other windows, not windows.
bool IsWindowOfItsOwn(const QWidget& widget) {
    if (!widget.isWindow()) return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet ||
           type == Qt::Drawer;
}

bool AnyWindowVisible() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return IsWindowOfItsOwn(*window) && window->isVisible();
    });
}

}  // namespace

LastWindowWatch::LastWindowWatch(QObject* parent) : QObject(parent) {
    QApplication::instance()->installEventFilter(this);
}

bool LastWindowWatch::eventFilter(QObject* watched, QEvent* event) {
    // A minimised window receives a spontaneous hide but stays visible, so it still counts.
    if (event->type() == QEvent::Hide) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && IsWindowOfItsOwn(*widget) && !AnyWindowVisible())
            emit LastWindowClosed();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vantorel::ui
