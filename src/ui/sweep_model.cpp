// SPDX-License-Identifier: MIT
#include "ui/sweep_model.h"

#include "ui/qt_text.h"
#include "vantorel/sweep_report.h"
#include "vantorel/sweep_table.h"

namespace vantorel::ui {

// Serves the engine's result rows to Qt's views: SweepModel keeps them in rows_ and makes cell
// text on request, while SweepProxy filters and orders them by the engine's own RowMatches and
// SweepBefore instead of comparing that text. SetRows swaps the whole list inside a model reset,
// which makes the proxy map its rows afresh and leaves pointers from an earlier ShownRows
// dangling.
void SweepModel::SetRows(std::vector<SweepRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SweepModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SweepModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kSweepColumnCount);
}

QVariant SweepModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The tooltip repeats the cell's text, so a cell cut short by a narrow column can still be
    // read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return ToQString(SweepCellText(Row(index.row()), static_cast<std::size_t>(index.column())));
}

QVariant SweepModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= columnCount()) return {};
    return ToQString(headers_[static_cast<std::size_t>(section)]);
}

const SweepModel& SweepProxy::Source() const {
    // The cast is unchecked: the source must be set, and be a SweepModel, before any filtering or
    // sorting.
    return *static_cast<const SweepModel*>(sourceModel());
}

void SweepProxy::SetFilterText(const QString& text) {
    filter_ = ToStdString(text);
    invalidateRowsFilter();
}

std::vector<const SweepRow*> SweepProxy::ShownRows() const {
    std::vector<const SweepRow*> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back(&Source().Row(mapToSource(index(row, 0)).row()));
    return rows;
}

bool SweepProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return RowMatches(Source().Row(sourceRow), filter_);
}

bool SweepProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Qt passes source indexes here, so the rows need no mapping.
    return SweepBefore(Source().Row(left.row()), Source().Row(right.row()),
                       SweepKeyOf(static_cast<std::size_t>(left.column())));
}

}  // namespace vantorel::ui
