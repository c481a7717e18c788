// SPDX-License-Identifier: MIT
#pragma once
// The form as the run reads it: each field's text exactly as typed or chosen ("" when nothing
// is chosen) or its tick, by the field table's order, with the game choice and the rules. The
// defaults are the fields' initial texts: the freshly opened window.

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "vantorel/fields.h"
#include "vantorel/game_mode.h"
#include "vantorel/rules.h"

namespace vantorel {

struct BattleInputs {
    constexpr BattleInputs() {
        for (std::size_t i = 0; i < kFieldCount; ++i)
            if (HoldsText(FieldAt(i))) Texts[i] = AllFields()[i].InitialText;
    }

    // The boxes and lists (HoldsText); "" for the check boxes and the game choice.
    constexpr std::string_view& operator[](Field field) { return Texts[IndexOf(field)]; }
    constexpr std::string_view operator[](Field field) const { return Texts[IndexOf(field)]; }
    // The check boxes.
    bool Ticked(Field field) const { return Ticks.test(IndexOf(field)); }
    void SetTicked(Field field, bool ticked) { Ticks.set(IndexOf(field), ticked); }

    std::array<std::string_view, kFieldCount> Texts{};
    std::bitset<kFieldCount> Ticks;
    // The species and moves whose position in their list the form already knows (their text
    // is that entry's name), and the positions; the others are looked up by their texts.
    std::bitset<kFieldCount> Listed;
    std::array<std::uint8_t, kFieldCount> ListedIndex{};
    GameMode Mode = GameMode::CartGame;                // Option5
    vantorel::Rules Rules = vantorel::Rules::Classic;  // the form holds it beside the fields
};

}  // namespace vantorel
