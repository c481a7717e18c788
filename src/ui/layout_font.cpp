// SPDX-License-Identifier: MIT
#include "ui/layout_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "vantorel/ui/damageform_layout.h"
#include "vantorel/ui/mainform_layout.h"
#include "vantorel/ui/notice.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace vantorel::ui {

namespace {

constexpr double kSmallestPointSize = 6.0;
constexpr double kPointStep = 0.5;

struct CaptionRoom {
    QString Caption;
    QRect Room;  // where the caption's text goes, in pixels
};

// The part of a control's box that its caption may use, after indicators and bevels.
QRect TextRoom(ControlKind kind, const QRect& box, const QWidget& window) {
    QStyleOptionButton option;
    option.initFrom(&window);
    option.rect = QRect(QPoint(0, 0), box.size());
    const QStyle* style = window.style();
    switch (kind) {
        case ControlKind::Button:
            return style->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr);
        case ControlKind::CheckBox:
            return style->subElementRect(QStyle::SE_CheckBoxContents, &option, nullptr);
        case ControlKind::OptionButton:
            return style->subElementRect(QStyle::SE_RadioButtonContents, &option, nullptr);
        default:
            return option.rect;
    }
}

std::vector<CaptionRoom> Captions(const QWidget& window) {
    const LogicalDpi dpi = DpiOf(window);
    std::vector<CaptionRoom> captions;
    for (const ControlTable& table : MainformLayout()) {
        for (const ControlRow& row : table.Controls) {
            const bool captioned =
                row.Kind == ControlKind::Label || row.Kind == ControlKind::Button ||
                row.Kind == ControlKind::CheckBox || row.Kind == ControlKind::OptionButton;
            if (!captioned) continue;
            // The notice is the one caption set while loading.
            const QString caption =
                row.Name == "Label38" ? QString::fromUtf8(kNotice) : ToQString(row.Text);
            captions.push_back(
                {caption, TextRoom(row.Kind, TwipsToPixels(row.Box, dpi), window)});
        }
    }
    for (const GridLabel& label : DamageformGrid()) {
        if (label.Fill != GridFill::Caption) continue;
        captions.push_back({ToQString(label.Caption), TwipsToPixels(label.Box, dpi)});
    }
    return captions;
}

bool Fits(const QFontMetrics& metrics, const CaptionRoom& caption) {
    const QRect tall(0, 0, caption.Room.width(), std::numeric_limits<int>::max() / 2);
    const QRect needed = metrics.boundingRect(tall, Qt::TextWordWrap, caption.Caption);
    return needed.width() <= caption.Room.width() && needed.height() <= caption.Room.height();
}

// Whether every caption fits. The caption that did not fit at the last size tried is measured
// first: it is the likeliest not to fit at the next one, and one misfit settles the answer.
bool AllFit(const QFont& font, const std::vector<CaptionRoom>& captions, const QWidget& window,
            std::size_t& misfit) {
    const QFontMetrics metrics(font, &window);
    if (misfit < captions.size() && !Fits(metrics, captions[misfit])) return false;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (i != misfit && !Fits(metrics, captions[i])) {
            misfit = i;
            return false;
        }
    }
    return true;
}

QFont FittedFont(const QWidget& window) {
    QFont font = QApplication::font();
    const double defaultSize = font.pointSizeF();
    if (defaultSize <= 0) return font;  // a default given in pixels is left as it is

    const std::vector<CaptionRoom> captions = Captions(window);
    std::size_t misfit = 0;
    for (double size = defaultSize; size > kSmallestPointSize; size -= kPointStep) {
        font.setPointSizeF(size);
        if (AllFit(font, captions, window, misfit)) return font;
    }
    font.setPointSizeF(kSmallestPointSize);
    return font;
}

// What the fitted font depends on: the default font, the screen's resolution and the style
// that sets the room inside check boxes and buttons.
struct FitInputs {
    QString Font;
    LogicalDpi Dpi;
    QString Style;

    bool operator==(const FitInputs& other) const {
        return Font == other.Font && Dpi.X == other.Dpi.X && Dpi.Y == other.Dpi.Y &&
               Style == other.Style;
    }
};

}  // namespace

QFont LayoutFont(const QWidget& window) {
    // Both windows ask; measuring every caption at each size takes milliseconds of start-up.
    static std::optional<std::pair<FitInputs, QFont>> kept;
    const FitInputs inputs{QApplication::font().toString(), DpiOf(window), window.style()->name()};
    if (!kept || !(kept->first == inputs)) kept.emplace(inputs, FittedFont(window));
    return kept->second;
}

}  // namespace vantorel::ui
