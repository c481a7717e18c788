// SPDX-License-Identifier: MIT
#include "ui/table_window.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ui/file_names.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace vantorel::ui {

// Gives table windows their common parts: a button, a table's look, saving CSV text through a file
// dialog, and Escape emptying a filter box. The functions share no state and work only on the
// widgets and text passed in, so they can be called in any order.
QPushButton* TableButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void SetUpTable(QTableView& table) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setWordWrap(false);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.horizontalHeader()->setStretchLastSection(true);
}

void SaveCsvAs(QWidget& owner, const QString& csv) {
    QString path = QFileDialog::getSaveFileName(&owner, QStringLiteral("Save as CSV"), {},
                                                QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    path = WithDefaultSuffix(path, u"csv");
    QFile file(path);
    const QByteArray bytes = csv.toUtf8();
    // Opened without text mode, so the line ends in `csv` reach the file unchanged. The size is
    // compared in UTF-8 bytes, not characters.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        ShowMessage(
            &owner,
            ToStdString(QStringLiteral("Could not save %1: %2").arg(path, file.errorString())));
    }
}

// The event is const, so a caller that gets true must accept it and skip its base handler itself;
// otherwise a dialog would also close.
bool EscapeClearsFilter(QLineEdit& filter, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier ||
        !filter.hasFocus() || filter.text().isEmpty())
        return false;
    filter.clear();
    return true;
}

}  // namespace vantorel::ui
