// SPDX-License-Identifier: MIT
// A seeded random walk over every control of the main window: clicks on each button, spinner
// arrow, check box and option button, choices in each list, any kind of text typed into each
// box, each message box answered. After every event the window must be consistent with the
// engine called on the same control texts, read here independently of the window's own code.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/battle_inputs.h"
#include "engine/run/calculation_run.h"
#include "engine/form/form_inputs.h"
#include "engine/form/max_stat.h"
#include "fuzz/known_messages.h"
#include "vantorel/ui/mainform.h"
#include "ui/updown.h"
#include "vantorel/fields.h"
#include "vantorel/report.h"
#include "vantorel/run_result.h"

namespace vantorel::ui::test {
namespace {

// Each Step draws one weighted action from the seeded generator and plays it on the live form
// through Answering, which closes any message box the action opens. Plain edits must open none,
// while CalculateDamage and MaxStat first work out the right outcome from the texts on screen,
// then press the button and compare. expected_ lives through the whole walk, since a run rewrites
// the record left by the run before it. A failed Qt check returns only from the function it stands
// in, so Step and the test loop ask currentTestFailed before they go on.
constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultEvents = 20000;
// Checked between steps together with the event count, so whichever limit is met first ends the
// walk and a step under way is finished.
constexpr int kTimeLimitMs = 60'000;

// The table's name is a string_view, which need not end in a zero byte, so its length is passed
// along.
QString NameOf(Field field) {
    const std::string_view name = Info(field).ObjectName;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The controls of one kind, taken from the field table so that a new field is walked too.
std::vector<Field> FieldsOf(std::initializer_list<FieldKind> kinds) {
    std::vector<Field> fields;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (!HasWindowControl(FieldAt(i))) continue;  // a dialog's
        if (std::find(kinds.begin(), kinds.end(), AllFields()[i].Kind) != kinds.end())
            fields.push_back(FieldAt(i));
    }
    return fields;
}

// Only TypedBox fields take free text here. StageBox and CounterBox fields are line edits too, as
// Read shows, but they are left out, and the walk clicks arrows for them instead.
const std::vector<Field> kBoxes = FieldsOf({FieldKind::TypedBox});
const std::vector<Field> kLists = FieldsOf(
    {FieldKind::SpeciesList, FieldKind::MoveList, FieldKind::ItemList, FieldKind::WeatherList});
const std::vector<Field> kChecks = FieldsOf({FieldKind::CheckBox});
const std::vector<Field> kOptionGroups = FieldsOf({FieldKind::OptionGroup});
// Buttons that must do their work without any message box: Step clicks them inside WithoutMessage.
const std::array<const char*, 3> kResets = {"Command1", "Command2", "Command6"};

// The arrows are not fields; each steps the box of its field within the field's bounds.
struct Spinner {
    const char* Arrows;
    Field Box;
};
// Written by hand, so the test checks at its start that every StageBox and CounterBox field of the
// table has an entry here. A new spinner field without one fails at once instead of going
// unwalked.
const std::array<Spinner, 7> kSpinners = {{
    {"UpDown1", Field::AttackStage},
    {"UpDown2", Field::SpecialAttackStage},
    {"UpDown3", Field::DefenseStage},
    {"UpDown4", Field::SpecialDefenseStage},
    {"UpDown5", Field::Repeat},
    {"UpDown6", Field::Magnitude},
    {"UpDown7", Field::Turn},
}};

// What "Max Stat" reads and writes on each side, in the order of MaxStatFill::StatTexts.
struct SideControls {
    Field Species;
    Field Level;
    // MaxStat compares entry i with StatTexts[i], so a changed order here would check the right
    // numbers against the wrong boxes.
    std::array<Field, 4> Stats;
    const char* Button;
};
// The two tables are function statics, so the returned reference stays valid for the rest of the
// program.
const SideControls& ControlsOf(Side side) {
    static const SideControls kAttacker = {
        Field::AttackPokemon,
        Field::Level,
        {Field::HP, Field::Attack, Field::SpecialAttack, Field::SpecialRBY},
        "Command7"};
    static const SideControls kDefender = {
        Field::DefendPokemon,
        Field::EnemyLevel,
        {Field::EnemyHP, Field::Defense, Field::SpecialDefense, Field::EnemySpecialRBY},
        "Command8"};
    return side == Side::Attacker ? kAttacker : kDefender;
}

// The results window's grid: what each of its 37 labels shows.
struct Cell {
    const char* Caption = nullptr;  // a fixed caption
    int Move = 0;                   // 1 or 2: that move's name, or (with Damage) its number
    std::int32_t DamageResults::*Damage = nullptr;
};
// Fills every index from 0 to 36 once: 7 captions, 6 move names and 24 numbers. An index left out
// would be a Cell with no caption and no Damage, and would be checked as the name of the second
// move.
std::array<Cell, 37> ResultCells() {
    using R = DamageResults;
    std::array<Cell, 37> cells{};
    cells[0].Caption = "RBY Damage";
    cells[16].Caption = "RBY CH Damage";
    cells[23].Caption = "GSC Damage";
    cells[30].Caption = "GSC CH Damage";
    cells[1].Caption = "Minimum";
    cells[4].Caption = "Average";
    cells[7].Caption = "Maximum";
    for (int i : {3, 5, 8}) cells[static_cast<std::size_t>(i)].Move = 1;
    for (int i : {2, 6, 9}) cells[static_cast<std::size_t>(i)].Move = 2;
    const struct {
        int Index;
        int Move;
        std::int32_t R::*Damage;
    } numbers[] = {
        {11, 1, &R::RBYMinDamage},    {18, 1, &R::RBYCHMinDamage},  {25, 1, &R::GSCMinDamage},
        {32, 1, &R::GSCCHMinDamage},  {10, 2, &R::RBYMinDamage2},   {17, 2, &R::RBYCHMinDamage2},
        {24, 2, &R::GSCMinDamage2},   {31, 2, &R::GSCCHMinDamage2}, {12, 1, &R::RBYAvgDamage},
        {19, 1, &R::RBYCHAvgDamage},  {26, 1, &R::GSCAvgDamage},    {33, 1, &R::GSCCHAvgDamage},
        {13, 2, &R::RBYAvgDamage2},   {20, 2, &R::RBYCHAvgDamage2}, {27, 2, &R::GSCAvgDamage2},
        {34, 2, &R::GSCCHAvgDamage2}, {14, 1, &R::RBYMaxDamage},    {21, 1, &R::RBYCHMaxDamage},
        {28, 1, &R::GSCMaxDamage},    {35, 1, &R::GSCCHMaxDamage},  {15, 2, &R::RBYMaxDamage2},
        {22, 2, &R::RBYCHMaxDamage2}, {29, 2, &R::GSCMaxDamage2},   {36, 2, &R::GSCCHMaxDamage2},
    };
    for (const auto& n : numbers) {
        cells[static_cast<std::size_t>(n.Index)].Move = n.Move;
        cells[static_cast<std::size_t>(n.Index)].Damage = n.Damage;
    }
    return cells;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window shows "\r\n" line breaks as "\n".
QString AsShown(std::string_view message) {
    return FromUtf8(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Compares whole texts, so a message with anything added, cut or reworded does not count as known.
template <std::size_t N>
bool IsShownOneOf(const QString& shown, const std::array<std::string_view, N>& messages) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](std::string_view message) { return shown == AsShown(message); });
}

bool IsProgramMessage(const QString& shown) {
    return IsShownOneOf(shown, fuzz::kCalculationMessages) ||
           IsShownOneOf(shown, fuzz::kMaxStatMessages);
}

// A copy of what the box said, because the box itself may be gone by the time the action returns
// and the checks run.
struct SeenBox {
    QString Title;
    QString Text;
    int Buttons = 0;
};

// The one source of chance in the walk, so the seed fixes every choice as long as the calls come
// in the same order. An extra draw anywhere shifts all later ones. The engine's sequence is set by
// the C++ standard but the distribution's is not, so another standard library can give another
// walk for the same seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}
    // Gives 0 to n - 1. n must be at least 1, since an empty range is undefined for the
    // distribution; a list to pick from must therefore hold something.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // Below(100) gives 0 to 99, so Chance(30) is true for the 30 values 0 to 29, Chance(0) never
    // and Chance(100) always.
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename Array>
    auto Pick(const Array& array) {
        return array[static_cast<std::size_t>(Below(static_cast<int>(std::size(array))))];
    }

private:
    std::mt19937_64 engine_;
};

// Holds the form by reference, so the form must outlive it. The counters are public because the
// test loop stops on Events and judges the walk by the runs counted.
class Monkey {
public:
    Monkey(Mainform& form, std::uint64_t seed) : form_(form), rng_(seed) {}

