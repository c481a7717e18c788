// SPDX-License-Identifier: MIT
#include "vantorel/fields.h"

#include "data/name_index.h"

namespace vantorel {
namespace {

// Keeps the order of the field table, so a position found in the index is also the field's own
// position.
constexpr std::array<std::string_view, kFieldCount> KeyNames() {
    std::array<std::string_view, kFieldCount> names{};
    for (std::size_t i = 0; i < kFieldCount; ++i) names[i] = AllFields()[i].Key;
    return names;
}

constexpr std::array<std::string_view, kFieldCount> kKeyNames = KeyNames();
constexpr NameIndex kKeyIndex(kKeyNames);
static_assert(kKeyIndex.FindsEachAtItsPosition(kKeyNames), "a key occurs twice");
// Tests the last field, where a table shifted against the enumeration shows.
static_assert(Info(Field::DefenderHPNow).Key == "DefenderHPNow" &&
                  IndexOf(Field::DefenderHPNow) == kFieldCount - 1,
              "the field table follows the enumeration");

// Remembers whether the previous field had a control: yes, yes, no passes, while yes, no, yes
// fails at the third field.
constexpr bool ControlsComeFirst() {
    bool control = true;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (HasWindowControl(FieldAt(i)) && !control) return false;
        control = HasWindowControl(FieldAt(i));
    }
    return true;
}
static_assert(ControlsComeFirst(), "the fields without a control of the window come last");

}  // namespace

// The key must be in the table; any other answers nullopt.
std::optional<Field> FindField(std::string_view key) {
    const auto position = kKeyIndex.Find(key);
    if (!position) return std::nullopt;
    return FieldAt(*position);
}

// The group's caption leads, set off by a comma; a group without one leaves the field's caption
// alone.
std::string AccessibleName(Field field) {
    const FieldInfo& info = Info(field);
    const std::string_view frame = GroupCaption(info.Group);
    std::string name;
    if (!frame.empty()) name.append(frame).append(", ");
    name.append(info.Caption);
    return name;
}

// Written for the middle of a sentence. A condition gets its article only where the table asks for
// it, otherwise the bare caption.
std::string MessageName(Field field) {
    const FieldInfo& info = Info(field);
    std::string name;
    switch (info.Group) {
        case FieldGroup::Attacker:
            name = "the attacker's ";
            break;
        case FieldGroup::Defender:
            name = "the defender's ";
            break;
        case FieldGroup::Conditions:
            if (info.TheInMessages) name = "the ";
            break;
    }
    name.append(info.Caption);
    return name;
}

// A help text in the table wins. The fallback is built from the field's own range and initial
// text, so it follows when those change.
std::string HelpText(Field field) {
    const FieldInfo& info = Info(field);
    if (!info.Help.empty()) return std::string(info.Help);
    return std::string(info.Caption) + ", " + std::to_string(info.Low) + " to " +
           std::to_string(info.High) + " (default " + std::string(info.InitialText) + ")";
}

}  // namespace vantorel
