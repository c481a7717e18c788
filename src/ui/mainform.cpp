// SPDX-License-Identifier: MIT
#include "vantorel/ui/mainform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QKeySequence>
#include <QMenuBar>
#include <QStringList>
#include <cstdlib>

#include "vantorel/ui/after_first_paint.h"
#include "vantorel/ui/app_title.h"
#include "vantorel/ui/overflow_icon.h"
#include "ui/centre_window.h"
#include "ui/control_factory.h"
#include "ui/damageform.h"
#include "ui/details_form.h"
#include "ui/file_names.h"
#include "ui/layout_font.h"
#include "ui/list_accessible.h"
#include "vantorel/ui/program_icon.h"
#include "ui/message_box.h"
#include "ui/sweep_form.h"
#include "vantorel/ui/notice.h"
#include "ui/qt_text.h"
#include "ui/rules_menu.h"
#include "ui/turns_dialog.h"
#include "ui/set_dialog.h"
#include "ui/twips.h"
#include "ui/updown.h"
#include "vantorel/setup/setup.h"
#include "vantorel/setup/setup_reader.h"
#include "vantorel/lists.h"
#include "vantorel/report.h"

namespace vantorel::ui {

namespace {

// All entries in one insertion: one at a time, the list updates itself for each of them.
void FillList(QComboBox& list, const std::vector<std::string>& names) {
    QStringList entries;
    // The vector counts in size_t and Qt's containers in the signed qsizetype, hence the cast.
    entries.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) entries.append(ToQString(name));
    // addItems appends to what the list already holds, so filling the same list twice would show
    // each name twice.
    list.addItems(entries);
}

}  // namespace

// The steps build on one another: menus and controls are made first, then bound to their fields,
// then connected. The lists stay empty until Load fills them. CustomizeWindowHint switches off the
// default title bar buttons, so just the ones named here appear and there is none for maximising.
Mainform::Mainform(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QString::fromUtf8(kAppTitle));
    // Decoding the icon and handing it to the window system takes milliseconds: the window is
    // drawn first.
    AfterFirstPaint(*client_, [this] {
        // Runs after the constructor has returned, so nothing in the constructor may count on the
        // icon being set.
        setWindowIcon(ProgramIcon());
        GiveOverflowIcon(*menuBar());
    });
    // Comes before BuildControls makes the lists, because Qt keeps the accessible interface of an
    // object once one has been asked for.
    InstallListAccessibility();
    BuildMenu();

    client_->setObjectName(QStringLiteral("client"));
    // Set on the parent before the controls are made: they inherit the font from it, so none needs
    // a font of its own here.
    client_->setFont(LayoutFont(*this));
    client_->setFixedSize(TwipsToPixels(kMainClientWidth, kMainClientHeight, DpiOf(*this)));
    BuildControls(MainformLayout(), *client_);
    setCentralWidget(client_);
    // The size hint takes in the menu bar and the central widget, so both must be in place by now.
    // Fixing the size earlier would fix it without them.
    setFixedSize(sizeHint());

    // Fills controls_, which ConnectControls and FieldControl read; neither may be used before
    // this call.
    BindFields();
    ConnectControls();
    ApplyTabOrder();
    FieldControl<QWidget>(Field::AttackPokemon).setFocus();
}

// The client area and the menu bar are children of the window, and QObject deletes children with
// their parent, so nothing is deleted by hand.
Mainform::~Mainform() = default;

// Searches the whole tree under client_ for an object with both this name and this type. A control
// of another type therefore counts as missing, and a missing one ends the program through qFatal,
// so callers can use the reference without a check.
template <typename Control>
Control& Mainform::Find(std::string_view name) const {
    auto* control = client_->findChild<Control*>(ToQString(name));
    if (control == nullptr) {
        // A string_view need not end in a null character, so its length is passed along as the
        // precision of %.*s, which has to be an int.
        qFatal("Mainform: the layout has no control %.*s", static_cast<int>(name.size()),
               name.data());
    }
    return *control;
}