    void Step();
    qsizetype OptionCount(Field group) const { return OptionsOf(group).size(); }

    int Events = 0;
    int RunsCompleted = 0;
    int RunsRefused = 0;
    int MaxStatsFilled = 0;
    int MaxStatsRefused = 0;

private:
    template <typename Control>
    Control* Find(const QString& name) const {
        // A missing control ends the whole program through qFatal, so callers use the result
        // without a null check. The search goes through all levels of the form's children and also
        // needs the type to match.
        auto* control = form_.findChild<Control*>(name);
        if (control == nullptr) qFatal("no control %s", qPrintable(name));
        return control;
    }
    template <typename Control>
    Control* Find(const char* name) const {
        return Find<Control>(QString::fromLatin1(name));
    }
    template <typename Control>
    Control* Find(Field field) const {
        return Find<Control>(NameOf(field));
    }
    // The option buttons of a group: its first one (the field's control) and its siblings.
    QList<QAbstractButton*> OptionsOf(Field group) const;

    QString RandomText();
    void TypeIntoBox();
    void EditBox();
    void ChooseInList();
    void ClickArrow();
    void Click(QAbstractButton* button);
    // Runs an event that shows no message box (and fails when it shows one).
    void WithoutMessage(const std::function<void()>& action);
    void CalculateDamage();
    void MaxStat(Side side);
    void CloseResults();

