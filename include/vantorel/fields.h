// SPDX-License-Identifier: MIT
#pragma once
// The main window's inputs, described once: every front end (the window, vantorel-calc, the
// fuzzers, the form model) reads its keys, controls, captions, ranges and help from this table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

// In the order of the JSON keys: the main window's controls (the defender's level box, read
// only by "Max Stat" and the texts, last of them), then the inputs that no control of the main
// window holds (a dialog or a set gives them). Adding an input: an entry here and in the
// table below, a member of the typed battle (battle.h) and its use in the run.
enum class Field : std::uint8_t {
    AttackPokemon,
    DefendPokemon,
    Skill,
    Skill2,
    Level,
    HP,
    CurrentHP,
    Attack,
    SpecialAttack,
    SpecialRBY,
    EnemyHP,
    Defense,
    SpecialDefense,
    EnemySpecialRBY,
    AttackStage,
    SpecialAttackStage,
    DefenseStage,
    SpecialDefenseStage,
    Repeat,
    Magnitude,
    Turn,
    Happiness,
    RageBuilds,
    Burned,
    DittoMetalPowder,
    Reflect,
    LightScreen,
    BadgeEffect,
    DefCurl,
    Item,
    Weather,
    GameMode,
    EnemyLevel,
    DefenderItem,
    // Between uses: the knock-out chances alone read them.
    DefenderStatus,
    LeechSeed,
    Sandstorm,
    Spikes,
    DefenderFirst,
    DefenderHPNow,
};

inline constexpr std::size_t kFieldCount = 40;

enum class FieldKind : std::uint8_t {
    SpeciesList,  // a roster name, or "" for nothing chosen
    MoveList,     // a move-list name, or ""
    ItemList,     // a held-item list entry
    WeatherList,  // a weather list entry
    TypedBox,     // free text as typed
    StageBox,     // a spinner's box, "-6" ... "6", read as a stat stage
    CounterBox,   // a spinner's box with its own bounds, read as a whole number
    CheckBox,     // ticked or not (Form::Ticked)
    OptionGroup,  // the game choice (Form::Game), named "CartGame" or "Stadium"
    SetItemList,  // "None" or an item a set may name (SetItemNames); a set may give another
    StatusList,   // the defender's status between uses: "None", "Poison", "Toxic" or "Burn"
};

enum class Side { Attacker, Defender };

// Where a control sits: which frame's caption comes before its own.
enum class FieldGroup : std::uint8_t { Attacker, Defender, Conditions };

struct FieldInfo {
    std::string_view Key;         // the JSON key
    std::string_view ObjectName;  // the window's control (the first option of a group); ""
                                  // for an input no control of the main window holds
    std::string_view Caption;     // the label the control sits under, or its own caption
    FieldKind Kind;
    FieldGroup Group;
    // Spinner boxes: the spinner's bounds. Typed boxes read as whole numbers: what the text
    // must round into. Otherwise unused.
    std::int32_t Low = 0;
    std::int32_t High = 0;
    std::string_view InitialText;  // what the freshly opened window shows
    std::string_view Option;       // vantorel-calc's option, with its leading "--"
    std::string_view Help;         // the option's help; empty: built from caption and range
    bool TheInMessages = false;    // a range message says "the <caption>"
};

