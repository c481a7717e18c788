/*
 * Keeps the request's input keys in one constant table and turns a key's name into its enumerator.
 * The name list and the index are derived from that table at compile time, so a key is spelled in
 * one place. A lookup yields a position, which is cast straight to InputKey; table and enumeration
 * must therefore run in the same order.
 */
#include "cli/input_keys.h"

#include "data/name_index.h"

namespace vantorel::cli {
namespace {

using enum ValueKind;

// A row's position is its enumerator's value, so a new key goes to the same place in both. Only
// Stage and Counter rows use the two numbers, as in -6 to 6 starting from "0"; the others carry 0,
// 0.
constexpr std::array<InputKeyInfo, kInputKeyCount> kKeys = {{
    {"AttackPokemon", Species, 0, 0, ""},
    {"DefendPokemon", Species, 0, 0, ""},
    {"Skill", Move, 0, 0, ""},
    {"Skill2", Move, 0, 0, ""},
    {"Level", Box, 0, 0, ""},
    {"HP", Box, 0, 0, ""},
    {"CurrentHP", Box, 0, 0, ""},
    {"Attack", Box, 0, 0, ""},
    {"SpecialAttack", Box, 0, 0, ""},
    {"SpecialRBY", Box, 0, 0, ""},
    {"EnemyHP", Box, 0, 0, ""},
    {"Defense", Box, 0, 0, ""},
    {"SpecialDefense", Box, 0, 0, ""},
    {"EnemySpecialRBY", Box, 0, 0, ""},
    {"AttackStage", Stage, -6, 6, "0"},
    {"SpecialAttackStage", Stage, -6, 6, "0"},
    {"DefenseStage", Stage, -6, 6, "0"},
    {"SpecialDefenseStage", Stage, -6, 6, "0"},
    {"Repeat", Counter, 1, 5, "1"},
    {"Magnitude", Counter, 4, 10, "4"},
    {"Turn", Counter, 1, 3, "1"},
    {"Happiness", Box, 0, 0, ""},
    {"RageBuilds", Box, 0, 0, ""},
    {"Burned", Flag, 0, 0, ""},
    {"DittoMetalPowder", Flag, 0, 0, ""},
    {"Reflect", Flag, 0, 0, ""},
    {"LightScreen", Flag, 0, 0, ""},
    {"BadgeEffect", Flag, 0, 0, ""},
    {"DefCurl", Flag, 0, 0, ""},
    {"Item", ValueKind::Item, 0, 0, "None"},
    {"Weather", ValueKind::Weather, 0, 0, "None"},
    {"GameMode", Mode, 0, 0, "CartGame"},
    {"EnemyLevel", Box, 0, 0, ""},
    {"FillMaxStats", MaxStats, 0, 0, ""},
}};

constexpr std::array<std::string_view, kInputKeyCount> KeyNames() {
    std::array<std::string_view, kInputKeyCount> names{};
    for (std::size_t i = 0; i < kInputKeyCount; ++i) names[i] = kKeys[i].Name;
    return names;
}

constexpr std::array<std::string_view, kInputKeyCount> kKeyNames = KeyNames();
constexpr NameIndex kKeyIndex(kKeyNames);
static_assert(kKeyIndex.FindsEachAtItsPosition(kKeyNames), "a key occurs twice");
// With the size fixed, a forgotten row would leave the last one empty and fail here. Only the last
// row is compared, so the order of those before it is kept by hand.
static_assert(kKeys.back().Name == "FillMaxStats" &&
                  static_cast<std::size_t>(InputKey::FillMaxStats) == kInputKeyCount - 1,
              "the key table follows the enumeration");

}  // namespace

const std::array<InputKeyInfo, kInputKeyCount>& InputKeys() {
    return kKeys;
}

const std::array<std::string_view, kInputKeyCount>& InputKeyNames() {
    return kKeyNames;
}

// An unknown name gives an empty optional. "Skill" is found at position 2, which becomes the
// enumerator of value 2.
std::optional<InputKey> FindInputKey(std::string_view name) {
    const auto position = kKeyIndex.Find(name);
    if (!position) return std::nullopt;
    return static_cast<InputKey>(*position);
}

}  // namespace vantorel::cli
