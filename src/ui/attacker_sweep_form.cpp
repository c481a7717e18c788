// SPDX-License-Identifier: MIT
#include "ui/attacker_sweep_form.h"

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
#include <QTableView>
#include <QVBoxLayout>

#include "ui/fit_screen.h"
#include "ui/qt_text.h"
#include "ui/sweep_model.h"
#include "ui/table_window.h"
#include "vantorel/sweep_report.h"

namespace vantorel::ui {

namespace {

constexpr int kGscColumn = 4;

}  // namespace

AttackerSweepForm::AttackerSweepForm(QWidget* owner, std::function<Form()> currentForm)
    : QDialog(owner, Qt::Window),
      currentForm_(std::move(currentForm)),
      model_(new SweepModel(this)),
      proxy_(new SweepProxy(this)),
      view_(new QTableView(this)),
      filter_(new QLineEdit(this)),
      source_(new QComboBox(this)),
      team_(new QPlainTextEdit(this)),
      best_(new QCheckBox(QStringLiteral("&Best move only"), this)),
      message_(new QLabel(this)) {
    setObjectName(QStringLiteral("AttackerSweepForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Against Every Attacker"));

    model_->SetHeaders(kAttackerHeaders);
    proxy_->setSourceModel(model_);
    view_->setObjectName(QStringLiteral("AttackerSweepTable"));
    view_->setModel(proxy_);
    view_->setAccessibleName(QStringLiteral("Against every attacker"));
    SetUpTable(*view_);
    // The engine's ranking is the generation-2 column, ascending: the indicator says so.
    view_->horizontalHeader()->setSortIndicator(kGscColumn, Qt::AscendingOrder);
    view_->setSortingEnabled(true);
    // Each attacker's best move is the first-ranked by the column sorted on.
    connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
        if (best_->isChecked()) ShowRows();
    });

    filter_->setObjectName(QStringLiteral("AttackerSweepFilter"));
    filter_->setPlaceholderText(QStringLiteral("Attacker or move contains…"));
    filter_->setAccessibleName(QStringLiteral("Filter"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, proxy_, &SweepProxy::SetFilterText);

    source_->setObjectName(QStringLiteral("AttackerSweepSource"));
    source_->addItems({QStringLiteral("Roster"), QStringLiteral("Team")});
    source_->setAccessibleName(QStringLiteral("Attackers"));
    team_->setObjectName(QStringLiteral("AttackerSweepTeam"));
    team_->setAccessibleName(QStringLiteral("Team"));
    team_->setPlaceholderText(QStringLiteral("Paste a team in team-export form"));
    team_->setTabChangesFocus(true);
    connect(source_, &QComboBox::currentIndexChanged, this, [this] {
        UpdateTeamBox();
        Refresh();
    });
    best_->setObjectName(QStringLiteral("AttackerSweepBest"));
    connect(best_, &QCheckBox::toggled, this, &AttackerSweepForm::ShowRows);

    message_->setObjectName(QStringLiteral("AttackerSweepMessage"));
    message_->setAccessibleName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* refresh =
        TableButton(QStringLiteral("&Refresh"), QStringLiteral("AttackerSweepRefresh"), this);
    QPushButton* copy =
        TableButton(QStringLiteral("&Copy Table"), QStringLiteral("AttackerSweepCopy"), this);
    QPushButton* save =
        TableButton(QStringLiteral("&Save as CSV…"), QStringLiteral("AttackerSweepSaveCsv"), this);
    connect(refresh, &QPushButton::clicked, this, &AttackerSweepForm::Refresh);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(CopyText()); });
    connect(save, &QPushButton::clicked, this, [this] { SaveCsvAs(*this, CsvText()); });

    auto* attackersLabel = new QLabel(QStringLiteral("&Attackers:"), this);
    attackersLabel->setBuddy(source_);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(filter_);

    auto* top = new QHBoxLayout;
    top->addWidget(attackersLabel);
    top->addWidget(source_);
    top->addSpacing(12);
    top->addWidget(best_);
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
    layout->addWidget(view_, 1);

    // Ctrl+C copies the table as shown wherever the focus is but in a text box.
    auto* copyAction = new QAction(QStringLiteral("Copy"), view_);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(CopyText()); });
    view_->addAction(copyAction);

    UpdateTeamBox();
    Refresh();
    int width = 0;
    for (int column = 0; column < proxy_->columnCount(); ++column)
        width += view_->columnWidth(column);
    FitOnScreen(*this, QSize(std::max(width + 80, 1100), 640));
}

void AttackerSweepForm::keyPressEvent(QKeyEvent* event) {
    if (EscapeClearsFilter(*filter_, *event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AttackerSweepForm::UpdateTeamBox() {
    team_->setVisible(source_->currentIndex() == 1);
    team_->setMaximumHeight(team_->fontMetrics().height() * 8);
}

void AttackerSweepForm::Refresh() {
    const bool team = source_->currentIndex() == 1;
    table_ =
        AgainstEveryAttacker(currentForm_(), team ? AttackerSource::Team : AttackerSource::Roster,
                             ToStdString(team_->toPlainText()));
    QString message;
    if (!table_.Error.empty()) {
        message = ToQString(table_.Error);
    } else if (table_.Refusal) {
        message = ToQString(RefusalMessage(*table_.Refusal)).replace("\r\n", "\n");
    } else {
        message = ToQString(table_.Caption);
        for (const std::string& note : table_.Notes) message += '\n' + ToQString(note);
    }
    message_->setText(message);
    ShowRows();
    view_->resizeColumnsToContents();
}

void AttackerSweepForm::ShowRows() {
    const QHeaderView& header = *view_->horizontalHeader();
    std::vector<SweepRow> rows;
    if (best_->isChecked()) {
        const SweepKey key = SweepKeyOf(static_cast<std::size_t>(header.sortIndicatorSection()));
        for (const SweepRow* row : ShownAttackerRows(table_, key, true, "")) rows.push_back(*row);
    } else {
        rows = table_.Rows;
    }
    model_->SetRows(std::move(rows));
}

QString AttackerSweepForm::CopyText() const {
    return ToQString(SweepTabText(table_.Caption, proxy_->ShownRows(), kAttackerHeaders));
}

QString AttackerSweepForm::CsvText() const {
    return ToQString(SweepCsv(proxy_->ShownRows(), kAttackerHeaders));
}

}  // namespace vantorel::ui
