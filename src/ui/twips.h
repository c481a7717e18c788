// SPDX-License-Identifier: MIT
#pragma once
// The window layouts are measured in twips (1/1440 inch). They become pixels through the
// screen's logical DPI, so that the layout keeps its proportions to the text on any screen.

#include <QRect>
#include <QSize>

#include "vantorel/ui/twips_box.h"

class QWidget;

namespace vantorel::ui {

// The screen's logical DPI as `widget` sees it, horizontally and vertically.
struct LogicalDpi {
    double X;
    double Y;
};
LogicalDpi DpiOf(const QWidget& widget);

// One coordinate: twips x dpi / 1440, to the nearest pixel.
int TwipsToPixels(int twips, double dpi);

// Both edges of the box are mapped, so boxes that touch in twips still touch in pixels.
QRect TwipsToPixels(const TwipsBox& box, LogicalDpi dpi);
QSize TwipsToPixels(int width, int height, LogicalDpi dpi);

}  // namespace vantorel::ui
