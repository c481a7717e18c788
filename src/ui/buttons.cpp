// SPDX-License-Identifier: MIT
#include "ui/buttons.h"

#include <QKeyEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace vantorel::ui {

namespace {

// Paints push buttons, check boxes and option buttons from the style's own parts, but draws the
// captions separately so that they can wrap. CommandButton has the style draw a button without
// text and adds the caption on top; CheckBox and OptionButton share PaintIndicatorButton and
// differ only in the style elements they hand it. CommandButton also turns Return and Enter into
// clicks.
constexpr int kCaptionFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

struct IndicatorElements {
    QStyle::SubElement Indicator;
    QStyle::SubElement Contents;
    QStyle::PrimitiveElement Primitive;
};

constexpr IndicatorElements kCheckBox = {QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents,
                                         QStyle::PE_IndicatorCheckBox};
constexpr IndicatorElements kOptionButton = {QStyle::SE_RadioButtonIndicator,
                                             QStyle::SE_RadioButtonContents,
                                             QStyle::PE_IndicatorRadioButton};

// An indicator, then the caption beside it, as the style's check box or radio button draws
// them, except that the indicator never outgrows the control's height.
void PaintIndicatorButton(QAbstractButton& button, QStyleOptionButton option,
                          const IndicatorElements& elements) {
    QStylePainter painter(&button);
    const QStyle* style = button.style();
    const QString caption = option.text;
    const bool focused = option.state & QStyle::State_HasFocus;
    // Laid out from the unchanged option, so the caption stays in place even when the indicator
    // shrinks.
    const QRect contents = style->subElementRect(elements.Contents, &option, &button);

    QRect indicator = style->subElementRect(elements.Indicator, &option, &button);
    if (indicator.height() > button.height()) {
        const int side = button.height();
        // Keeps the indicator centred on its old horizontal middle: 18 pixels wide at x = 0 in a
        // control 13 high becomes 13 wide at x = 2.
        indicator = QRect(indicator.x() + (indicator.width() - side) / 2, 0, side, side);
    }
    QStyleOptionButton mark = option;
    mark.rect = indicator;
    // Focus is shown by the frame around the caption below, so the indicator is drawn without it.
    mark.state &= ~QStyle::State_HasFocus;
    painter.drawPrimitive(elements.Primitive, mark);

    const int alignment = Qt::AlignLeft | Qt::AlignVCenter | kCaptionFlags;
    painter.drawItemText(contents, alignment, option.palette, button.isEnabled(), caption,
                         QPalette::WindowText);
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        // Measured with the same flags as the drawing, so the frame fits the caption as it
        // wrapped.
        focus.rect = button.fontMetrics().boundingRect(contents, alignment, caption);
        focus.rect.adjust(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text left in, the style would draw the caption too, beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed or checked button moves its contents by the style's shift; the caption drawn here
    // has to follow.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(contents, Qt::AlignCenter | kCaptionFlags, option.palette, isEnabled(),
                         caption, QPalette::ButtonText);
}

// Outside a dialog Qt gives Return and Enter to no push button.
void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which is masked out; with Ctrl, Shift or Alt
    // held the key goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key clicks once: its repeats are accepted but do nothing.
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintIndicatorButton(*this, option, kCheckBox);
}

bool CheckBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintIndicatorButton(*this, option, kOptionButton);
}

bool OptionButton::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

}  // namespace vantorel::ui
