// SPDX-License-Identifier: MIT
#include "ui/sweep_form.h"

#include <algorithm>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "vantorel/ui/app_title.h"
#include "ui/file_names.h"
#include "ui/fit_screen.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/sweep_model.h"
#include "vantorel/sweep_report.h"

namespace vantorel::ui {

namespace {

// Fills a table with what one attacker's moves do to the whole roster or to a pasted team, and
// gives that table out as text or CSV. Results come in through Refresh alone: it asks currentForm_
// for a Form, runs the engine's Sweep and hands the rows to model_, while proxy_ filters and sorts
// them for the view. Both exports read the rows back through proxy_, so they follow the filter and
// order on screen. caption_ is set by Refresh and read by CopyText, so a copied heading belongs to
// the last run, not to later edits in the main window.
constexpr int kGscColumn = 4;

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, so without this Enter in
    // the filter box would press one of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The children have this window as parent and go with it, and WA_DeleteOnClose deletes the window
// itself on closing. It must therefore be created with new, and `currentForm` must stay callable
// for as long as the window is open.
SweepForm::SweepForm(QWidget* owner, std::function<Form()> currentForm)
    : QDialog(owner, Qt::Window),
      currentForm_(std::move(currentForm)),
      model_(new SweepModel(this)),
      proxy_(new SweepProxy(this)),
      table_(new QTableView(this)),
      filter_(new QLineEdit(this)),
      source_(new QComboBox(this)),
      team_(new QPlainTextEdit(this)),
      message_(new QLabel(this)) {
    setObjectName(QStringLiteral("SweepForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Against Every Defender"));

    proxy_->setSourceModel(model_);
    table_->setObjectName(QStringLiteral("SweepTable"));
    table_->setModel(proxy_);
    table_->setAccessibleName(QStringLiteral("Against every defender"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // Row height follows the font: a font 16 pixels high gives rows of 22.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The engine's ranking is the generation-2 column, ascending: the indicator says so.
    table_->horizontalHeader()->setSortIndicator(kGscColumn, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the column and order the header shows. The model is
    // still empty here; the proxy applies the same order when rows arrive.
    table_->setSortingEnabled(true);

    filter_->setObjectName(QStringLiteral("SweepFilter"));
    filter_->setPlaceholderText(QStringLiteral("Defender or move contains…"));
    filter_->setAccessibleName(QStringLiteral("Filter"));
    filter_->setClearButtonEnabled(true);
    // Typing only narrows the rows already computed; the engine does not run again.
    connect(filter_, &QLineEdit::textChanged, proxy_, &SweepProxy::SetFilterText);

    source_->setObjectName(QStringLiteral("SweepSource"));
    // The order counts: UpdateTeamBox and Refresh both take index 1 to mean the pasted team.
    source_->addItems({QStringLiteral("Roster"), QStringLiteral("Team")});
    source_->setAccessibleName(QStringLiteral("Against"));
    team_->setObjectName(QStringLiteral("SweepTeam"));
    team_->setAccessibleName(QStringLiteral("Team"));
    team_->setPlaceholderText(QStringLiteral("Paste a team in team-export form"));
    team_->setTabChangesFocus(true);
    // Connected after the items are added, because the first item moves an empty combo box from
    // index -1 to 0 and emits this signal, which would start a run in the middle of construction.
    // Editing the team text starts no run; it counts at the next Refresh.
    connect(source_, &QComboBox::currentIndexChanged, this, [this] {
        UpdateTeamBox();
        Refresh();
    });

    message_->setObjectName(QStringLiteral("SweepMessage"));
    // Named, so that a screen reader does not take the whole caption or message as its name.
    message_->setAccessibleName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* refresh = Button(QStringLiteral("&Refresh"), QStringLiteral("SweepRefresh"), this);
    QPushButton* copy = Button(QStringLiteral("&Copy Table"), QStringLiteral("SweepCopy"), this);
    QPushButton* save =
        Button(QStringLiteral("&Save as CSV…"), QStringLiteral("SweepSaveCsv"), this);
    connect(refresh, &QPushButton::clicked, this, &SweepForm::Refresh);
    connect(copy, &QPushButton::clicked, this, &SweepForm::CopyToClipboard);
    connect(save, &QPushButton::clicked, this, &SweepForm::SaveAsCsv);

    auto* againstLabel = new QLabel(QStringLiteral("&Against:"), this);
    againstLabel->setBuddy(source_);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(filter_);

    auto* top = new QHBoxLayout;
    top->addWidget(againstLabel);
    top->addWidget(source_);
    top->addSpacing(12);
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addWidget(refresh);
    top->addWidget(copy);
    top->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(team_);
    layout->addWidget(message_);
    layout->addWidget(table_, 1);

    // Ctrl+C copies the table as shown wherever the focus is but in a text box.
    auto* copyAction = new QAction(QStringLiteral("Copy"), table_);
    copyAction->setShortcut(QKeySequence::Copy);
    // Widget context limits the shortcut to when the table itself has the focus, so Ctrl+C in the
    // filter or the team box still copies the selected text there.
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, &SweepForm::CopyToClipboard);
    table_->addAction(copyAction);

    UpdateTeamBox();
    Refresh();
    // Has to follow Refresh, which fills the table and sizes the columns measured here.
    FitWidthToColumns();
}

// Wide enough to show every column of the first fill, as far as the screen allows; the table
// scrolls beyond that.
void SweepForm::FitWidthToColumns() {
    // The window has not been shown yet, so size hints serve for the row header and the scroll
    // bar. The frame counts twice, left and right.
    int width = table_->verticalHeader()->sizeHint().width() +
                table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth();
    for (int column = 0; column < proxy_->columnCount(); ++column)
        width += table_->columnWidth(column);
    // layout() is null until the constructor has installed its box layout.
    const QMargins margins = layout()->contentsMargins();
    width += margins.left() + margins.right();
    // 1100 is the least width asked for: a measured 900 still gives 1100, a measured 1300 gives
    // 1300.
    FitOnScreen(*this, QSize(std::max(width, 1100), 640));
}

// Escape in a filter box with text empties it; only an empty one lets Escape close the window.
void SweepForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        filter_->hasFocus() && !filter_->text().isEmpty()) {
        // Clearing emits textChanged, so the hidden rows come back through the proxy. Returning
        // here keeps the key from QDialog, which would close the window.
        filter_->clear();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Hiding the box keeps its text, so a pasted team survives a switch to the roster and back.
void SweepForm::UpdateTeamBox() {
    const bool team = source_->currentIndex() == 1;
    team_->setVisible(team);
    team_->setMaximumHeight(team_->fontMetrics().height() * 8);
}

void SweepForm::Refresh() {
    const Form form = currentForm_();
    caption_.clear();
    // Each note is added with a line break in front, because the caption is put before them at the
    // end: caption "A" and note "x" give "A", then "x" on the next line.
    QString message;
    SweepOutcome outcome;
    // The attacker's set's notes say why a move of it is not in the table; the defenders'
    // moves count for nothing here.
    for (const std::string& note : form.SetNotes(Side::Attacker)) message += '\n' + ToQString(note);
    if (source_->currentIndex() == 1) {
        const TeamDefenders team = ReadTeamDefenders(ToStdString(team_->toPlainText()));
        if (!team.Error.empty()) {
            // Replaces the notes gathered so far. `outcome` stays empty, so the table is cleared
            // instead of keeping the rows of the run before.
            message = ToQString(team.Error);
        } else {
            outcome = Sweep(form, team.Sets);
            caption_ = TeamCaption(form, team.Sets.size());
            for (const std::string& note : team.Notes) message += '\n' + ToQString(note);
        }
    } else {
        outcome = Sweep(form, RosterDefenders(form));
        caption_ = RosterCaption(form, RosterLevel(form));
    }
    if (outcome.Refusal) {
        // The caption was already set for this run; clearing it keeps a copied table from carrying
        // the heading of a refused one.
        caption_.clear();
        message = ToQString(JoinedLines(RefusalMessage(*outcome.Refusal), "\n"));
    } else if (!caption_.empty()) {
        message.prepend(ToQString(caption_));
    }
    message_->setText(message);
    model_->SetRows(std::move(outcome.Rows));
    // Must come after SetRows, as it measures the new contents. Widths dragged by hand last until
    // the next refresh.
    table_->resizeColumnsToContents();
}

QString SweepForm::CopyText() const {
    return ToQString(SweepTabText(caption_, proxy_->ShownRows()));
}

// Unlike the copied text, the CSV is not given the caption.
QString SweepForm::CsvText() const {
    return ToQString(SweepCsv(proxy_->ShownRows()));
}

void SweepForm::CopyToClipboard() const {
    QGuiApplication::clipboard()->setText(CopyText());
}

void SweepForm::SaveAsCsv() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as CSV"), {},
                                                      QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    path = WithDefaultSuffix(path, u"csv");
    QFile file(path);
    const QByteArray bytes = CsvText().toUtf8();
    // write() may only fill the file's buffer, so a full disk can first show at flush(); that is
    // why all three steps are checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        ShowMessage(this, ToStdString(QStringLiteral("Could not save %1: %2")
                                          .arg(path, file.errorString())));
    }
}

}  // namespace vantorel::ui
