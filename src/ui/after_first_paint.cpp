// SPDX-License-Identifier: MIT
#include "vantorel/ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <utility>

namespace vantorel::ui {
namespace {

// Runs an action once, after a widget's first paint event: the watch filters the widget's events
// until then, queues the action and deletes itself.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so a second paint cannot queue the moved-from action.
            watched->removeEventFilter(this);
            // Queued behind the paint and its flush to the screen.
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        // The widget still has to handle the paint itself.
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> action) {
    // The widget is the watch's parent and frees it if no paint ever comes.
    new FirstPaintWatch(widget, std::move(action));
}

}  // namespace vantorel::ui
