#include "vantorel/report.h"

#include <charconv>

namespace vantorel {

std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP) {
    if (enemyHP == 0) return 0;  // a completed run never has it; answer something defined
    // Exact floor division: a quotient in doubles would show 29 of 100 HP as 28%.
    const std::int64_t numerator = std::int64_t{damage} * 100;
    const std::int64_t quotient = numerator / enemyHP;
    const bool inexact = quotient * enemyHP != numerator;
    const bool negative = (numerator < 0) != (enemyHP < 0);
    return inexact && negative ? quotient - 1 : quotient;
}

std::string_view DamageCellText(std::int32_t damage, std::int16_t enemyHP, CellBuffer& cell) {
    // 11 characters for the damage, 20 for the percentage and 3 more always fit; the checks
    // only let the compiler see it.
    char* const limit = cell.data() + cell.size() - 1;
    char* end = std::to_chars(cell.data(), limit, damage).ptr;
    if (limit - end < 2) return {};
    *end++ = ',';
    *end++ = ' ';
    end = std::to_chars(end, limit, DamagePercent(damage, enemyHP)).ptr;
    *end++ = '%';
    return {cell.data(), static_cast<std::size_t>(end - cell.data())};
}

std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP) {
    // The usual cell fits the string's own storage, without an allocation.
    CellBuffer cell;
    return std::string(DamageCellText(damage, enemyHP, cell));
}

std::string CellText(const DamageResults& results, std::size_t move, Column column,
                     Statistic statistic) {
    return DamageCellText(DamageOf(results, move, column, statistic), results.EnemyHP);
}

std::string CellAccessibleName(const DamageResults& results, std::size_t move, Column column,
                               Statistic statistic) {
    const std::string& name = move == 0 ? results.Skill : results.Skill2;
    std::string text(kRowLabels[static_cast<std::size_t>(statistic)]);
    text += ", ";
    if (name.empty())
        text += move == 0 ? "first move" : "second move";
    else
        text += name;
    text += ", ";
    text += kColumnHeaders[static_cast<std::size_t>(column)];
    return text;
}

std::string ResultsCaption(const DamageResults& results) {
    std::string caption;
    caption.reserve(results.AttackPokemon.size() + results.Skill.size() + results.Skill2.size() +
                    results.DefendPokemon.size() + 12);
    caption.append(results.AttackPokemon).append("'s ").append(results.Skill).append(" & ");
    caption.append(results.Skill2).append(" vs. ").append(results.DefendPokemon);
    return caption;
}

}  // namespace vantorel
