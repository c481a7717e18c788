// SPDX-License-Identifier: MIT
#include "ui/damageform.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "ui/centre_window.h"
#include "ui/details_form.h"
#include "vantorel/ui/program_icon.h"
#include "ui/layout_font.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace vantorel::ui {

namespace {

// The grid's right edge and its last row's bottom edge plus the margin below it, in twips.
QSize GridExtent() {
    int right = 0;
    int bottom = 0;
    for (const GridLabel& label : DamageformGrid()) {
        right = std::max(right, label.Box.Left + label.Box.Width);
        bottom = std::max(bottom, label.Box.Top + label.Box.Height);
    }
    return QSize(right, bottom + kDamageGridMargin);
}

}  // namespace

Damageform::Damageform(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Damageform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
    setFont(LayoutFont(*this));
    setWindowIcon(ProgramIcon());

    const LogicalDpi dpi = DpiOf(*this);
    for (const GridLabel& cell : DamageformGrid()) {
        auto* label = new QLabel(ToQString(cell.Caption), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(cell.Index));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(TwipsToPixels(cell.Box, dpi));
        labels_[static_cast<std::size_t>(cell.Index)] = label;
    }
    NameCells();

    // Ctrl+C anywhere in the window, and "Copy" in the context menu of any of its parts.
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("CopyAction"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &Damageform::CopySummary);
    addAction(copy);
    auto* details = new QAction(QStringLiteral("Details"), this);
    details->setObjectName(QStringLiteral("DetailsAction"));
    details->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    details->setShortcutContext(Qt::WindowShortcut);
    connect(details, &QAction::triggered, this, &Damageform::OpenDetails);
    addAction(details);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    ApplyOuterSize(QSize());
}

void Damageform::Fill(const RunResult& result) {
    result_ = result;
    setWindowTitle(ToQString(ResultsCaption(result_)));
    for (const GridLabel& cell : DamageformGrid()) {
        QLabel* label = labels_[static_cast<std::size_t>(cell.Index)];
        switch (cell.Fill) {
            case GridFill::Caption:
                break;
            case GridFill::Skill:
                label->setText(ToQString(result_.MoveName(0)));
                break;
            case GridFill::Skill2:
                label->setText(ToQString(result_.MoveName(1)));
                break;
            case GridFill::Damage: {
                const GridCell& at = cell.Cell;
                // A move not chosen shows nothing: its cells are empty and have no tooltip.
                label->setText(ToQString(CellText(result_, at.Move, at.Column, at.Statistic)));
                label->setToolTip(result_.HasMove(at.Move)
                                      ? ToQString(CellTooltip(result_, at.Move, at.Column))
                                      : QString());
                break;
            }
        }
    }
    NameCells();
    if (detailsForm_ != nullptr) detailsForm_->Show(DetailsText(result_));
}

void Damageform::OpenDetails() {
    OpenDetailsWindow(detailsForm_, *this, DetailsText(result_));
}

void Damageform::Open() {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    // Until the window manager frames this window its frame is unknown; it draws the owner's
    // title bar alike, so size and place come out right before the window is mapped and nothing
    // has to move afterwards.
    const QSize decoration =
        owner != nullptr ? owner->frameGeometry().size() - owner->geometry().size() : QSize();
    setScreen(screen);
    ApplyOuterSize(decoration);
    if (screen != nullptr) CentreOnScreen(*this, *screen, size() + decoration);
    centringPending_ = true;
    show();
    raise();
    activateWindow();
}

QString Damageform::SummaryText() const {
    return ToQString(PlainTextSummary(result_));
}

void Damageform::CopySummary() const {
    QGuiApplication::clipboard()->setText(SummaryText());
}

// Names for assistive technology that stay meaningful while a label is empty.
void Damageform::NameCells() {
    for (const GridLabel& cell : DamageformGrid()) {
        QLabel* label = labels_[static_cast<std::size_t>(cell.Index)];
        switch (cell.Fill) {
            case GridFill::Caption:
                label->setAccessibleName(ToQString(cell.Caption));
                break;
            case GridFill::Skill:
                label->setAccessibleName(result_.MoveName(0).empty()
                                             ? QStringLiteral("First move")
                                             : ToQString(result_.MoveName(0)));
                break;
            case GridFill::Skill2:
                label->setAccessibleName(result_.MoveName(1).empty()
                                             ? QStringLiteral("Second move")
                                             : ToQString(result_.MoveName(1)));
                break;
            case GridFill::Damage:
                label->setAccessibleName(ToQString(CellAccessibleName(
                    result_, cell.Cell.Move, cell.Cell.Column, cell.Cell.Statistic)));
                break;
        }
    }
}

// The outer size is the layout's, but the grid stays whole under a tall title bar.
void Damageform::ApplyOuterSize(QSize decoration) {
    const LogicalDpi dpi = DpiOf(*this);
    const QSize outer = TwipsToPixels(kDamageOuterWidth, kDamageOuterHeight, dpi);
    const QSize extent = GridExtent();
    const QSize grid = TwipsToPixels(extent.width(), extent.height(), dpi);
    const QSize client = (outer - decoration).expandedTo(grid);
    if (client != size() || minimumSize() != maximumSize()) setFixedSize(client);
}

void Damageform::FitToFrame() {
    const QSize decoration = frameGeometry().size() - geometry().size();
    if (decoration.isNull()) return;  // not framed (yet, or ever without a window manager)
    const QSize before = size();
    ApplyOuterSize(decoration);
    // A resize sends Qt's position, which can still be the one from before the framing.
    if (centringPending_ || size() != before) CentreOnScreen(*this);
    centringPending_ = false;
}

// The window manager's frame becomes known once the window is shown and placed.
void Damageform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitToFrame();
}

void Damageform::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    FitToFrame();
}

}  // namespace vantorel::ui
