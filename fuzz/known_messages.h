// SPDX-License-Identifier: MIT
#pragma once
// Every message that "Calculate Damage" and "Max Stat" may answer. The range messages are
// written out in full rather than built, so that a change in their wording shows.

#include <array>
#include <string_view>

#include "engine/form/messages.h"

namespace vantorel::fuzz {

// Decides whether a message is one of the fixed texts an answer may carry, by comparing it with
// two lists and one pattern. The lists hold whole sentences and match only on exact equality. One
// range message has an upper bound that varies, so it can't be listed and is taken apart instead.
// The JSON line harness accepts a message when either the calculation test or the max stat test
// says yes.
inline constexpr std::array<std::string_view, 29> kCalculationMessages = {
    messages::kRequiredMissing,
    messages::kEnemyHPInvalid,
    messages::kNoAttackingPokemon,
    messages::kNoDefendingPokemon,
    messages::kNoSkill,
    messages::kFlailWithoutHP,
    messages::kFrustrationWithoutHappiness,
    messages::kDamageTooLarge,
    "Please enter a number from -16384 to 16383 for the attacker's Level.",
    "Please enter a number from -32768 to 32767 for the attacker's HP.",
    "Please enter a number from -32768 to 32767 for the attacker's Current HP.",
    "Please enter a number from -32768 to 32767 for the attacker's Attack.",
    "Please enter a number from -32768 to 32767 for the attacker's Special Attack.",
    "Please enter a number from -32768 to 32767 for the attacker's Special - RBY.",
    "Please enter a number from -32768 to 32767 for the defender's HP.",
    "Please enter a number from -32768 to 32767 for the defender's Defense.",
    "Please enter a number from -32768 to 32767 for the defender's Special Defense.",
    "Please enter a number from -32768 to 32767 for the defender's Special - RBY.",
    "Please enter a number from -6 to 6 for the attacker's Attack Modifier.",
    "Please enter a number from -6 to 6 for the attacker's Special Attack Modifier.",
    "Please enter a number from -6 to 6 for the defender's Defense Modifier.",
    "Please enter a number from -6 to 6 for the defender's Special Defense Modifier.",
    "Please enter a number from 1 to 5 for the Rollout/Fury Cutter Turns.",
    "Please enter a number from 4 to 10 for the Magnitude Strength.",
    "Please enter a number from 1 to 3 for the Triple Kick Hit Turn.",
    "Please enter a number from -32768 to 32767 for Happiness.",
    "Please enter a number from -32769 to 32766 for # of Rage builds.",
    "Please enter a number from 0 to 255 for Happiness.",  // the cartridge's byte
    messages::kSandstormWithWeather,
};

// The count must equal the number of entries, here and above: with too few, the remaining elements
// would be empty views and IsOneOf would accept an empty message.
inline constexpr std::array<std::string_view, 6> kMaxStatMessages = {
    messages::kNoAttackingPokemon,  messages::kNoDefendingPokemon, messages::kLevelNotNumber,
    messages::kEnemyLevelNotNumber, messages::kLevelOutOfRange,    messages::kEnemyLevelOutOfRange,
};

template <std::size_t N>
bool IsOneOf(std::string_view message, const std::array<std::string_view, N>& known) {
    for (std::string_view k : known) {
        if (message == k) return true;
    }
    return false;
}

// "Please enter a number from 1 to N for the defender's HP before the first use.", N the
// defender's HP (1 ... 32767).
inline bool IsHPNowMessage(std::string_view message) {
    // Only the shape and range of N are tested; the defender's HP of the request isn't known here,
    // so N isn't compared with it.
    constexpr std::string_view kHead = "Please enter a number from 1 to ";
    constexpr std::string_view kTail = " for the defender's HP before the first use.";
    if (!message.starts_with(kHead) || !message.ends_with(kTail)) return false;
    const std::string_view number =
        message.substr(kHead.size(), message.size() - kHead.size() - kTail.size());
    // Refusing a leading zero rules out both 0 and forms such as 007, which keeps N at 1 or more.
    // Five digits at most keep the sum below within 99999, so it can't overflow a long.
    if (number.empty() || number.size() > 5 || number.front() == '0') return false;
    long value = 0;
    for (const char c : number) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // 32768 passes the length and digit tests and is refused only here.
    return value <= 32767;
}

inline bool IsCalculationMessage(std::string_view message) {
    return IsOneOf(message, kCalculationMessages) || IsHPNowMessage(message);
}

// Two of these texts are in the calculation list too, so a yes doesn't tell which operation
// answered.
inline bool IsMaxStatMessage(std::string_view message) {
    return IsOneOf(message, kMaxStatMessages);
}

}  // namespace vantorel::fuzz
