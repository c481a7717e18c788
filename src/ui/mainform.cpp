#include "ui/mainform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "engine/calculation_run.h"
#include "engine/lenient_number.h"
#include "engine/max_stat.h"
#include "ui/app_title.h"
#include "ui/centre_window.h"
#include "ui/control_factory.h"
#include "ui/damageform.h"
#include "ui/input_snapshot.h"
#include "ui/layout_font.h"
#include "ui/message_box.h"
#include "ui/notice.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/updown.h"

namespace vantorel::ui {

namespace {

template <typename Names>
void FillList(QComboBox& list, const Names& names) {
    for (std::string_view name : names) list.addItem(ToQString(name));
}

}  // namespace

Mainform::Mainform(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    BuildMenu();

    client_->setObjectName(QStringLiteral("client"));
    client_->setFont(LayoutFont(*this));
    client_->setFixedSize(TwipsToPixels(kMainClientWidth, kMainClientHeight, DpiOf(*this)));
    BuildControls(MainformLayout(), *client_);
    setCentralWidget(client_);
    setFixedSize(sizeHint());

    ConnectControls();
    ApplyTabOrder();
    Find<QWidget>("attpokecombo").setFocus();
}

Mainform::~Mainform() = default;

template <typename Control>
Control& Mainform::Find(std::string_view name) const {
    auto* control = client_->findChild<Control*>(ToQString(name));
    Q_ASSERT_X(control != nullptr, "Mainform::Find", name.data());
    return *control;
}

void Mainform::BuildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* dash = file->addSeparator();
    // A plain line: Qt draws a separator that has text as a section heading, and would hide a
    // plain one at the top of a menu.
    dash->setObjectName(QStringLiteral("Dash"));
    file->setSeparatorsCollapsible(false);
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void Mainform::ConnectControls() {
    for (const SpinnerBinding& spinner : MainformSpinners()) {
        auto& arrows = Find<UpDown>(spinner.Spinner);
        connect(&arrows, &UpDown::UpClick, this, [this, spinner] { StepBox(spinner, +1); });
        connect(&arrows, &UpDown::DownClick, this, [this, spinner] { StepBox(spinner, -1); });
    }
    for (const MaxStatControls& side : MaxStatButtons()) {
        connect(&Find<QAbstractButton>(side.Button), &QAbstractButton::clicked, this,
                [this, side] { RunMaxStat(side); });
    }
    for (const FrameReset& reset : FrameResets()) {
        connect(&Find<QAbstractButton>(reset.Button), &QAbstractButton::clicked, this,
                [this, reset] { ResetFrame(reset); });
    }
    connect(&Find<QAbstractButton>(kConditionsResetButton), &QAbstractButton::clicked, this,
            &Mainform::ResetConditions);
    connect(&Find<QAbstractButton>("Command5"), &QAbstractButton::clicked, this,
            &Mainform::CalculateDamage);
    // Return or Enter in a typed box does what "Calculate Damage" does; the lists keep theirs.
    for (const ControlTable& table : MainformLayout()) {
        for (const ControlRow& row : table.Controls) {
            if (row.Kind != ControlKind::TextBox) continue;
            connect(&Find<QLineEdit>(row.Name), &QLineEdit::returnPressed, this,
                    &Mainform::CalculateDamage);
        }
    }
}

void Mainform::ApplyTabOrder() {
    const auto order = MainformTabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(&Find<QWidget>(order[i - 1]), &Find<QWidget>(order[i]));
}

void Mainform::Load() {
    CentreOnScreen(*this);

    auto& attacker = Find<QComboBox>("attpokecombo");
    FillList(attacker, SpeciesRoster());
    attacker.setCurrentIndex(-1);
    auto& defender = Find<QComboBox>("Combo7");
    FillList(defender, SpeciesRoster());
    defender.setCurrentIndex(-1);

    for (std::string_view name : {"attcomb", "Combo4"}) {
        auto& moves = Find<QComboBox>(name);
        for (const MoveEntry& move : MoveCatalogue()) moves.addItem(ToQString(move.Name));
        moves.setCurrentIndex(-1);
    }

    auto& item = Find<QComboBox>("Combo2");
    FillList(item, HeldItemList());
    item.setCurrentIndex(0);
    auto& weather = Find<QComboBox>("Combo3");
    FillList(weather, WeatherList());
    weather.setCurrentIndex(0);

    Find<QAbstractButton>("Option5_0").setChecked(true);
    Find<QLabel>("Label38").setText(QString::fromUtf8(kNotice));
}

// The box holds a whole number that only this step and the reset write.
void Mainform::StepBox(const SpinnerBinding& spinner, int step) {
    auto& box = Find<QLineEdit>(spinner.Box);
    const double value = ReadLenient(ToStdString(box.text()));
    const bool canMove = step > 0 ? value < spinner.Upper : value > spinner.Lower;
    if (!canMove) return;
    box.setText(QString::number(value + step, 'g', QLocale::FloatingPointShortest));
}

void Mainform::RunMaxStat(const MaxStatControls& side) {
    auto& level = Find<QLineEdit>(side.Level);
    const MaxStatOutcome outcome =
        MaxStat(side.Side, ToStdString(Find<QComboBox>(side.Species).currentText()),
                ToStdString(level.text()));
    if (outcome.Message) {
        ShowMessage(this, *outcome.Message);
        return;
    }
    level.setText(ToQString(outcome.Fill.LevelText));
    for (std::size_t i = 0; i < side.Stats.size(); ++i)
        Find<QLineEdit>(side.Stats[i]).setText(ToQString(outcome.Fill.StatTexts[i]));
}

void Mainform::ResetFrame(const FrameReset& reset) {
    for (std::string_view name : reset.Emptied) Find<QLineEdit>(name).clear();
}

void Mainform::ResetConditions() {
    for (std::string_view name : ConditionsResetEmptied()) Find<QLineEdit>(name).clear();
    for (std::string_view name : ConditionsResetLists()) Find<QComboBox>(name).setCurrentIndex(0);
    for (const SpinnerBinding& spinner : MainformSpinners())
        Find<QLineEdit>(spinner.Box).setText(ToQString(spinner.Initial));
    Find<QAbstractButton>("Option5_0").setChecked(true);
    for (std::string_view name : ConditionsResetUnticked())
        Find<QAbstractButton>(name).setChecked(false);
}

void Mainform::CalculateDamage() {
    const InputSnapshot snapshot(*client_);
    if (const auto message = vantorel::CalculateDamage(snapshot.Inputs(), results_)) {
        ShowMessage(this, *message);
        return;
    }
    ShowResults();
}

// An open results window is filled again where the user left it; opening centres a new one.
void Mainform::ShowResults() {
    if (damageform_ != nullptr && damageform_->isVisible()) {
        damageform_->Fill(results_);
        damageform_->raise();
        damageform_->activateWindow();
        return;
    }
    if (damageform_ != nullptr) damageform_->deleteLater();  // closed, not yet deleted
    damageform_ = new Damageform(this);
    damageform_->Fill(results_);
    damageform_->Open();
}

}  // namespace vantorel::ui