namespace detail {

using enum FieldKind;
using enum FieldGroup;

inline constexpr std::int32_t kMin16 = -32768;
inline constexpr std::int32_t kMax16 = 32767;

// clang-format off
inline constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {"AttackPokemon", "attpokecombo", "Species", SpeciesList, Attacker, 0, 0, "",
     "--attacker", "Attacking species"},
    {"DefendPokemon", "Combo7", "Species", SpeciesList, Defender, 0, 0, "",
     "--defender", "Defending species"},
    {"Skill", "attcomb", "Attacks Being Used, first", MoveList, Conditions, 0, 0, "",
     "--move", "First move"},
    {"Skill2", "Combo4", "Attacks Being Used, second", MoveList, Conditions, 0, 0, "",
     "--move2", "Second move (optional)"},
    {"Level", "Text1", "Level", TypedBox, Attacker, -16384, 16383, "", "--level", "Level"},
    {"HP", "Text2", "HP", TypedBox, Attacker, kMin16, kMax16, "", "--hp", "HP"},
    {"CurrentHP", "Text23", "Current HP", TypedBox, Attacker, kMin16, kMax16, "",
     "--current-hp", "Current HP (Flail, Reversal)"},
    {"Attack", "Text3", "Attack", TypedBox, Attacker, kMin16, kMax16, "", "--attack", "Attack"},
    {"SpecialAttack", "Text5", "Special Attack", TypedBox, Attacker, kMin16, kMax16, "",
     "--special-attack", "Special Attack"},
    {"SpecialRBY", "Text12", "Special - RBY", TypedBox, Attacker, kMin16, kMax16, "",
     "--special", "Special - RBY"},
    {"EnemyHP", "Text30", "HP", TypedBox, Defender, kMin16, kMax16, "", "--enemy-hp", "HP"},
    {"Defense", "Text25", "Defense", TypedBox, Defender, kMin16, kMax16, "", "--defense",
     "Defense"},
    {"SpecialDefense", "Text24", "Special Defense", TypedBox, Defender, kMin16, kMax16, "",
     "--special-defense", "Special Defense"},
    {"EnemySpecialRBY", "Text21", "Special - RBY", TypedBox, Defender, kMin16, kMax16, "",
     "--enemy-special", "Special - RBY"},
    {"AttackStage", "List5", "Attack Modifier", StageBox, Attacker, -6, 6, "0",
     "--attack-stage", ""},
    {"SpecialAttackStage", "List6", "Special Attack Modifier", StageBox, Attacker, -6, 6, "0",
     "--special-attack-stage", ""},
    {"DefenseStage", "List7", "Defense Modifier", StageBox, Defender, -6, 6, "0",
     "--defense-stage", ""},
    {"SpecialDefenseStage", "List8", "Special Defense Modifier", StageBox, Defender, -6, 6, "0",
     "--special-defense-stage", ""},
    {"Repeat", "List1", "Rollout/Fury Cutter Turns", CounterBox, Conditions, 1, 5, "1",
     "--repeat", "", true},
    {"Magnitude", "List2", "Magnitude Strength", CounterBox, Conditions, 4, 10, "4",
     "--magnitude", "", true},
    {"Turn", "List4", "Triple Kick Hit Turn", CounterBox, Conditions, 1, 3, "1", "--turn", "",
     true},
    {"Happiness", "Text27", "Happiness", TypedBox, Conditions, kMin16, kMax16, "",
     "--happiness", "Happiness (Return, Frustration)"},
    // 1 + RageBuilds must round into 16 bits.
    {"RageBuilds", "Text22", "# of Rage builds", TypedBox, Conditions, kMin16 - 1, kMax16 - 1,
     "", "--rage-builds", "# of Rage builds"},
    {"Burned", "Check1", "Attacker Burned", CheckBox, Conditions, 0, 0, "false", "--burned",
     "Attacker Burned"},
    {"DittoMetalPowder", "Check4", "Ditto + Metal Powder", CheckBox, Conditions, 0, 0, "false",
     "--metal-powder", "Ditto + Metal Powder"},
    {"Reflect", "Check5", "Reflect", CheckBox, Conditions, 0, 0, "false", "--reflect", "Reflect"},
    {"LightScreen", "Check6", "Light Screen", CheckBox, Conditions, 0, 0, "false", "--light-screen",
     "Light Screen"},
    {"BadgeEffect", "Check7", "Badge Effect", CheckBox, Conditions, 0, 0, "false", "--badge",
     "Badge Effect"},
    {"DefCurl", "Check8", "Defense Curl + Rollout", CheckBox, Conditions, 0, 0, "false",
     "--defense-curl", "Defense Curl + Rollout"},
    {"Item", "Combo2", "Item Attached (Attacker)", ItemList, Conditions, 0, 0, "None", "--item",
     "Item Attached (Attacker) (default None)"},
    {"Weather", "Combo3", "Weather", WeatherList, Conditions, 0, 0, "None", "--weather",
     "Weather: None, Sunny Day or Rain Dance (default None)"},
    {"GameMode", "Option5_0", "RGBYGSC Cart Game", OptionGroup, Conditions, 0, 0, "CartGame",
     "--stadium", "Stadium 1 or 2 instead of the RGBYGSC Cart Game"},
    {"EnemyLevel", "Text28", "Level", TypedBox, Defender, kMin16, kMax16, "", "--enemy-level",
     "Level (read only by --max-stats)"},
    // Only the generation-2 knock-out chances read it (Leftovers).
    {"DefenderItem", "", "Item Attached (Defender)", SetItemList, Conditions, 0, 0, "None",
     "--defender-item",
     "The defender's held item: None, or an item's name as sets give it; only Leftovers and "
     "Bright Powder change anything (the generation-2 knock-out chances)"},
    {"DefenderStatus", "", "Status between uses", StatusList, Defender, 0, 0, "None",
     "--defender-status", "The defender's status between uses: None, Poison, Toxic or Burn "
     "(default None)"},
    {"LeechSeed", "", "Leech Seed", CheckBox, Defender, 0, 0, "false", "--leech-seed",
     "The defender is seeded (Leech Seed between uses)"},
    {"Sandstorm", "", "Sandstorm", CheckBox, Conditions, 0, 0, "false", "--sandstorm",
     "A sandstorm between uses (GSC; not with Rain Dance or Sunny Day)"},
    {"Spikes", "", "Spikes", CheckBox, Defender, 0, 0, "false", "--spikes",
     "Spikes on the way in before the first use (GSC)"},
    {"DefenderFirst", "", "Moves first", CheckBox, Defender, 0, 0, "false",
     "--defender-first", "The defender moves first each turn"},
    // Checked against the defender's HP box: 1 ... EnemyHP.
    {"DefenderHPNow", "", "HP before the first use", TypedBox, Defender, 1, kMax16, "",
     "--defender-hp-now", "The defender's HP before the first use (default: its HP box)"},
}};
// clang-format on

}  // namespace detail

