// SPDX-License-Identifier: MIT
#include "ui/sweep_form.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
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

#include "ui/fit_screen.h"
#include "ui/qt_text.h"
#include "ui/sweep_model.h"
#include "ui/table_window.h"
#include "vantorel/sweep_report.h"

namespace vantorel::ui {

namespace {

const SweepWindowKind& DefenderKind() {
    static const SweepWindowKind kind{
        QStringLiteral("Sweep"),
        QStringLiteral("Against Every Defender"),
        QStringLiteral("Against every defender"),
        QStringLiteral("Defender or move contains…"),
        QStringLiteral("&Against:"),
        QStringLiteral("Against"),
        false,
        0,
        &AgainstEveryDefender};
    return kind;
}

}  // namespace

SweepForm::SweepForm(QWidget* owner, std::function<Form()> currentForm)
    : SweepForm(owner, std::move(currentForm), DefenderKind()) {}

SweepForm::SweepForm(QWidget* owner, std::function<Form()> currentForm,
                     const SweepWindowKind& kind)
    : QDialog(owner, Qt::Window),
      kind_(kind),
      currentForm_(std::move(currentForm)),
      model_(new SweepModel(this)),
      proxy_(new SweepProxy(this)),
      view_(new QTableView(this)),
      filter_(new QLineEdit(this)),
      source_(new QComboBox(this)),
      team_(new QPlainTextEdit(this)),
      message_(new QLabel(this)) {
    const QString& name = kind.Name;
    if (kind.BestOnly) best_ = new QCheckBox(QStringLiteral("&Best move only"), this);
    setObjectName(name + QStringLiteral("Form"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(kind.Title);

    proxy_->setSourceModel(model_);
    view_->setObjectName(name + QStringLiteral("Table"));
    view_->setModel(proxy_);
    view_->setAccessibleName(kind.TableName);
    SetUpTable(*view_);
    // The engine's ranking column, ascending: the indicator says so.
    view_->horizontalHeader()->setSortIndicator(static_cast<int>(kRankedColumn),
                                                Qt::AscendingOrder);
    view_->setSortingEnabled(true);

    filter_->setObjectName(name + QStringLiteral("Filter"));
    filter_->setPlaceholderText(kind.FilterHint);
    filter_->setAccessibleName(QStringLiteral("Filter"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, proxy_, &SweepProxy::SetFilterText);

    source_->setObjectName(name + QStringLiteral("Source"));
    source_->addItems({QStringLiteral("Roster"), QStringLiteral("Team")});
    source_->setAccessibleName(kind.SourceName);
    team_->setObjectName(name + QStringLiteral("Team"));
    team_->setAccessibleName(QStringLiteral("Team"));
    team_->setPlaceholderText(QStringLiteral("Paste a team in team-export form"));
    team_->setTabChangesFocus(true);
    connect(source_, &QComboBox::currentIndexChanged, this, [this] {
        UpdateTeamBox();
        Refresh();
    });
    if (best_ != nullptr) {
        best_->setObjectName(name + QStringLiteral("Best"));
        connect(best_, &QCheckBox::toggled, this, &SweepForm::ShowRows);
        // Each attacker's best move is the first-ranked by the column sorted on.
        connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
            if (best_->isChecked()) ShowRows();
        });
    }

    message_->setObjectName(name + QStringLiteral("Message"));
    // Named, so that a screen reader does not take the whole caption or message as its name.
    message_->setAccessibleName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* refresh = TableButton(QStringLiteral("&Refresh"), name + QStringLiteral("Refresh"), this);
    QPushButton* copy = TableButton(QStringLiteral("&Copy Table"), name + QStringLiteral("Copy"), this);
    QPushButton* save =
        TableButton(QStringLiteral("&Save as CSV…"), name + QStringLiteral("SaveCsv"), this);
    connect(refresh, &QPushButton::clicked, this, &SweepForm::Refresh);
    connect(copy, &QPushButton::clicked, this, &SweepForm::CopyToClipboard);
    connect(save, &QPushButton::clicked, this, [this] { SaveCsvAs(*this, CsvText()); });

    auto* sourceLabel = new QLabel(kind.SourceLabel, this);
    sourceLabel->setBuddy(source_);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(filter_);

    auto* top = new QHBoxLayout;
    top->addWidget(sourceLabel);
    top->addWidget(source_);
    top->addSpacing(12);
    if (best_ != nullptr) {
        top->addWidget(best_);
        top->addSpacing(12);
    }
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addWidget(refresh);
    top->addWidget(copy);
    top->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(team_);
    layout->addWidget(message_);
    layout->addWidget(view_, 1);

    // Ctrl+C copies the table as shown wherever the focus is but in a text box.
    auto* copyAction = new QAction(QStringLiteral("Copy"), view_);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, &SweepForm::CopyToClipboard);
    view_->addAction(copyAction);

    UpdateTeamBox();
    Refresh();
    FitWidthToColumns();
}

// Wide enough to show every column of the first fill, as far as the screen allows; the table
// scrolls beyond that.
void SweepForm::FitWidthToColumns() {
    int width = 0;
    for (int column = 0; column < proxy_->columnCount(); ++column)
        width += view_->columnWidth(column);
    if (kind_.FixedMargin != 0) {
        width += kind_.FixedMargin;
    } else {
        const QMargins margins = layout()->contentsMargins();
        width += view_->verticalHeader()->sizeHint().width() +
                 view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() +
                 margins.left() + margins.right();
    }
    FitOnScreen(*this, QSize(std::max(width, 1100), 640));
}

void SweepForm::keyPressEvent(QKeyEvent* event) {
    if (EscapeClearsFilter(*filter_, *event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SweepForm::UpdateTeamBox() {
    team_->setVisible(source_->currentIndex() == 1);
    team_->setMaximumHeight(team_->fontMetrics().height() * 8);
}

void SweepForm::Refresh() {
    const bool team = source_->currentIndex() == 1;
    table_ = kind_.Run(currentForm_(), team ? TableSource::Team : TableSource::Roster,
                       ToStdString(team_->toPlainText()));
    QString message;
    if (!table_.Error.empty()) {
        message = ToQString(table_.Error);
    } else if (table_.Refusal) {
        message = ToQString(JoinedLines(RefusalMessage(*table_.Refusal), "\n"));
    } else {
        message = ToQString(table_.Caption);
        for (const std::string& note : table_.Notes) message += '\n' + ToQString(note);
    }
    message_->setText(message);
    model_->SetHeaders(table_.Headers);
    ShowRows();
    view_->resizeColumnsToContents();
}

void SweepForm::ShowRows() {
    if (best_ == nullptr || !best_->isChecked()) {
        model_->SetRows(table_.Rows);
        return;
    }
    std::vector<SweepRow> rows;
    const auto column = static_cast<std::size_t>(view_->horizontalHeader()->sortIndicatorSection());
    for (const SweepRow* row : ShownRows(table_, column, true, "")) rows.push_back(*row);
    model_->SetRows(std::move(rows));
}

QString SweepForm::CopyText() const {
    return ToQString(SweepTabText(table_.Caption, proxy_->ShownRows(), table_.Headers));
}

QString SweepForm::CsvText() const {
    return ToQString(SweepCsv(proxy_->ShownRows(), table_.Headers));
}

void SweepForm::CopyToClipboard() const {
    QGuiApplication::clipboard()->setText(CopyText());
}

}  // namespace vantorel::ui