// The quick way to a control, with no search and no check. It holds only after BindFields, for a
// field that has a window control, and with the type BindFields looked it up by or a base of that
// type: QComboBox for lists, QLineEdit for boxes, QAbstractButton for check boxes and options.
template <typename Control>
Control& Mainform::FieldControl(Field field) const {
    return *static_cast<Control*>(controls_[IndexOf(field)]);
}

// addMenu appends to the bar, so the order of the calls in this method is the order in which the
// user sees the menus.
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
    // Closes the window as its title bar button does, with a close event, instead of quitting the
    // application directly.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* sets = menuBar()->addMenu(QStringLiteral("&Sets"));
    sets->setObjectName(QStringLiteral("Sets"));
    QAction* attacker = sets->addAction(QStringLiteral("&Attacker's Set\u2026"));
    attacker->setObjectName(QStringLiteral("AttackerSet"));
    attacker->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(attacker, &QAction::triggered, this, [this] { OpenSetDialog(Side::Attacker); });
    // The access key is F because D belongs to "Against Every Defender" in the same menu; a shared
    // key would only move between the two entries.
    QAction* defender = sets->addAction(QStringLiteral("De&fender's Set\u2026"));
    defender->setObjectName(QStringLiteral("DefenderSet"));
    defender->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(defender, &QAction::triggered, this, [this] { OpenSetDialog(Side::Defender); });
    QAction* sweep = sets->addAction(QStringLiteral("Against Every &Defender…"));
    sweep->setObjectName(QStringLiteral("AgainstEveryDefender"));
    sweep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_3));
    connect(sweep, &QAction::triggered, this, &Mainform::OpenSweep);
    BuildTablesMenu(*sets);
    AddRulesMenu(*menuBar(), form_);
    BuildViewMenu();
    BuildSetupMenu();
    BuildTurnsMenu();
}

// After "Setup" (whose access key is Alt+T): what acts on the defender between uses.
void Mainform::BuildTurnsMenu() {
    QMenu* turns = menuBar()->addMenu(QStringLiteral("T&urns"));
    turns->setObjectName(QStringLiteral("Turns"));
    QAction* between = turns->addAction(QStringLiteral("&Between Uses\u2026"));
    between->setObjectName(QStringLiteral("BetweenUses"));
    between->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(between, &QAction::triggered, this, [this] {
        // The dialog is given form_, which is only as fresh as the last copy, so the controls are
        // read first.
        CopyIntoForm();
        auto* dialog = new TurnsDialog(this, form_, nullptr);
        dialog->open();
    });
}

// The latest run's details from the main window too, by the results window's own shortcut.
void Mainform::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("View"));
    details_ = view->addAction(QStringLiteral("&Details\u2026"));
    details_->setObjectName(QStringLiteral("MainDetails"));
    details_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // There is no result to show yet. ShowResults enables the entry after the first calculation
    // that is not refused.
    details_->setEnabled(false);
    connect(details_, &QAction::triggered, this, &Mainform::OpenDetails);
}

// The results window's details when it is open; else (or when one is open already) a window of
// the main window's own, which each run refreshes.
void Mainform::OpenDetails() {
    // A results window that the user has closed can still exist for a while, so the pointer alone
    // does not tell that it is open; isVisible does.
    if (detailsForm_ == nullptr && damageform_ != nullptr && damageform_->isVisible())
        damageform_->OpenDetails();
    else
        OpenDetailsWindow(detailsForm_, *this, DetailsText(form_.Result()));
}

// One table window at a time: opening it again brings it to the front, filled afresh.
void Mainform::OpenSweep() {
    if (sweepform_ == nullptr) {
        // The sweep form calls this whenever it needs the inputs, so it gets what the controls
        // show at that moment. The lambda has no declared return type and so returns a copy:
        // whatever the sweep does with it leaves form_ unchanged.
        sweepform_ = new SweepForm(this, [this] {
            CopyIntoForm();
            return form_;
        });
        sweepform_->show();
    } else {
        sweepform_->Refresh();
    }
    // raise puts the window above the others and activateWindow gives it the keyboard; neither
    // does the other's work.
    sweepform_->raise();
    sweepform_->activateWindow();
}

