// SPDX-License-Identifier: MIT
#pragma once
// Every fixed text that the engine can answer as a message, so that the window, the
// command-line tool and the tests share one copy. Lines are joined by "\r\n".

#include <string_view>

namespace vantorel::messages {

// "Max Stat"
inline constexpr std::string_view kNoAttackingPokemon = "Please Select an Attacking Pokemon.";
inline constexpr std::string_view kNoDefendingPokemon = "Please Select a Defending Pokemon.";
inline constexpr std::string_view kLevelNotNumber = "Please only use numbers for your Level.";
inline constexpr std::string_view kEnemyLevelNotNumber =
    "Please only use numbers for your Enemy's Level.";
inline constexpr std::string_view kLevelOutOfRange =
    "Please keep your Level between -32768 and 32767.";
inline constexpr std::string_view kEnemyLevelOutOfRange =
    "Please keep your Enemy's Level between -32768 and 32767.";

// "Calculate Damage"
inline constexpr std::string_view kRequiredMissing =
    "One of the required variables for damage calculation is missing.\r\n"
    "Please make sure you have an Attack, Special Attack, and Special - RBY\r\n"
    "for Attacking and HP, Defense, Special Defense, and Special - RBY for Enemy Pokemon.";
inline constexpr std::string_view kEnemyHPInvalid =
    "Please input a correct HP value for\r\nDamage Percentage Calculation.";
inline constexpr std::string_view kNoSkill = "Please Select a Skill for Damage Calculation.";
inline constexpr std::string_view kFlailWithoutHP =
    "Please input the attacker's HP for Flail and Reversal.";
inline constexpr std::string_view kFrustrationWithoutHappiness =
    "Please input a Happiness other than 0 for Frustration.";
inline constexpr std::string_view kDamageTooLarge =
    "The damage for these inputs is too large to show.";
// "Please enter a number from A to B for X." is built by RangeMessage (battle_check.cpp).

// The games have one weather at a time.
inline constexpr std::string_view kSandstormWithWeather =
    "Please choose either the sandstorm or a weather: the games have one weather at a time.";

}  // namespace vantorel::messages
