// SPDX-License-Identifier: MIT
#include "ui/fit_memo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace vantorel::ui {
namespace {

// Keeps one font-fitting result in a small cache file and gives it back only for the same inputs.
// Whatever goes wrong counts as having no memo, so callers just do the fitting again.
QString MemoPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/layout-font");
}

// The inputs on the first line, the two numbers on the second.
constexpr qint64 kLongestMemo = 4096;

}  // namespace

std::optional<FitMemo> RecallFit(const QString& inputs) {
    const QString path = MemoPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.read(kLongestMemo)).split(u'\n');
    // A kept file ends in a newline and so splits into three parts, the last one empty. Inputs
    // containing a newline would never match, as lines[0] holds only their first part.
    if (lines.size() < 2 || lines[0] != inputs) return std::nullopt;
    const QStringList numbers = lines[1].split(u' ');
    if (numbers.size() != 2) return std::nullopt;
    bool sizeRead = false;
    bool misfitRead = false;
    const FitMemo memo{numbers[0].toInt(&sizeRead), numbers[1].toInt(&misfitRead)};
    if (!sizeRead || !misfitRead || memo.Size < 0 || memo.Misfit < 0) return std::nullopt;
    return memo;
}

void KeepFit(const QString& inputs, FitMemo memo) {
    const QString path = MemoPath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return;
    // Writes to a temporary file that replaces the old memo at commit, so an interrupted write
    // leaves the old one whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(
        (inputs + u'\n' + QString::number(memo.Size) + u' ' + QString::number(memo.Misfit) + u'\n')
            .toUtf8());
    file.commit();
}

}  // namespace vantorel::ui
