// SPDX-License-Identifier: MIT
#pragma once
// Which arithmetic a calculation follows: the classic steps (the default) or the cartridge's,
// where the two give different numbers. Not one of the window's fields: the form holds it
// beside them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantorel {

// Classic: the stage ratios, rounded halvings and quarters, the critical hit that doubles the
// base damage, the item boost on the power. Cartridge: the cartridge's stage table, floors
// throughout, the defending value halved (and boosted by Metal Powder) after the division by
// 4, its own critical hits in each generation, the item boost on the base damage, and "Max
// Stat" from DV 15 and stat experience 65535.
enum class Rules : std::uint8_t { Classic, Cartridge };

inline constexpr std::array<Rules, 2> kAllRules = {Rules::Classic, Rules::Cartridge};

// "Classic", "Cartridge": the names that vantorel-calc and the page read and write.
constexpr std::string_view RulesName(Rules rules) {
    return rules == Rules::Cartridge ? "Cartridge" : "Classic";
}

// The rules of an exact name; nullopt for any other text.
constexpr std::optional<Rules> FindRules(std::string_view name) {
    for (const Rules rules : kAllRules)
        if (RulesName(rules) == name) return rules;
    return std::nullopt;
}

// What the texts that the cartridge's rules made append: " (cartridge rules)", or nothing.
constexpr std::string_view RulesSuffix(Rules rules) {
    return rules == Rules::Cartridge ? " (cartridge rules)" : "";
}

}  // namespace vantorel