    // Runs `action`, answering every message box that appears in one of the ways a user would.
    QList<SeenBox> Answering(const std::function<void()>& action);
    void ExpectKnownMessages(const QList<SeenBox>& boxes);
    void ExpectBoxesInRange();
    void ExpectResultsWindow(const DamageResults& results);
    QStringList ResultsWindowTexts() const;

    // The controls' texts, read here by objectName; the views point into `Texts`.
    struct Reading {
        Form Controls;  // the window's controls as the form model holds them
        BattleInputs Inputs;
    };
    void Read(Reading& reading) const;

    Mainform& form_;
    Rng rng_;
    DamageResults expected_;  // what the window's results must be after each completed run
};

// Draws one of 16 equal shares. Five give 1 to 999 and one gives 1 to 100, so that a fair part of
// the runs gets past the input checks; the others give empty, negative, fractional, huge,
// malformed and non-ASCII text.
QString Monkey::RandomText() {
    static const char* const kOdd[] = {
        "abc",   "12abc",   " 42 ",     "\t7",     "0x1F", "1,000", "+5",  ".5",
        "5.",    "--5",     "NaN",      "inf",     "-0",   "  ",    "1e",  "e5",
        "1e308", "2E-3",    "1e99999",  "-1e400",  "&H10", "1 2",   "0.5", "2.5",
        "-2.5",  "32767.5", "-32768.5", "16383.5", "\n5",  "1.2.3"};
    // Mostly neighbours on either side of a limit, such as 255 and 256 or 32767 and 32768, where a
    // rounding or range check that is off by one would show.
    static const char* const kEdges[] = {"0",     "1",      "-1",     "255",    "256",    "999",
                                         "1000",  "16383",  "16384",  "-16384", "-16385", "32767",
                                         "32768", "-32768", "-32769", "65535"};
    switch (rng_.Below(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return QString::number(1 + rng_.Below(999));
        case 5:
            return QString::number(1 + rng_.Below(100));
        case 6:
            return QString();
        case 7:
            // From -1 down to -40000, which reaches past -32768.
            return QString::number(-1 - rng_.Below(40000));
        case 8:
            return QStringLiteral("%1.%2").arg(rng_.Below(1000)).arg(rng_.Below(100000));
        case 9: {
            // One to 400 nines. From 309 nines on, the number is too large for a double, so
            // parsing meets overflow as well as long text.
            QString digits(1 + rng_.Below(400), QLatin1Char('9'));
            // The sign replaces the first digit, so a text of length 1 becomes a lone "-".
            if (rng_.Chance(50)) digits[0] = QLatin1Char('-');
            return digits;
        }
        case 10:
        case 11:
            return QString::fromLatin1(rng_.Pick(kOdd));
        case 12:
            return QString::fromLatin1(rng_.Pick(kEdges));
        case 13: {
            QString ascii;
            // n is drawn once, in the loop's initialiser; drawn in the condition it would change
            // on every pass. The characters run from 0x20 to 0x7E, the printable ASCII range.
            for (int i = 0, n = 1 + rng_.Below(12); i < n; ++i)
                ascii += QChar(0x20 + rng_.Below(95));
            return ascii;
        }
        default: {
            // Full-width and Arabic-Indic digits, fractions, emoji and other code points.
            static const char32_t kPoints[] = {U'\uFF15',     U'\uFF10',    U'\u0663', U'\u00BD',
                                               U'\u2212',     U'\u00A0',    U'\u200B', U'\u00E9',
                                               U'\U0001F600', U'\U0001D7D7'};
            QString text;
            for (int i = 0, n = 1 + rng_.Below(6); i < n; ++i) {
                // Half of the points are plain digits, so odd characters often land inside or next
                // to something that looks like a number.
                const char32_t point = rng_.Chance(50)
                                           ? rng_.Pick(kPoints)
                                           : static_cast<char32_t>('0' + rng_.Below(10));
                // Points above U+FFFF, such as the emoji, become two QChars here; a single QChar
                // could not hold them.
                text += QString::fromUcs4(&point, 1);
            }
            return text;
        }
    }
}

void Monkey::TypeIntoBox() {
    auto* box = Find<QLineEdit>(rng_.Pick(kBoxes));
    const QString text = RandomText();
    box->setFocus();
    // Clears the box with keys, so the new text replaces the old instead of joining it. For an
    // empty text this is the whole edit, as no key follows.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Key clicks carry Latin-1 characters only; anything else arrives as a paste would.
    const bool typeable = text.size() <= 30 && std::all_of(text.begin(), text.end(), [](QChar c) {
                              // Control characters are kept from the keyboard path: a tab key
                              // could move the focus instead of reaching the text, so "\t7" and
                              // "\n5" are inserted. So are texts of more than 30 characters, which
                              // saves up to 400 key events.
                              return c.unicode() >= 0x20 && c.unicode() < 0x7F;
                          });
    if (typeable)
        QTest::keyClicks(box, text);
    else
        box->insert(text);
}

// Edits what is already there instead of replacing it. One to four keys move the cursor or delete,
// and in half of the cases a digit goes in wherever the cursor ended up, which leaves half-changed
// texts that TypeIntoBox would not make.
void Monkey::EditBox() {
    auto* box = Find<QLineEdit>(rng_.Pick(kBoxes));
    box->setFocus();
    static const Qt::Key kKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                    Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    for (int i = 0, n = 1 + rng_.Below(4); i < n; ++i) QTest::keyClick(box, rng_.Pick(kKeys));
    if (rng_.Chance(50)) QTest::keyClicks(box, QString::number(rng_.Below(10)));
}

void Monkey::ChooseInList() {
    auto* list = Find<QComboBox>(rng_.Pick(kLists));
    if (rng_.Chance(70)) {
        // Every entry is equally likely, whatever the current one is. The list must not be empty,
        // because Below needs at least 1.
        list->setCurrentIndex(rng_.Below(list->count()));
        return;
    }
    list->setFocus();
    static const Qt::Key kKeys[] = {Qt::Key_Down, Qt::Key_Up,       Qt::Key_Home,
                                    Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    // The keyboard share splits into 30 percent letters, A to Z, and 70 percent navigation keys.
    // These start from the current entry, so the result depends on earlier steps.
    if (rng_.Chance(30))
        QTest::keyClick(list, static_cast<char>('A' + rng_.Below(26)));
    else
        QTest::keyClick(list, rng_.Pick(kKeys));
}

void Monkey::ClickArrow() {
    const Spinner& spinner = rng_.Pick(kSpinners);
    auto* arrows = Find<UpDown>(spinner.Arrows);
    auto* box = Find<QLineEdit>(spinner.Box);
    const FieldInfo& info = Info(spinner.Box);
    const bool up = rng_.Chance(50);
    // The text is a whole number in range here, because ExpectBoxesInRange has checked it after
    // every earlier step; toInt would turn anything else into 0.
    const int before = box->text().toInt();
    // One step, held at the bounds: with a High of 3, an up click takes 2 to 3 and leaves 3 at 3.
    // The bounds come from the field table, not from the arrow control, so a control set up with
    // other limits is noticed.
    const int expected =
        up ? (before < info.High ? before + 1 : before) : (before > info.Low ? before - 1 : before);
    // Aims at the middle of the upper or lower half: at a height of 20, y is 5 for up and 15 for
    // down.
    const QPoint arrow(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, arrow);
    QCOMPARE(box->text(), QString::number(expected));
}

void Monkey::Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<QAbstractButton*> Monkey::OptionsOf(Field group) const {
    auto* first = Find<QAbstractButton>(group);
    QList<QAbstractButton*> options;
    // Looks only at direct children of the parent of the first option, so buttons nested in other
    // containers stay out. Check boxes under the same parent are checkable too, but are not
    // auto-exclusive unless set so, and drop out on that test.
    for (auto* button : first->parentWidget()->findChildren<QAbstractButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isCheckable() && button->autoExclusive()) options << button;
    }
    return options;
}

void Monkey::WithoutMessage(const std::function<void()>& action) {
    const QList<SeenBox> boxes = Answering(action);
    // front() is undefined on an empty list, so the description reads it only when a box was seen.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.front().Text));
}

void Monkey::CalculateDamage() {
    Reading reading;
    // Read before the click, so the prediction rests on the same texts the button handler will
    // find.
    Read(reading);
    const QStringList shownBefore = ResultsWindowTexts();
    // The record the window keeps, rewritten as a completed run rewrites it.
    std::optional<std::string> message;
    vantorel::RunResult run;
    // With a refusal, expected_ stays as the last completed run left it, just as the window's
    // record must.
    if (const std::optional<Refusal> refusal = vantorel::RunCalculation(reading.Inputs, run))
        message = RefusalMessage(*refusal);
    else
        run.WriteRecord(expected_);

    const QList<SeenBox> boxes = Answering([&] { Click(Find<QAbstractButton>("Command5")); });
    // Runs in both cases, but a failure in it does not stop this method; the checks below still
    // follow.
    ExpectKnownMessages(boxes);
    if (message) {
        ++RunsRefused;
        // Must come before front(): with no box this check fails and returns, so the empty list is
        // never read.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().Text, AsShown(*message));
        // A refused run changes nothing, the results window included.
        QCOMPARE(ResultsWindowTexts(), shownBefore);
        return;
    }
    ++RunsCompleted;
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.front().Text));
    ExpectResultsWindow(expected_);
}

