// SPDX-License-Identifier: MIT
#include "vantorel/setup/input_keys.h"

#include "setup/key_index.h"

namespace vantorel::cli {
namespace {

// Builds the table of request keys at compile time: the form fields in the order of AllFields,
// then the keys that belong to no field. KindOf reduces a field's control to the kind of value it
// takes, and MakeKeys uses it to decide what else to keep of the field. kKeys is the base for the
// rest: KeyNames reorders its names for listing, and kInputKeyIndex is built over it for lookup by
// name.
constexpr ValueKind KindOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::SpeciesList:
            return ValueKind::Species;
        case FieldKind::MoveList:
            return ValueKind::Move;
        case FieldKind::ItemList:
            return ValueKind::Item;
        case FieldKind::WeatherList:
            return ValueKind::Weather;
        case FieldKind::TypedBox:
            return ValueKind::Box;
        case FieldKind::StageBox:
            return ValueKind::Stage;
        case FieldKind::CounterBox:
            return ValueKind::Counter;
        case FieldKind::CheckBox:
            return ValueKind::Flag;
        case FieldKind::SetItemList:
            return ValueKind::DefenderItem;
        case FieldKind::StatusList:
            return ValueKind::Status;
        // Shares the Mode result below the switch. Without a default label, a compiler can warn
        // when a new FieldKind is not handled here.
        case FieldKind::OptionGroup:
            break;
    }
    return ValueKind::Mode;
}

constexpr std::array<InputKeyInfo, kInputKeyCount> MakeKeys() {
    std::array<InputKeyInfo, kInputKeyCount> keys{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldInfo& field = AllFields()[i];
        const ValueKind kind = KindOf(field.Kind);
        // Only these two kinds keep the field's range. For the others 0 and 0 mean that no range
        // is recorded, not a limit of zero. Low and High must fit in -128 to 127 to survive the
        // casts.
        const bool spinner = kind == ValueKind::Stage || kind == ValueKind::Counter;
        keys[i] = {field.Key, kind, static_cast<std::int8_t>(spinner ? field.Low : 0),
                   static_cast<std::int8_t>(spinner ? field.High : 0),
                   kind == ValueKind::Flag || kind == ValueKind::DefenderItem
                       ? std::string_view()
                       : field.InitialText,
                   field.Option};
    }
    // A key added here needs the next free offset and a kInputKeyCount that covers it; an index
    // past the array stops the build, as kKeys is constexpr.
    keys[kFieldCount] = {"FillMaxStats", ValueKind::MaxStats, 0, 0, "", "--max-stats"};
    keys[kFieldCount + 1] = {"Details", ValueKind::Flag, 0, 0, "", "--details"};
    keys[kFieldCount + 2] = {"Rules", ValueKind::Rules, 0, 0, "", "--rules"};
    keys[kFieldCount + 3] = {"Against", ValueKind::Against, 0, 0, "", "--against"};
    keys[kFieldCount + 4] = {"AttackerSet", ValueKind::Set, 0, 0, "", "--attacker-set"};
    keys[kFieldCount + 5] = {"DefenderSet", ValueKind::Set, 0, 0, "", "--defender-set"};
    keys[kFieldCount + 6] = {"Attackers", ValueKind::Attackers, 0, 0, "", "--attackers"};
    keys[kFieldCount + 7] = {"AttackersTeam", ValueKind::Team, 0, 0, "", "--attackers-team"};
    keys[kFieldCount + 8] = {"Matchup", ValueKind::TwoTeams, 0, 0, "", "--matchup"};
    keys[kFieldCount + 9] = {"BestOnly", ValueKind::Flag, 0, 0, "", "--best-only"};
    return keys;
}

constexpr std::array<InputKeyInfo, kInputKeyCount> kKeys = MakeKeys();

// The first and last loops test opposite conditions, so each field is placed exactly once, with
// the keys that have no field between the two groups. A position in this list is therefore not a
// position in kKeys.
constexpr std::array<std::string_view, kInputKeyCount> KeyNames() {
    std::array<std::string_view, kInputKeyCount> names{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (HasWindowControl(FieldAt(i))) names[n++] = kKeys[i].Name;
    for (std::size_t i = kFieldCount; i < kInputKeyCount; ++i) names[n++] = kKeys[i].Name;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (!HasWindowControl(FieldAt(i))) names[n++] = kKeys[i].Name;
    return names;
}

constexpr std::array<std::string_view, kInputKeyCount> kKeyNames = KeyNames();


}  // namespace

constexpr KeyIndex kInputKeyIndex(kKeys);
// Adding or renaming a key can fail here even when the table itself is right.
static_assert(kInputKeyIndex.SeparatesEveryKey(), "no multiplier separates the keys");

const std::array<InputKeyInfo, kInputKeyCount>& InputKeys() {
    return kKeys;
}

const std::array<std::string_view, kInputKeyCount>& InputKeyNames() {
    return kKeyNames;
}

std::optional<InputKey> FindInputKey(std::string_view name) {
    return kInputKeyIndex.Find(name);
}

}  // namespace vantorel::cli
