// SPDX-License-Identifier: MIT
#pragma once
// Conversions between the engine's UTF-8 texts and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace vantorel::ui {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace vantorel::ui
