// SPDX-License-Identifier: MIT
#include "vantorel/refusal.h"

#include "engine/run/battle_check.h"
#include "engine/form/messages.h"

namespace vantorel {

// Turns a refusal into the text to show, and cuts or rejoins such a text at its "\r\n" breaks. The
// reason picks the message; the field and the bounds only refine it. JoinedLines builds on
// MessageLines and relies on getting at least one line from it.
std::string RefusalMessage(const Refusal& refusal) {
    // The two level reasons serve both sides, and only the field tells them apart. Any other field
    // gets the wording without "Enemy".
    const bool defenderLevel = refusal.Field == Field::EnemyLevel;
    switch (refusal.Reason) {
        case RefusalReason::RequiredMissing:
            return std::string(messages::kRequiredMissing);
        case RefusalReason::EnemyHPInvalid:
            return std::string(messages::kEnemyHPInvalid);
        case RefusalReason::NoAttackingPokemon:
            return std::string(messages::kNoAttackingPokemon);
        case RefusalReason::NoDefendingPokemon:
            return std::string(messages::kNoDefendingPokemon);
        case RefusalReason::NoSkill:
            return std::string(messages::kNoSkill);
        case RefusalReason::OutOfRange:
            // A refusal without a field passes an empty name, since an empty optional must not be
            // dereferenced.
            return RangeMessage(refusal.Low, refusal.High,
                                refusal.Field ? MessageName(*refusal.Field) : std::string());
        case RefusalReason::FlailWithoutHP:
            return std::string(messages::kFlailWithoutHP);
        case RefusalReason::FrustrationWithoutHappiness:
            return std::string(messages::kFrustrationWithoutHappiness);
        case RefusalReason::DamageTooLarge:
            return std::string(messages::kDamageTooLarge);
        case RefusalReason::LevelNotNumber:
            return std::string(defenderLevel ? messages::kEnemyLevelNotNumber
                                             : messages::kLevelNotNumber);
        case RefusalReason::LevelOutOfRange:
            return std::string(defenderLevel ? messages::kEnemyLevelOutOfRange
                                             : messages::kLevelOutOfRange);
        case RefusalReason::SandstormWithWeather:
            return std::string(messages::kSandstormWithWeather);
    }
    return {};
}

// A text with n breaks gives n + 1 lines: "a\r\n\r\nb" gives "a", "" and "b", and an empty text
// gives one empty line.
std::vector<std::string> MessageLines(std::string_view message) {
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = message.find("\r\n", at);
        // On the last line end is npos; the count is then larger than what is left, and substr
        // stops at the end of the text.
        lines.emplace_back(message.substr(at, end - at));
        if (end == std::string_view::npos) return lines;
        // After a trailing break this equals the text's size, where substr still works and yields
        // a last empty line.
        at = end + 2;
    }
}

std::string JoinedLines(std::string_view message, std::string_view lineBreak) {
    const std::vector<std::string> lines = MessageLines(message);
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) text.append(lineBreak).append(lines[i]);
    return text;
}

}  // namespace vantorel