// After the others, "File" staying as it was: the setup kept in a file and brought back.
void Mainform::BuildSetupMenu() {
    // Alt+S is "Sets" already.
    QMenu* setup = menuBar()->addMenu(QStringLiteral("Se&tup"));
    setup->setObjectName(QStringLiteral("Setup"));
    QAction* open = setup->addAction(QStringLiteral("&Open\u2026"));
    open->setObjectName(QStringLiteral("SetupOpen"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &Mainform::AskOpenSetup);
    QAction* save = setup->addAction(QStringLiteral("Save &As\u2026"));
    save->setObjectName(QStringLiteral("SetupSaveAs"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &Mainform::AskSaveSetup);
}

namespace {

// Two semicolons separate the choices in the file dialog, and the first is the one selected at the
// start.
const QString kSetupFilter = QStringLiteral("Setups (*.json);;All files (*)");

// Messages name the file without its folder: for "/setups/a.json" the result is "a.json" in
// quotation marks.
QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

}  // namespace

void Mainform::AskOpenSetup() {
    // The dialog starts in the folder of the last setup opened or saved. Cancelling gives an empty
    // path, and then nothing happens.
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open Setup"), setupFolder_, kSetupFilter);
    if (!path.isEmpty()) OpenSetupFile(path);
}

void Mainform::AskSaveSetup() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Setup As"),
                                                setupFolder_, kSetupFilter);
    if (!path.isEmpty()) SaveSetupFile(WithDefaultSuffix(path, u"json"));
}

bool Mainform::OpenSetupFile(const QString& path) {
    // Remembered before the file is tried, so the next dialog starts in this folder even if
    // opening fails.
    setupFolder_ = QFileInfo(path).absolutePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(this, ToStdString(Quoted(path) + QStringLiteral(" could not be opened: ") +
                                      file.errorString()));
        return false;
    }
    // One byte past the limit is enough to tell that the file is too long.
    const QByteArray text = file.read(static_cast<qint64>(cli::kMaxSetupSize) + 1);
    // The setup is read into a form of its own. If it is refused, form_ and the controls still
    // hold what they held before.
    Form opened;
    std::string error;
    // The view carries the length, so a null byte inside the file does not cut the text short. It
    // points into text, which outlives the call.
    if (!cli::OpenSetup(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        opened, error)) {
        ShowMessage(this, ToStdString(Quoted(path)) + ": " + error);
        return false;
    }
    // Replaced before WriteBack, which takes its values from form_.
    form_ = opened;
    // With every flag set, WriteBack renews each field that has a control here. Fields without one
    // need no step of their own, as form_ now holds them.
    FieldSet all;
    all.set();
    WriteBack(all);
    // The rules are no field: their menu shows what the setup holds.
    for (auto* entry : menuBar()->findChildren<QAction*>()) {
        // The search covers every action under the menu bar, so the two entries are picked out by
        // object name and the others are passed over.
        if (entry->objectName() == QLatin1String("ClassicRules"))
            entry->setChecked(form_.Rules() == Rules::Classic);
        else if (entry->objectName() == QLatin1String("CartridgeRules"))
            entry->setChecked(form_.Rules() == Rules::Cartridge);
    }
    return true;
}

bool Mainform::SaveSetupFile(const QString& path) {
    setupFolder_ = QFileInfo(path).absolutePath();
    // Without this the file would hold the inputs as of the last command, not what the window
    // shows now.
    CopyIntoForm();
    const std::string text = cli::WriteSetup(form_) + "\n";
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit. The
    // chain stops at the first failure and counts a short write as one, so a failed save leaves an
    // existing file as it was.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
    if (!saved) {
        ShowMessage(this, ToStdString(Quoted(path) + QStringLiteral(" could not be saved: ") +
                                      file.errorString()));
    }
    return saved;
}

