// SPDX-License-Identifier: MIT
#include "ui/layout_font.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QRawFont>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "ui/fit_memo.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "vantorel/ui/damageform_layout.h"
#include "vantorel/ui/mainform_layout.h"
#include "vantorel/ui/notice.h"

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
            captions.push_back({caption, TextRoom(row.Kind, TwipsToPixels(row.Box, dpi), window)});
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

// The sizes tried, largest first: the default, then down by half points; the smallest is
// taken when nothing larger fits.
std::vector<double> SizesTried(double defaultSize) {
    std::vector<double> sizes;
    for (double size = defaultSize; size > kSmallestPointSize; size -= kPointStep)
        sizes.push_back(size);
    sizes.push_back(kSmallestPointSize);
    return sizes;
}

// A caption fits a room as it fits any other room of the same size: each is measured once.
std::vector<CaptionRoom> DistinctCaptions(const QWidget& window) {
    std::vector<CaptionRoom> distinct;
    for (CaptionRoom& caption : Captions(window)) {
        const bool seen =
            std::any_of(distinct.begin(), distinct.end(), [&](const CaptionRoom& other) {
                return other.Caption == caption.Caption && other.Room.size() == caption.Room.size();
            });
        if (!seen) distinct.push_back(std::move(caption));
    }
    return distinct;
}

// What the fitting depends on, for the memo: the toolkit, the default font and the font file it
// stands for, the screen, the style, and the captions in their rooms.
QString MemoInputs(const QFont& font, const std::vector<CaptionRoom>& captions,
                   const QWidget& window) {
    QCryptographicHash rooms(QCryptographicHash::Sha1);
    for (const CaptionRoom& caption : captions) {
        rooms.addData(caption.Caption.toUtf8());
        rooms.addData(QByteArray::number(caption.Room.width()) + 'x' +
                      QByteArray::number(caption.Room.height()) + '\n');
    }
    const LogicalDpi dpi = DpiOf(window);
    const QRawFont file = QRawFont::fromFont(font);
    return QStringList{QString::fromLatin1(qVersion()),
                       font.toString(),
                       file.familyName(),
                       file.styleName(),
                       QString::fromLatin1(file.fontTable("head").toHex()),
                       QString::number(dpi.X),
                       QString::number(dpi.Y),
                       QString::number(window.devicePixelRatioF()),
                       window.style()->name(),
                       QString::fromLatin1(rooms.result().toHex())}
        .join(u'|');
}

}  // namespace

QFont FitLayoutFont(const QWidget& window) {
    QFont font = QApplication::font();
    const double defaultSize = font.pointSizeF();
    if (defaultSize <= 0) return font;  // a default given in pixels is left as it is

    const std::vector<CaptionRoom> captions = DistinctCaptions(window);
    const std::vector<double> sizes = SizesTried(defaultSize);
    const auto fitsAt = [&](std::size_t at, std::size_t& misfit) {
        font.setPointSizeF(sizes[at]);
        return AllFit(font, captions, window, misfit);
    };
    const QString inputs = MemoInputs(font, captions, window);
    // Every larger size failed when the memo's size was found: it holds while the next larger
    // size still fails and it still fits.
    if (const std::optional<FitMemo> memo = RecallFit(inputs)) {
        const auto at = static_cast<std::size_t>(memo->Size);
        auto misfit = static_cast<std::size_t>(memo->Misfit);
        std::size_t anyMisfit = 0;
        if (at < sizes.size() && (at == 0 || !fitsAt(at - 1, misfit)) &&
            (at + 1 == sizes.size() || fitsAt(at, anyMisfit))) {
            font.setPointSizeF(sizes[at]);
            return font;
        }
    }

    std::size_t found = sizes.size() - 1;
    std::size_t misfit = 0;
    std::size_t misfitAbove = 0;  // at the size above the one found
    for (std::size_t at = 0; at + 1 < sizes.size(); ++at) {
        if (fitsAt(at, misfit)) {
            found = at;
            break;
        }
        misfitAbove = misfit;
    }
    KeepFit(inputs, {static_cast<int>(found), static_cast<int>(misfitAbove)});
    font.setPointSizeF(sizes[found]);
    return font;
}

namespace {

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
    if (!kept || !(kept->first == inputs)) kept.emplace(inputs, FitLayoutFont(window));
    return kept->second;
}

}  // namespace vantorel::ui
