// SPDX-License-Identifier: MIT
#include "ui/updown.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <algorithm>

#include "ui/updown_accessible.h"

namespace vantorel::ui {

// Draws two stacked arrows and reports steps as UpClick and DownClick; it keeps no number, so what
// a step does is up to the receiver. `pressed_` links mouse and painting: a press sets it, a
// release clears it, and paintEvent draws that arrow sunk. ArrowRect and ArrowAt split the height
// at the same point, so the arrow drawn is the arrow hit.
UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    InstallUpDownAccessibility();
}

void UpDown::NameArrows(const QString& what) {
    what_ = what;
    setAccessibleName(what + QStringLiteral(", up and down"));
}

QString UpDown::ArrowName(Arrow arrow) const {
    return what_ + (arrow == Arrow::Up ? QStringLiteral(", up") : QStringLiteral(", down"));
}

QSize UpDown::sizeHint() const {
    return QSize(16, 17);
}

QRect UpDown::ArrowRect(Arrow arrow) const {
    // The lower arrow takes the odd pixel: a height of 17 gives 8 and 9.
    const int upperHeight = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), upperHeight)
                              : QRect(0, upperHeight, width(), height() - upperHeight);
}

UpDown::Arrow UpDown::ArrowAt(QPoint position) const {
    if (!rect().contains(position)) return Arrow::None;
    // At height 17, y 7 is up and y 8 is down.
    return position.y() < height() / 2 ? Arrow::Up : Arrow::Down;
}

void UpDown::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = ArrowRect(arrow);
        // initFrom describes the whole widget, so hover or focus would show on both arrows; the
        // focus frame is drawn once, below.
        button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        button.state |= pressed_ == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, button);

        QStyleOption indicator = button;
        // A fifth of the arrow's height, but at least 1: 15 gives 3, 4 gives 1.
        const int inset = std::max(1, button.rect.height() / 5);
        indicator.rect = button.rect.adjusted(inset, inset, -inset, -inset);
        painter.drawPrimitive(
            arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
            indicator);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// An arrow steps on being pressed, as spinners do, and shows itself sunk until released.
void UpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = ArrowAt(event->position().toPoint());
    update();
    if (pressed_ == Arrow::Up) emit UpClick();
    if (pressed_ == Arrow::Down) emit DownClick();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Reached even if the button is let go outside the widget, since Qt grabs the mouse from the
    // press on.
    pressed_ = Arrow::None;
    update();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            emit UpClick();
            break;
        case Qt::Key_Down:
            emit DownClick();
            break;
        default:
            // The base class ignores the event, so other keys go on to the parent widget.
            QWidget::keyPressEvent(event);
    }
}

}  // namespace vantorel::ui
