// SPDX-License-Identifier: MIT
#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringView>

namespace vantorel::ui {

// A name typed without a suffix gets the file kind's own, as the dialog's filter promised.
inline QString WithDefaultSuffix(const QString& path, QStringView suffix) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + suffix.toString();
}

}  // namespace vantorel::ui