// Each field's control, found once by its objectName and checked to be of its kind.
void Mainform::BindFields() {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldInfo& info = AllFields()[i];
        if (!HasWindowControl(FieldAt(i))) continue;  // a dialog or a set gives it
        QWidget* control = nullptr;
        switch (info.Kind) {
            // Fields of these two kinds must be ones that HasWindowControl turns down above:
            // control would still be null after the switch, where it is used.
            case FieldKind::SetItemList:
            case FieldKind::StatusList:
                break;
            case FieldKind::SpeciesList:
            case FieldKind::MoveList:
            case FieldKind::ItemList:
            case FieldKind::WeatherList:
                control = &Find<QComboBox>(info.ObjectName);
                break;
            case FieldKind::TypedBox:
            case FieldKind::StageBox:
            case FieldKind::CounterBox:
                control = &Find<QLineEdit>(info.ObjectName);
                break;
            case FieldKind::CheckBox:
            case FieldKind::OptionGroup:
                // Check boxes and option buttons share this base class, which has all that is used
                // of them here: isChecked, setChecked and clicked.
                control = &Find<QAbstractButton>(info.ObjectName);
                break;
        }
        control->setAccessibleName(ToQString(AccessibleName(FieldAt(i))));
        controls_[i] = control;
    }
    // The game field is bound to one button of the pair, the one for the cartridge games. The
    // other belongs to no field, so it is kept separately for WriteBack to tick.
    stadium_ = &Find<QAbstractButton>("Option5_1");
    stadium_->setAccessibleName(stadium_->text());
    for (const CommandBinding& command : MainformCommands())
        Find<QAbstractButton>(command.Button).setAccessibleName(ToQString(command.AccessibleName));
    for (const SpinnerBinding& spinner : MainformSpinners()) {
        auto& arrows = Find<UpDown>(spinner.Spinner);
        arrows.NameArrows(ToQString(AccessibleName(spinner.Input)));
        arrows.setAccessibleDescription(QStringLiteral("Up adds 1, down takes 1 away"));
    }
}

void Mainform::ConnectControls() {
    for (const SpinnerBinding& spinner : MainformSpinners()) {
        auto& arrows = Find<UpDown>(spinner.Spinner);
        // Copied for the lambdas below to capture by value, since they run long after this loop
        // has ended.
        const Field box = spinner.Input;
        connect(&arrows, &UpDown::UpClick, this, [this, box] { StepBox(box, StepDirection::Up); });
        connect(&arrows, &UpDown::DownClick, this,
                [this, box] { StepBox(box, StepDirection::Down); });
    }
    for (const CommandBinding& command : MainformCommands()) {
        const Command run = command.Run;
        connect(&Find<QAbstractButton>(command.Button), &QAbstractButton::clicked, this,
                [this, run] { Run(run); });
    }
    // Return or Enter in a typed box does what "Calculate Damage" does; the lists keep theirs.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // Stage and counter boxes are line edits too, but Return is not connected for them.
        if (AllFields()[i].Kind != FieldKind::TypedBox || !HasWindowControl(FieldAt(i))) continue;
        connect(&FieldControl<QLineEdit>(FieldAt(i)), &QLineEdit::returnPressed, this,
                [this] { Run(Command::Calculate); });
    }
}

void Mainform::ApplyTabOrder() {
    const auto order = MainformTabOrder();
    // Each call places one control after another, so the pairs must be made from the front: for A,
    // B, C they are A-B, then B-C. Starting at 1 also means that an empty order or a single name
    // makes no call.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(&Find<QWidget>(order[i - 1]), &Find<QWidget>(order[i]));
}

