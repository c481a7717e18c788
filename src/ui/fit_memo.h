// SPDX-License-Identifier: MIT
#pragma once
// What the layout font's fitting found last time, kept in the user's cache folder with what it
// depended on: each size tried costs the toolkit a font of its own, milliseconds of start-up.

#include <QString>
#include <optional>

namespace vantorel::ui {

struct FitMemo {
    int Size = 0;    // the size found, as its place in the sizes tried
    int Misfit = 0;  // the caption that did not fit at the next larger size
};

// The memo kept for `inputs`, if there is one.
std::optional<FitMemo> RecallFit(const QString& inputs);

// Keeps `memo` for `inputs` in place of any other; a folder that cannot be written keeps none.
void KeepFit(const QString& inputs, FitMemo memo);

}  // namespace vantorel::ui
