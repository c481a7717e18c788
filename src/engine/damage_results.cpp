/*
 * Lists the record's damage fields as pairs of a name and a pointer to member, and turns a damage
 * number into the text of a cell. DamageCellText asks DamagePercent for the share of the enemy's
 * HP and joins the two, so 29 damage against 100 HP reads "29, 29%". Neither function keeps state
 * between calls.
 */
#include "engine/damage_results.h"

#include <charconv>

namespace vantorel {

// The name is spelled from the member's own identifier, so the two halves of an entry cannot drift
// apart.
#define VANTOREL_FIELD(name) DamageField{#name, &DamageResults::name}
const std::array<DamageField, 24> kDamageFields = {
    VANTOREL_FIELD(RBYMinDamage),    VANTOREL_FIELD(RBYAvgDamage),
    VANTOREL_FIELD(RBYMaxDamage),    VANTOREL_FIELD(RBYCHMinDamage),
    VANTOREL_FIELD(RBYCHAvgDamage),  VANTOREL_FIELD(RBYCHMaxDamage),
    VANTOREL_FIELD(GSCMinDamage),    VANTOREL_FIELD(GSCAvgDamage),
    VANTOREL_FIELD(GSCMaxDamage),    VANTOREL_FIELD(GSCCHMinDamage),
    VANTOREL_FIELD(GSCCHAvgDamage),  VANTOREL_FIELD(GSCCHMaxDamage),
    VANTOREL_FIELD(RBYMinDamage2),   VANTOREL_FIELD(RBYAvgDamage2),
    VANTOREL_FIELD(RBYMaxDamage2),   VANTOREL_FIELD(RBYCHMinDamage2),
    VANTOREL_FIELD(RBYCHAvgDamage2), VANTOREL_FIELD(RBYCHMaxDamage2),
    VANTOREL_FIELD(GSCMinDamage2),   VANTOREL_FIELD(GSCAvgDamage2),
    VANTOREL_FIELD(GSCMaxDamage2),   VANTOREL_FIELD(GSCCHMinDamage2),
    VANTOREL_FIELD(GSCCHAvgDamage2), VANTOREL_FIELD(GSCCHMaxDamage2),
};
#undef VANTOREL_FIELD

std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP) {
    if (enemyHP == 0) return 0;  // a completed run never has it; answer something defined
    // Exact floor division: a quotient in doubles would show 29 of 100 HP as 28%.
    const std::int64_t numerator = std::int64_t{damage} * 100;
    const std::int64_t quotient = numerator / enemyHP;
    // Division truncates toward zero, so an inexact negative quotient is one too high: -1 damage
    // of 3 HP gives -100 / 3 = -33, answered as -34.
    const bool inexact = quotient * enemyHP != numerator;
    const bool negative = (numerator < 0) != (enemyHP < 0);
    return inexact && negative ? quotient - 1 : quotient;
}

std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP) {
    // No reserve: the usual cell fits the string's own storage, without an allocation.
    char digits[24];
    // A 64-bit number takes at most 20 characters with its sign, so neither conversion can run out
    // of room.
    std::string text(digits, std::to_chars(digits, digits + sizeof digits, damage).ptr);
    text += ", ";
    const std::int64_t percent = DamagePercent(damage, enemyHP);
    text.append(digits, std::to_chars(digits, digits + sizeof digits, percent).ptr);
    text += '%';
    return text;
}

}  // namespace vantorel