void Mainform::Load() {
    CentreOnScreen(*this);

    const std::vector<std::string> species = SpeciesNames();
    const std::vector<std::string> moves = MoveNames();
    for (Field field : {Field::AttackPokemon, Field::DefendPokemon, Field::Skill, Field::Skill2}) {
        auto& list = FieldControl<QComboBox>(field);
        FillList(list, Info(field).Kind == FieldKind::SpeciesList ? species : moves);
        // Qt chooses the first entry by itself when an empty list is filled, so the choice has to
        // be taken back after filling, not before.
        list.setCurrentIndex(-1);
    }

    auto& item = FieldControl<QComboBox>(Field::Item);
    FillList(item, HeldItemNames());
    item.setCurrentIndex(0);
    auto& weather = FieldControl<QComboBox>(Field::Weather);
    FillList(weather, WeatherNames());
    weather.setCurrentIndex(0);

    // This button stands for the cartridge games: CopyIntoForm reads it, when checked, as
    // GameMode::CartGame.
    FieldControl<QAbstractButton>(Field::GameMode).setChecked(true);
    // LayoutFont measures kNotice in this label's box in place of the layout's own text. Another
    // text set here would not have been measured and might not fit.
    Find<QLabel>("Label38").setText(QString::fromUtf8(kNotice));
}

// The controls are not followed as the user types, so a handler that needs the current inputs
// calls this before it uses form_. WriteBack is the way back.
void Mainform::CopyIntoForm() {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = FieldAt(i);
        if (!HasWindowControl(field)) continue;  // the form keeps it
        switch (AllFields()[i].Kind) {
            case FieldKind::SetItemList:
            case FieldKind::StatusList:
                break;
            case FieldKind::SpeciesList:
            case FieldKind::MoveList:
            case FieldKind::ItemList:
            case FieldKind::WeatherList:
                // A list with nothing chosen gives the empty text.
                form_.Set(field, ToStdString(FieldControl<QComboBox>(field).currentText()));
                break;
            case FieldKind::TypedBox:
            case FieldKind::StageBox:
            case FieldKind::CounterBox:
                form_.Set(field, ToStdString(FieldControl<QLineEdit>(field).text()));
                break;
            case FieldKind::CheckBox:
                form_.SetTicked(field, FieldControl<QAbstractButton>(field).isChecked());
                break;
            case FieldKind::OptionGroup:
                // Only this one button is asked: unchecked is read as Stadium, without a look at
                // stadium_.
                form_.SetGame(FieldControl<QAbstractButton>(field).isChecked() ? GameMode::CartGame
                                                                               : GameMode::Stadium);
                break;
        }
    }
}

// Takes the set of fields that an operation on form_ reports as written and shows just those. The
// flags use the same index as controls_. Untouched boxes keep their cursor and undo history.
void Mainform::WriteBack(const FieldSet& written) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = FieldAt(i);
        if (!written.test(i) || !HasWindowControl(field)) continue;
        const std::string& text = form_.Text(field);
        switch (AllFields()[i].Kind) {
            case FieldKind::SetItemList:
            case FieldKind::StatusList:
                break;
            case FieldKind::SpeciesList:
            case FieldKind::MoveList:
            case FieldKind::ItemList:
            case FieldKind::WeatherList: {
                auto& list = FieldControl<QComboBox>(field);
                // findText compares exactly, minding case, and answers -1 for a text that is no
                // entry; index -1 leaves the list with nothing chosen.
                list.setCurrentIndex(list.findText(ToQString(text)));
                break;
            }
            case FieldKind::TypedBox:
            case FieldKind::StageBox:
            case FieldKind::CounterBox: {
                auto& box = FieldControl<QLineEdit>(field);
                // clear() keeps the box's undo history, as a reset always has.
                if (text.empty())
                    box.clear();
                else
                    box.setText(ToQString(text));
                break;
            }
            case FieldKind::CheckBox:
                FieldControl<QAbstractButton>(field).setChecked(form_.Ticked(field));
                break;
            // The button of the game in force is ticked, rather than the other one unticked,
            // because Qt ignores an attempt to uncheck the checked button of an exclusive group.
            case FieldKind::OptionGroup:
                (form_.Game() == GameMode::Stadium ? *stadium_
                                                   : FieldControl<QAbstractButton>(field))
                    .setChecked(true);
                break;
        }
    }
}

void Mainform::StepBox(Field box, StepDirection direction) {
    // The step starts from what is in the box now, including a number just typed. Step may report
    // more fields than the box itself, and all of those are shown.
    CopyIntoForm();
    WriteBack(form_.Step(box, direction));
}