void Monkey::MaxStat(Side side) {
    const SideControls& controls = ControlsOf(side);
    const Field level = controls.Level;
    const std::array<Field, 4>& stats = controls.Stats;
    // All old texts and the engine's answer are taken before the click, because a successful fill
    // overwrites the level and the four stats.
    QStringList before;
    for (Field box : stats) before << Find<QLineEdit>(box)->text();
    const QString levelBefore = Find<QLineEdit>(level)->text();
    const MaxStatOutcome outcome =
        vantorel::MaxStat(side, Find<QComboBox>(controls.Species)->currentText().toStdString(),
                          levelBefore.toStdString());

    const QList<SeenBox> boxes = Answering([&] { Click(Find<QAbstractButton>(controls.Button)); });
    ExpectKnownMessages(boxes);
    if (outcome.Refusal) {
        ++MaxStatsRefused;
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().Text, AsShown(RefusalMessage(*outcome.Refusal)));
        // A refusal must leave the level and all four stats as they were; a partial fill fails on
        // one of these comparisons.
        QCOMPARE(Find<QLineEdit>(level)->text(), levelBefore);
        for (std::size_t i = 0; i < stats.size(); ++i)
            QCOMPARE(Find<QLineEdit>(stats[i])->text(), before[static_cast<int>(i)]);
        return;
    }
    ++MaxStatsFilled;
    QVERIFY(boxes.isEmpty());
    // The level is compared with the engine's own LevelText, not with levelBefore, since a fill
    // may write the level back in another form.
    QCOMPARE(Find<QLineEdit>(level)->text(), FromUtf8(outcome.Fill.LevelText));
    for (std::size_t i = 0; i < stats.size(); ++i)
        QCOMPARE(Find<QLineEdit>(stats[i])->text(), FromUtf8(outcome.Fill.StatTexts[i]));
}

