// SPDX-License-Identifier: MIT
#pragma once
// Why an operation of the form stopped, as a value: the reason, the field it concerns and, for
// a range, the bounds. RefusalMessage gives the message box's exact text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/fields.h"

namespace vantorel {

enum class RefusalReason : std::uint8_t {
    RequiredMissing,  // a stat the run needs is empty
    EnemyHPInvalid,   // the defender's HP is or rounds to 0
    NoAttackingPokemon,
    NoDefendingPokemon,
    NoSkill,
    OutOfRange,  // Field's text does not round into [Low, High]
    FlailWithoutHP,
    FrustrationWithoutHappiness,
    DamageTooLarge,
    LevelNotNumber,   // "Max Stat": Field is Level or EnemyLevel
    LevelOutOfRange,  // "Max Stat": Field is Level or EnemyLevel
    SandstormWithWeather,  // a sandstorm beside "Rain Dance" or "Sunny Day"
};

struct Refusal {
    RefusalReason Reason;
    std::optional<vantorel::Field> Field;
    std::int32_t Low = 0;
    std::int32_t High = 0;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The message as the window shows it; lines are joined by "\r\n".
std::string RefusalMessage(const Refusal& refusal);

// A message's lines (split at its "\r\n"), for a front end to join with its own line breaks.
std::vector<std::string> MessageLines(std::string_view message);

// The lines joined by `lineBreak`.
std::string JoinedLines(std::string_view message, std::string_view lineBreak);

}  // namespace vantorel