constexpr const FieldInfo& Info(Field field) {
    return detail::kFields[static_cast<std::size_t>(field)];
}

constexpr std::span<const FieldInfo, kFieldCount> AllFields() {
    return detail::kFields;
}

constexpr Field FieldAt(std::size_t index) {
    return static_cast<Field>(index);
}

constexpr std::size_t IndexOf(Field field) {
    return static_cast<std::size_t>(field);
}

// A box or list whose content is a text (typed, or a name picked); the check boxes hold a tick
// and the game choice a GameMode instead.
constexpr bool HoldsText(Field field) {
    const FieldKind kind = Info(field).Kind;
    return kind != FieldKind::CheckBox && kind != FieldKind::OptionGroup;
}

// Every field but the defender's level box, which only "Max Stat" reads.
constexpr bool ReadByCalculation(Field field) {
    return field != Field::EnemyLevel;
}

// The fields the main window shows, each in its own control.
constexpr bool HasWindowControl(Field field) {
    return !Info(field).ObjectName.empty();
}

// Each side's fields, described once: "Max Stat" writes its level box (when empty) and its four
// stats; the side's "Reset" empties the same five; a set fills them; vantorel-calc refuses a
// stat box given beside the "Max Stat" that writes it and prints what it wrote.
struct SideFields {
    Side Which;
    std::string_view Name;  // "attacker", "defender", as messages and vantorel-calc name it
    Field Species;
    Field Level;
    // HP, Attack or Defense, Special Attack or Special Defense, Special - RBY: the order of
    // the four stats everywhere (MaxStatFill, a set's stats).
    std::array<Field, 4> Stats;
    std::array<Field, 2> Stages;         // the side's stage boxes, physical then special
    std::optional<Field> CurrentHP;      // the attacker's only; neither written nor reset
};

inline constexpr std::array<SideFields, 2> kSideFields = {{
    {Side::Attacker,
     "attacker",
     Field::AttackPokemon,
     Field::Level,
     {Field::HP, Field::Attack, Field::SpecialAttack, Field::SpecialRBY},
     {Field::AttackStage, Field::SpecialAttackStage},
     Field::CurrentHP},
    {Side::Defender,
     "defender",
     Field::DefendPokemon,
     Field::EnemyLevel,
     {Field::EnemyHP, Field::Defense, Field::SpecialDefense, Field::EnemySpecialRBY},
     {Field::DefenseStage, Field::SpecialDefenseStage},
     std::nullopt},
}};

constexpr const SideFields& FieldsOf(Side side) {
    return kSideFields[side == Side::Attacker ? 0 : 1];
}

// The five boxes "Max Stat" of the side writes: its level box, then its four stats.
constexpr std::array<Field, 5> MaxStatFields(Side side) {
    const SideFields& fields = FieldsOf(side);
    return {fields.Level, fields.Stats[0], fields.Stats[1], fields.Stats[2], fields.Stats[3]};
}

// The texts one "Max Stat" writes into those boxes.
struct MaxStatFill {
    std::string LevelText;                 // the level box's text to write back ("100" if empty)
    std::array<std::string, 4> StatTexts;  // HP, Attack/Defense, Sp. Attack/Sp. Defense, Special
};

// Exact, case-sensitive match of a key.
std::optional<Field> FindField(std::string_view key);

// The captions that name a control for assistive technology, e.g. "Attacking Pokemon, Level";
// unique per field.
std::string AccessibleName(Field field);

// How a range message names the field: "the attacker's Level", "the Magnitude Strength".
std::string MessageName(Field field);

// vantorel-calc's help for the field's option, e.g. "Attack Modifier, -6 to 6 (default 0)".
std::string HelpText(Field field);

// The group's frame caption ("Attacking Pokemon", "Defending Pokemon"); empty for the battle
// conditions, which sit in no frame.
constexpr std::string_view GroupCaption(FieldGroup group) {
    switch (group) {
        case FieldGroup::Attacker:
            return "Attacking Pokemon";
        case FieldGroup::Defender:
            return "Defending Pokemon";
        case FieldGroup::Conditions:
            break;
    }
    return {};
}

constexpr std::string_view CaptionOf(Field field) {
    return Info(field).Caption;
}

}  // namespace vantorel