// Does nothing visible when no results window exists.
void Monkey::CloseResults() {
    if (auto* window = form_.findChild<QDialog*>(QStringLiteral("Damageform"))) window->close();
    // Carries out pending deleteLater calls now, so a later step cannot find a window that is only
    // waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The roll is 0 to 99, and each bound minus the one before it is that action's share in percent:
// typing gets 16 and the main calculation 70 - 55 = 15. Moving one bound changes two shares.
void Monkey::Step() {
    ++Events;
    const int roll = rng_.Below(100);
    if (roll < 16) {
        WithoutMessage([this] { TypeIntoBox(); });
    } else if (roll < 20) {
        WithoutMessage([this] { EditBox(); });
    } else if (roll < 34) {
        WithoutMessage([this] { ChooseInList(); });
    } else if (roll < 46) {
        WithoutMessage([this] { ClickArrow(); });
    } else if (roll < 52) {
        WithoutMessage([this] { Click(Find<QAbstractButton>(rng_.Pick(kChecks))); });
    } else if (roll < 55) {
        WithoutMessage([this] { Click(rng_.Pick(OptionsOf(rng_.Pick(kOptionGroups)))); });
    } else if (roll < 70) {
        // Not wrapped in WithoutMessage, because a refusal message is a valid outcome here; the
        // method and MaxStat do their own Answering.
        CalculateDamage();
    } else if (roll < 77) {
        MaxStat(Side::Attacker);
    } else if (roll < 84) {
        MaxStat(Side::Defender);
    } else if (roll < 87) {
        WithoutMessage([this] { Click(Find<QAbstractButton>(rng_.Pick(kResets))); });
    } else if (roll < 88) {
        WithoutMessage([this] { CloseResults(); });
    } else {
        // A species and a plausible level, then "Max Stat": many runs get past the checks.
        const Side side = rng_.Chance(50) ? Side::Attacker : Side::Defender;
        auto* species = Find<QComboBox>(ControlsOf(side).Species);
        species->setCurrentIndex(rng_.Below(species->count()));
        if (rng_.Chance(50))
            Find<QLineEdit>(ControlsOf(side).Level)->setText(QString::number(1 + rng_.Below(100)));
        MaxStat(side);
    }
    // Skipped after a failure, since the window may then be in any state and a second report would
    // blur the first.
    if (!QTest::currentTestFailed()) ExpectBoxesInRange();
}

// A modal box blocks the action in an event loop of its own, so the code after action() cannot
// close it. The timer set up here fires inside that loop and does the answering. Several boxes in
// a row are handled one by one and returned in the order they appeared.
QList<SeenBox> Monkey::Answering(const std::function<void()>& action) {
    QList<SeenBox> seen;
    // Turns null when the box is destroyed, so a new box that happens to get the same address is
    // not taken for the old one.
    QPointer<QMessageBox> answered;
    QTimer poll;
    // An interval of 0 fires on each pass of the event loop, so a box is answered soon after it
    // opens.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (box == answered) {  // a key did not close it: use the button
            if (ok != nullptr)
                ok->click();
            else
                box->reject();
            return;
        }
        // Marked before the reply, so a later tick that still finds this box presses its button
        // instead of listing it a second time.
        answered = box;
        seen.append({box->windowTitle(), box->text(), static_cast<int>(box->buttons().size())});
        // Return, Escape and the OK button must all be able to dismiss a message. The draw is made
        // only when a box appears, so the number of boxes affects the rest of the walk.
        switch (rng_.Below(3)) {
            case 0:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            default:
                if (ok != nullptr)
                    ok->click();
                else
                    box->reject();
        }
    });
    poll.start();
    action();
    // From here no box is answered until the next call; one that opened outside Answering would
    // wait for a user.
    poll.stop();
    return seen;
}

