// SPDX-License-Identifier: MIT
#pragma once
// Damageform: the results of the latest completed calculation.

#include <QDialog>
#include <QPointer>
#include <array>

#include "vantorel/ui/damageform_layout.h"
#include "vantorel/run_result.h"

class QLabel;

namespace vantorel::ui {

class DetailsForm;

class Damageform : public QDialog {
    Q_OBJECT

public:
    // A window of its own above `owner`, without modality; it deletes itself when closed.
    explicit Damageform(QWidget* owner);

    // Caption, move names, the 24 cells and their tooltips, all from the report module's
    // texts of `result` (kept: the tooltips and Copy ask it for its details); the window stays
    // where it is.
    void Fill(const RunResult& result);

    // What "Copy" (Ctrl+C, or the context menu) puts on the clipboard: the caption, the table
    // as shown, tab-separated, and the description lines.
    QString SummaryText() const;

    // Shows the window, centred with its frame on the owner's screen, in front and active.
    void Open();

    // Opens the "Details" window (Ctrl+D, or the context menu) with the shown run's rolls,
    // knock-out chances and description lines, or brings an open one to the front.
    void OpenDetails();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Sizes the client area so that, with a frame of `decoration`, the window has the layout's
    // outer size.
    void ApplyOuterSize(QSize decoration);
    // Once the window manager has framed the window: its real frame decides the size, and the
    // opening's centring is done again with it.
    void FitToFrame();

    bool centringPending_ = false;
    void NameCells();
    void CopySummary() const;

    std::array<QLabel*, kDamageLabelCount> labels_{};  // by index
    RunResult result_;
    QPointer<DetailsForm> detailsForm_;  // at most one; it deletes itself when closed
};

}  // namespace vantorel::ui
