// SPDX-License-Identifier: MIT
#include "ui/twips.h"

#include <QWidget>
#include <cmath>

namespace vantorel::ui {

namespace {
// Scales twips to pixels by DPI. The box and size overloads rest on the one-coordinate function,
// so all round alike.
constexpr double kTwipsPerInch = 1440.0;
}

LogicalDpi DpiOf(const QWidget& widget) {
    return {static_cast<double>(widget.logicalDpiX()), static_cast<double>(widget.logicalDpiY())};
}

int TwipsToPixels(int twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

QRect TwipsToPixels(const TwipsBox& box, LogicalDpi dpi) {
    const int left = TwipsToPixels(box.Left, dpi.X);
    const int top = TwipsToPixels(box.Top, dpi.Y);
    // At 96 dpi two touching boxes, each 20 twips wide, have edges at pixels 0, 1 and 3: widths 1
    // and 2, but no gap.
    const int right = TwipsToPixels(box.Left + box.Width, dpi.X);
    const int bottom = TwipsToPixels(box.Top + box.Height, dpi.Y);
    return QRect(left, top, right - left, bottom - top);
}

QSize TwipsToPixels(int width, int height, LogicalDpi dpi) {
    return QSize(TwipsToPixels(width, dpi.X), TwipsToPixels(height, dpi.Y));
}

}  // namespace vantorel::ui