// Passes on an empty list; how many boxes there should be is for the caller to check.
void Monkey::ExpectKnownMessages(const QList<SeenBox>& boxes) {
    for (const SeenBox& box : boxes) {
        QVERIFY2(IsProgramMessage(box.Text), qPrintable(box.Text));
        QCOMPARE(box.Title, QStringLiteral("Vantorel"));
        QCOMPARE(box.Buttons, 1);
    }
}

void Monkey::ExpectBoxesInRange() {
    for (const Spinner& spinner : kSpinners) {
        const QString text = Find<QLineEdit>(spinner.Box)->text();
        const FieldInfo& info = Info(spinner.Box);
        bool whole = false;
        const int value = text.toInt(&whole);
        // Turning the number back into text catches what toInt forgives: "+3", " 3" and "03" all
        // read as 3 but are not the text "3" that the arrows write.
        QVERIFY2(whole && QString::number(value) == text && value >= info.Low && value <= info.High,
                 qPrintable(QStringLiteral("%1 holds \"%2\"").arg(NameOf(spinner.Box), text)));
    }
}

// Puts the title at index 0 and label i at index i + 1, 38 texts in all, or returns an empty list
// when the window is not visible.
QStringList Monkey::ResultsWindowTexts() const {
    QStringList texts;
    const auto* window = form_.findChild<QDialog*>(QStringLiteral("Damageform"));
    if (window == nullptr || !window->isVisible()) return texts;
    texts << window->windowTitle();
    for (int i = 0; i < 37; ++i) {
        const auto* label = window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        // A placeholder keeps the later labels at their index, so one missing label is reported as
        // itself and does not shift the rest.
        texts << (label != nullptr ? label->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

void Monkey::ExpectResultsWindow(const DamageResults& r) {
    const QStringList shown = ResultsWindowTexts();
    // Must stand before shown[0], which needs a non-empty list.
    QVERIFY2(!shown.isEmpty(), "a completed run shows the results window");
    // With an empty second move the title keeps both separators, as in "A's B &  vs. D" with two
    // spaces after the "&".
    QCOMPARE(shown[0], FromUtf8(r.AttackPokemon + "'s " + r.Skill + " & " + r.Skill2 + " vs. " +
                                r.DefendPokemon));
    static const std::array<Cell, 37> kCells = ResultCells();
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        const Cell& cell = kCells[i];
        const QString& text = shown[static_cast<int>(i) + 1];
        const QString where = QStringLiteral("Label1_%1").arg(i);
        if (cell.Caption != nullptr) {
            QVERIFY2(text == QString::fromLatin1(cell.Caption), qPrintable(where));
        } else if (cell.Damage == nullptr) {
            QVERIFY2(text == FromUtf8(cell.Move == 1 ? r.Skill : r.Skill2), qPrintable(where));
        } else {
            // The member pointer picks this cell's number out of the record. The enemy's HP goes
            // in too, so the text can depend on it and not on the damage alone.
            const QString number = FromUtf8(DamageCellText(r.*cell.Damage, r.EnemyHP));
            // Without a second move its labels may stay empty or show the numbers kept from
            // the last run that had one.
            const bool unused = cell.Move == 2 && r.Skill2.empty();
            QVERIFY2(text == number || (unused && text.isEmpty()),
                     qPrintable(where + ": " + text + " instead of " + number));
        }
    }
}

void Monkey::Read(Reading& reading) const {
    Form& controls = reading.Controls;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = FieldAt(i);
        // Such fields keep the value that a newly made Form gives them.
        if (!HasWindowControl(field)) continue;  // no control: the fresh window's
        switch (Info(field).Kind) {
            case FieldKind::SpeciesList:
            case FieldKind::MoveList:
            case FieldKind::ItemList:
            case FieldKind::WeatherList:
                controls.Set(field, Find<QComboBox>(field)->currentText().toStdString());
                break;
            case FieldKind::TypedBox:
            case FieldKind::StageBox:
            case FieldKind::CounterBox:
                controls.Set(field, Find<QLineEdit>(field)->text().toStdString());
                break;
            case FieldKind::CheckBox:
                controls.SetTicked(field, Find<QAbstractButton>(field)->isChecked());
                break;
            case FieldKind::OptionGroup:
                // The group's first option is the cartridges, the initial choice.
                controls.SetGame(Find<QAbstractButton>(field)->isChecked() ? GameMode::CartGame
                                                                           : GameMode::Stadium);
                break;
            case FieldKind::SetItemList:
            case FieldKind::StatusList:
                break;
        }
    }
    reading.Inputs = ToBattleInputs(controls);
}

// An unset variable and one that is not a plain decimal number, such as "12x", both give the
// fallback. A 0 is a valid number and is used as it is.
std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void RandomEventsKeepTheWindowConsistent() {
        const std::uint64_t seed = EnvironmentNumber("VANTOREL_MONKEY_SEED", kDefaultSeed);
        const auto events =
            static_cast<int>(EnvironmentNumber("VANTOREL_MONKEY_EVENTS", kDefaultEvents));
        // The offscreen platform warns about every raise() and size hint; those warnings
        // would crowd out the test's own output.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (type == QtWarningMsg && message.startsWith("This plugin does not support"))
                    return;
                previous(type, context, message);
            });
        Mainform form;
        form.Load();
        form.show();
        // The clicks and the visibility checks of the walk need a window that is really on screen,
        // so nothing starts before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Every spinner box of the field table has its arrows in the walk.
        for (Field field : FieldsOf({FieldKind::StageBox, FieldKind::CounterBox})) {
            QVERIFY2(std::any_of(kSpinners.begin(), kSpinners.end(),
                                 [&](const Spinner& spinner) { return spinner.Box == field; }),
                     qPrintable(NameOf(field)));
        }
        Monkey monkey(form, seed);
        for (Field group : kOptionGroups) QCOMPARE(monkey.OptionCount(group), 2);
        QElapsedTimer clock;
        clock.start();
        while (monkey.Events < events && clock.elapsed() < kTimeLimitMs) {
            monkey.Step();
            // The failure happened in a method of Monkey and returned only from there, so the loop
            // must ask. The seed and event number printed here let the same walk be run again
            // through VANTOREL_MONKEY_SEED.
            if (QTest::currentTestFailed()) {
                qWarning("seed %llu, event %d", static_cast<unsigned long long>(seed),
                         monkey.Events);
                return;
            }
        }
        qInfo(
            "seed %llu: %d events in %lld ms; runs %d completed, %d refused; Max Stat %d "
            "filled, %d refused",
            static_cast<unsigned long long>(seed), monkey.Events,
            static_cast<long long>(clock.elapsed()), monkey.RunsCompleted, monkey.RunsRefused,
            monkey.MaxStatsFilled, monkey.MaxStatsRefused);
        // The walk must reach the deep states too, or it checks little.
        QVERIFY(monkey.RunsCompleted >= 20);
        // About 15 of 100 events start a calculation, so the default 20000 events give some 3000
        // runs. A count of 200 gives about 30, too few to meet both minimums of 20, so a very
        // short walk fails here.
        QVERIFY(monkey.RunsRefused >= 20);
    }
};

}  // namespace vantorel::ui::test

int main(int argc, char* argv[]) {
    // Has to come before QApplication, which picks its platform when it is constructed. A platform
    // already set in the environment is kept, so the walk can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantorel::ui::test::MonkeyTest test;
    // qExec returns 0 only when no test failed, so the exit code tells the caller the result.
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
