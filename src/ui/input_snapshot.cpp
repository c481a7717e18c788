/*
 * Collects the contents of a window's input widgets into one BattleInputs, finding each widget by
 * its object name. Two tables pair BattleInputs members with control names, and the constructor
 * walks them once: texts are copied into strings the snapshot owns and viewed from there, while
 * tick marks are stored directly as bools. The controls must exist and carry their names before a
 * snapshot is taken, and later edits in the window do not reach it.
 */
#include "ui/input_snapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <string_view>

#include "ui/qt_text.h"

namespace vantorel::ui {

namespace {

// Pairs a text member with its control; the row's position is also its slot in `texts_`. The
// table's length is kTextFields, so change both together: a surplus row does not compile, and a
// missing one leaves an entry of null pointers.
struct TextBinding {
    std::string_view BattleInputs::*Field;
    const char* Control;
};

// clang-format off
constexpr std::array<TextBinding, InputSnapshot::kTextFields> kTextBindings = {{
    {&BattleInputs::AttackPokemon,       "attpokecombo"},
    {&BattleInputs::DefendPokemon,       "Combo7"},
    {&BattleInputs::Skill,               "attcomb"},
    {&BattleInputs::Skill2,              "Combo4"},
    {&BattleInputs::Level,               "Text1"},
    {&BattleInputs::HP,                  "Text2"},
    {&BattleInputs::CurrentHP,           "Text23"},
    {&BattleInputs::Attack,              "Text3"},
    {&BattleInputs::SpecialAttack,       "Text5"},
    {&BattleInputs::SpecialRBY,          "Text12"},
    {&BattleInputs::EnemyHP,             "Text30"},
    {&BattleInputs::Defense,             "Text25"},
    {&BattleInputs::SpecialDefense,      "Text24"},
    {&BattleInputs::EnemySpecialRBY,     "Text21"},
    {&BattleInputs::AttackStage,         "List5"},
    {&BattleInputs::SpecialAttackStage,  "List6"},
    {&BattleInputs::DefenseStage,        "List7"},
    {&BattleInputs::SpecialDefenseStage, "List8"},
    {&BattleInputs::Repeat,              "List1"},
    {&BattleInputs::Magnitude,           "List2"},
    {&BattleInputs::Turn,                "List4"},
    {&BattleInputs::Happiness,           "Text27"},
    {&BattleInputs::RageBuilds,          "Text22"},
    {&BattleInputs::Item,                "Combo2"},
    {&BattleInputs::Weather,             "Combo3"},
}};

// Flags need no slot of their own, as the bool is copied straight into the inputs.
struct FlagBinding {
    bool BattleInputs::*Field;
    const char* Control;
};

constexpr std::array<FlagBinding, 6> kFlagBindings = {{
    {&BattleInputs::Burned,           "Check1"},
    {&BattleInputs::DefCurl,          "Check8"},
    {&BattleInputs::DittoMetalPowder, "Check4"},
    {&BattleInputs::Reflect,          "Check5"},
    {&BattleInputs::LightScreen,      "Check6"},
    {&BattleInputs::BadgeEffect,      "Check7"},
}};
// clang-format on

// A list with nothing chosen gives the empty text.
QString ControlText(const QWidget& window, const char* name) {
    // The search goes through all descendants, so controls inside frames are found too. It also
    // checks the type, so a list's name gives null here and falls through to the next line.
    if (const auto* box = window.findChild<const QLineEdit*>(name)) return box->text();
    if (const auto* list = window.findChild<const QComboBox*>(name)) return list->currentText();
    // A name that matches neither type stops a debug build; otherwise the field reads as empty.
    Q_ASSERT_X(false, "ControlText", name);
    return {};
}

// The common base class lets one lookup serve the check boxes and the option button alike. Where
// asserts are off, a missing button counts as not ticked.
bool IsTicked(const QWidget& window, const char* name) {
    const auto* button = window.findChild<const QAbstractButton*>(name);
    Q_ASSERT_X(button != nullptr, "IsTicked", name);
    return button != nullptr && button->isChecked();
}

}  // namespace

InputSnapshot::InputSnapshot(const QWidget& window) {
    for (std::size_t i = 0; i < kTextBindings.size(); ++i) {
        texts_[i] = ToStdString(ControlText(window, kTextBindings[i].Control));
        // The view is taken only after its string has its final text, since a later assignment
        // could move the characters. For i = 4, `texts_[4]` receives the text of "Text1" and Level
        // views it.
        inputs_.*kTextBindings[i].Field = texts_[i];
    }
    for (const FlagBinding& flag : kFlagBindings)
        inputs_.*flag.Field = IsTicked(window, flag.Control);
    // One button of the pair decides: Stadium is the result whenever "Option5_0" is not ticked,
    // even if no option is chosen.
    inputs_.Mode = IsTicked(window, "Option5_0") ? GameMode::CartGame : GameMode::Stadium;
}

}  // namespace vantorel::ui
