// SPDX-License-Identifier: MIT
#pragma once
// The raw content of the main window's input controls, one member per BattleSetup field, as
// the run reads them: box texts exactly as typed, list texts as chosen ("" when nothing is
// chosen). The defaults are the fields' initial texts (checked in form_inputs.cpp); the
// comments name each field's control.

#include <optional>
#include <string_view>

#include "vantorel/game_mode.h"
#include "vantorel/rules.h"
#include "vantorel/set.h"

namespace vantorel {

struct BattleInputs {
    std::string_view AttackPokemon;        // attpokecombo
    std::string_view DefendPokemon;        // Combo7
    std::string_view Skill;                // attcomb
    std::string_view Skill2;               // Combo4
    std::string_view Level;                // Text1
    std::string_view HP;                   // Text2
    std::string_view CurrentHP;            // Text23
    std::string_view Attack;               // Text3
    std::string_view SpecialAttack;        // Text5
    std::string_view SpecialRBY;           // Text12
    std::string_view EnemyHP;              // Text30
    std::string_view Defense;              // Text25
    std::string_view SpecialDefense;       // Text24
    std::string_view EnemySpecialRBY;      // Text21
    std::string_view AttackStage = "0";    // List5
    std::string_view SpecialAttackStage = "0";   // List6
    std::string_view DefenseStage = "0";         // List7
    std::string_view SpecialDefenseStage = "0";  // List8
    std::string_view Repeat = "1";         // List1
    std::string_view Magnitude = "4";      // List2
    std::string_view Turn = "1";           // List4
    std::string_view Happiness;            // Text27
    std::string_view RageBuilds;           // Text22
    bool Burned = false;                   // Check1
    bool DittoMetalPowder = false;         // Check4
    bool Reflect = false;                  // Check5
    bool LightScreen = false;              // Check6
    bool BadgeEffect = false;              // Check7
    bool DefCurl = false;                  // Check8
    std::string_view Item = "None";        // Combo2
    std::string_view Weather = "None";     // Combo3
    GameMode Mode = GameMode::CartGame;    // Option5
    vantorel::Rules Rules = vantorel::Rules::Classic;  // the form holds it beside the fields
    std::string_view DefenderItem;  // the defender's held item, "" or "None" for none (not a field)
    std::optional<SetDVs> AttackerDVs;  // the attacker's set's, while the form remembers one
};

}  // namespace vantorel
