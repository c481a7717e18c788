// SPDX-License-Identifier: MIT
#include "ui/matchup_form.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/fit_screen.h"
#include "ui/qt_text.h"
#include "ui/table_window.h"

namespace vantorel::ui {

namespace {

// Runs two pasted teams against each other and shows one direction of the result as a grid.
// Refresh reads both boxes, takes the main window's form through a callback and stores the answer
// in matchup_, which ShowGrid, OpenCell and the two exports then read; no result is read back from
// the table widget. The stored answer covers both directions, so switching direction only redraws,
// while edits in the boxes count from the next Refresh on. Activating a cell hands its two sets
// and a move to the second callback.
QPlainTextEdit* TeamBox(const QString& name, const QString& accessible, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setPlaceholderText(QStringLiteral("Paste a team in team-export form"));
    box->setTabChangesFocus(true);
    box->setMaximumHeight(box->fontMetrics().height() * 8);
    return box;
}

}  // namespace

// Both callbacks are kept and called later, so whatever they capture must live as long as this
// window. The widgets are made as children of the form, and Qt deletes them with it.
MatchupForm::MatchupForm(QWidget* owner, std::function<Form()> currentForm, OpenPairing open)
    : QDialog(owner, Qt::Window),
      currentForm_(std::move(currentForm)),
      open_(std::move(open)),
      first_(TeamBox(QStringLiteral("MatchupFirst"), QStringLiteral("First team"), this)),
      second_(TeamBox(QStringLiteral("MatchupSecond"), QStringLiteral("Second team"), this)),
      direction_(new QComboBox(this)),
      grid_(new QTableWidget(this)),
      message_(new QLabel(this)) {
    setObjectName(QStringLiteral("MatchupForm"));
    // Closing the window deletes it together with the pasted teams and the results, so a plain
    // pointer to it is no longer valid then.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Team Against Team"));

    direction_->setObjectName(QStringLiteral("MatchupDirection"));
    direction_->setAccessibleName(QStringLiteral("Direction"));
    for (const MatchupDirection direction :
         {MatchupDirection::FirstAttacks, MatchupDirection::SecondAttacks})
        direction_->addItem(ToQString(MatchupDirectionText(direction)));
    // Connected only after the items are in: the first addItem moves the index from -1 to 0 and
    // would already call ShowGrid.
    connect(direction_, &QComboBox::currentIndexChanged, this, &MatchupForm::ShowGrid);

    grid_->setObjectName(QStringLiteral("MatchupGrid"));
    grid_->setAccessibleName(QStringLiteral("Team against team"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(true);
    connect(grid_, &QTableWidget::cellActivated, this, &MatchupForm::OpenCell);

    message_->setObjectName(QStringLiteral("MatchupMessage"));
    message_->setAccessibleName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* refresh =
        TableButton(QStringLiteral("&Refresh"), QStringLiteral("MatchupRefresh"), this);
    QPushButton* copy =
        TableButton(QStringLiteral("&Copy Table"), QStringLiteral("MatchupCopy"), this);
    QPushButton* save =
        TableButton(QStringLiteral("&Save as CSV…"), QStringLiteral("MatchupSaveCsv"), this);
    connect(refresh, &QPushButton::clicked, this, &MatchupForm::Refresh);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(CopyText()); });
    connect(save, &QPushButton::clicked, this, [this] { SaveCsvAs(*this, CsvText()); });

    auto* firstLabel = new QLabel(QStringLiteral("F&irst team:"), this);
    firstLabel->setBuddy(first_);
    auto* secondLabel = new QLabel(QStringLiteral("S&econd team:"), this);
    secondLabel->setBuddy(second_);
    auto* directionLabel = new QLabel(QStringLiteral("&Direction:"), this);
    directionLabel->setBuddy(direction_);

    auto* teams = new QGridLayout;
    teams->addWidget(firstLabel, 0, 0);
    teams->addWidget(secondLabel, 0, 1);
    teams->addWidget(first_, 1, 0);
    teams->addWidget(second_, 1, 1);
    auto* bar = new QHBoxLayout;
    bar->addWidget(directionLabel);
    bar->addWidget(direction_);
    bar->addStretch(1);
    bar->addWidget(refresh);
    bar->addWidget(copy);
    bar->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(teams);
    layout->addLayout(bar);
    layout->addWidget(message_);
    layout->addWidget(grid_, 1);

    // Both boxes are still empty here, so this only puts up the prompt and doesn't call
    // currentForm_.
    Refresh();
    FitOnScreen(*this, QSize(1100, 680));
}

// Relies on the order in which the constructor adds the items: index 1 is SecondAttacks, and 0 or
// no selection gives FirstAttacks.
MatchupDirection MatchupForm::Direction() const {
    return direction_->currentIndex() == 1 ? MatchupDirection::SecondAttacks
                                           : MatchupDirection::FirstAttacks;
}

void MatchupForm::Refresh() {
    const std::string first = ToStdString(first_->toPlainText());
    const std::string second = ToStdString(second_->toPlainText());
    QString message;
    // Two empty boxes are the starting state and not an error, so no run is made. With one box
    // filled, TeamAgainstTeam is still called and its answer decides the message.
    if (first.empty() && second.empty()) {
        matchup_ = Matchup{};
        message = QStringLiteral("Paste a team into each box, then Refresh.");
    } else {
        // currentForm_ is called for each run, so the conditions in the main window at this moment
        // count. An Error is shown before a Refusal, and the caption with its notes only when
        // there is neither.
        matchup_ = TeamAgainstTeam(currentForm_(), first, second);
        if (!matchup_.Error.empty()) {
            message = ToQString(matchup_.Error);
        } else if (matchup_.Refusal) {
            message = ToQString(RefusalMessage(*matchup_.Refusal)).replace("\r\n", "\n");
        } else {
            message =
                ToQString(matchup_.Caption) +
                QStringLiteral("\nDouble-click a cell to open its pairing in the main window.");
            for (const std::string& note : matchup_.Notes) message += '\n' + ToQString(note);
        }
    }
    message_->setText(message);
    // Done after an error and with empty boxes too, so that the grid doesn't keep the cells of an
    // earlier run under a new message.
    ShowGrid();
}

void MatchupForm::ShowGrid() {
    const MatchupGrid& grid = matchup_.Of(Direction());
    // The call drops the items and headers but keeps the table's size, so both counts are set anew
    // afterwards.
    grid_->clear();
    grid_->setRowCount(static_cast<int>(grid.Rows.size()));
    grid_->setColumnCount(static_cast<int>(grid.Columns.size()));
    for (std::size_t c = 0; c < grid.Columns.size(); ++c)
        grid_->setHorizontalHeaderItem(static_cast<int>(c),
                                       new QTableWidgetItem(ToQString(grid.Columns[c])));
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        grid_->setVerticalHeaderItem(static_cast<int>(r),
                                     new QTableWidgetItem(ToQString(grid.Rows[r])));
        for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
            const MatchupCell& cell = grid.At(r, c);
            QString text;
            QString tip;
            // A cell holds one line per generation, RBY above GSC, whereas the tooltip leaves out
            // a generation without a description and may stay empty.
            for (const Generation generation : {Generation::RBY, Generation::GSC}) {
                if (!text.isEmpty()) text += '\n';
                text += (generation == Generation::RBY ? QStringLiteral("RBY: ")
                                                       : QStringLiteral("GSC: ")) +
                        ToQString(MatchupCellText(cell, generation));
                const std::string& line = cell.Of(generation).Description;
                if (!line.empty())
                    tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + ToQString(line);
            }
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(tip);
            grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // Sized once all the items are in, and columns first, because wrapped text makes a row's
    // height depend on the column widths.
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
}

void MatchupForm::OpenCell(int row, int column) {
    const MatchupGrid& grid = matchup_.Of(Direction());
    // The indexes go into the stored grid and its Attackers and Defenders, which must run parallel
    // to Rows and Columns, so they are checked against the result and not the widget.
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= grid.Rows.size() ||
        static_cast<std::size_t>(column) >= grid.Columns.size())
        return;
    const MatchupCell& cell =
        grid.At(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
    // A cell shows two generations but opens with one move, that of the GSC pick; without a Row
    // there is no move to hand over and nothing opens.
    const MatchupPick& pick = cell.Of(Generation::GSC);
    if (!pick.Row) return;
    open_(grid.Attackers[static_cast<std::size_t>(row)],
          grid.Defenders[static_cast<std::size_t>(column)], pick.Row->Move);
}

QString MatchupForm::CopyText() const {
    return ToQString(MatchupTabText(matchup_.Caption, matchup_.Of(Direction()), Direction()));
}

QString MatchupForm::CsvText() const {
    return ToQString(MatchupCsv(matchup_.Of(Direction())));
}

}  // namespace vantorel::ui
