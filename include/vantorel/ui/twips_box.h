// SPDX-License-Identifier: MIT
#pragma once
// A box in twips (1/1440 inch), without the toolkit, so the layout tables can be read by a
// front end that has no Qt.

namespace vantorel::ui {

// Left and top from its parent's corner, then width and height.
struct TwipsBox {
    int Left;
    int Top;
    int Width;
    int Height;
};

}  // namespace vantorel::ui
