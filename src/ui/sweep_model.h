// SPDX-License-Identifier: MIT
#pragma once
// The table against every defender as Qt's item models: the engine's rows as they are, and a
// proxy that filters them by defender or move and sorts them by the engine's order.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <string>
#include <vector>

#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"

namespace vantorel::ui {

class SweepModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<SweepRow> rows);
    // The table against every attacker names its first column "Attacker".
    void SetHeaders(const SweepHeaders& headers) { headers_ = headers; }
    const SweepRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<SweepRow> rows_;
    SweepHeaders headers_ = kSweepHeaders;
};

class SweepProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Keeps the rows the engine's filter keeps (RowMatches).
    void SetFilterText(const QString& text);
    // The rows as shown, in their order.
    std::vector<const SweepRow*> ShownRows() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const SweepModel& Source() const;
    std::string filter_;
};

}  // namespace vantorel::ui