// Each command follows one path: read the controls, let form_ do the work, then show the fields it
// reports as written, or a message if it refuses.
void Mainform::Run(Command command) {
    CopyIntoForm();
    const auto maxStat = [this](Side side) {
        const FormOutcome outcome = form_.MaxStat(side);
        // A refusal returns before WriteBack, so the controls stay as the user left them.
        if (outcome.Refusal) {
            ShowMessage(this, RefusalMessage(*outcome.Refusal));
            return;
        }
        WriteBack(outcome.Written);
    };
    switch (command) {
        case Command::MaxStatAttacker:
            maxStat(Side::Attacker);
            break;
        case Command::MaxStatDefender:
            maxStat(Side::Defender);
            break;
        case Command::ResetAttacker:
            WriteBack(form_.ResetAttacker());
            break;
        case Command::ResetDefender:
            WriteBack(form_.ResetDefender());
            break;
        case Command::ResetConditions:
            WriteBack(form_.ResetConditions());
            break;
        case Command::Calculate:
            CalculateDamage();
            break;
    }
}

// Relies on Run having copied the controls into form_. A refused calculation leaves an open
// results window as it is.
void Mainform::CalculateDamage() {
    if (const std::optional<Refusal> refusal = form_.Calculate()) {
        ShowMessage(this, RefusalMessage(*refusal));
        return;
    }
    ShowResults();
}

// The dialog shows the side as it is now; Apply writes what the set wrote into the controls.
void Mainform::OpenSetDialog(Side side) {
    CopyIntoForm();
    const QString title = side == Side::Attacker ? QStringLiteral("Attacker's Set")
                                                 : QStringLiteral("Defender's Set");
    // The dialog closes on "Apply": what applying noted is shown when it opens on that set again.
    SideSetText current = form_.SetTextOf(side);
    // The apply lambda keeps this reference after the method has returned, so it must refer to the
    // member array and not to a local. The side's numeric value is the index, so the array needs a
    // slot for each side.
    SideSetText& applied = appliedSets_[static_cast<std::size_t>(side)];
    // The old notes are shown only while the side still reads exactly as it did after applying.
    // Once a field that is part of the text has changed, the texts differ and the notes are left
    // out. Notes that the form gives itself come first.
    if (current.Notes.empty() && current.Text == applied.Text) current.Notes = applied.Notes;
    const auto apply = [this, side, &applied](std::string_view text) {
        // This runs when the set is applied, later than the copy made on opening, so the controls
        // are read again.
        CopyIntoForm();
        SetOutcome outcome = form_.ApplySet(side, text);
        if (outcome.Error.empty()) {
            WriteBack(outcome.Written);
            // Keeps the form's own wording of the set, not the text typed, since the comparison on
            // the next opening is with SetTextOf. After an error the earlier entry stays.
            applied = {form_.SetTextOf(side).Text, outcome.Notes};
        }
        return outcome;
    };
    auto* dialog = new SetDialog(this, title, current, apply);
    // open returns at once while the dialog stays up, so the dialog cannot be a local variable.
    dialog->open();
}

// An open results window is filled again where the user left it; opening centres a new one.
void Mainform::ShowResults() {
    details_->setEnabled(true);
    // The main window's own details window, if there is one, is refreshed whether or not the
    // results window is open.
    if (detailsForm_ != nullptr) detailsForm_->Show(DetailsText(form_.Result()));
    if (damageform_ != nullptr && damageform_->isVisible()) {
        damageform_->Fill(form_.Result());
        damageform_->raise();
        damageform_->activateWindow();
        return;
    }
    // Calling deleteLater on an object already waiting for deletion is harmless: Qt deletes it
    // once.
    if (damageform_ != nullptr) damageform_->deleteLater();  // closed, not yet deleted
    damageform_ = new Damageform(this);
    // Filled before it is opened, so the window never shows without its results.
    damageform_->Fill(form_.Result());
    damageform_->Open();
}

}  // namespace vantorel::ui
