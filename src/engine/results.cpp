// SPDX-License-Identifier: MIT
#include "vantorel/results.h"

#include "engine/damage_results.h"

namespace vantorel {

// Gives the flat list of damage fields a structure of moves, columns and statistics.
// StructuredResults walks that structure, fetches each value through DamageOf and stores it as the
// roll of the matching random factor. ColumnDamage::Of then answers by statistic.
std::int32_t ColumnDamage::Of(Statistic statistic) const {
    switch (statistic) {
        case Statistic::Minimum:
            return Minimum();
        case Statistic::Average:
            return Average();
        // Leaving the switch here makes the final return serve the maximum and also any value
        // outside the enumeration.
        case Statistic::Maximum:
            break;
    }
    return Maximum();
}

std::int32_t DamageOf(const DamageResults& results, std::size_t move, Column column,
                      Statistic statistic) {
    // kDamageFields: per move, four columns of minimum, average, maximum.
    const std::size_t index = move * kColumnCount * kStatisticCount +
                              static_cast<std::size_t>(column) * kStatisticCount +
                              static_cast<std::size_t>(statistic);
    // Move 1, column 2, average gives 1 * 4 * 3 + 2 * 3 + 1 = 19. Reordering either enumeration or
    // kDamageFields alone would fetch the wrong field.
    return results.*kDamageFields[index].Member;
}

BattleResults StructuredResults(const DamageResults& results) {
    BattleResults structured;
    structured.AttackPokemon = results.AttackPokemon;
    structured.DefendPokemon = results.DefendPokemon;
    structured.EnemyHP = results.EnemyHP;
    // Without a second skill, Moves[1] stays unset.
    const std::size_t moves = results.Skill2.empty() ? 1 : 2;
    for (std::size_t move = 0; move < moves; ++move) {
        MoveResult& result = structured.Moves[move].emplace();
        result.Name = move == 0 ? results.Skill : results.Skill2;
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            ColumnDamage& damage = result.Columns[column];
            const auto of = [&](Statistic statistic) {
                return DamageOf(results, move, static_cast<Column>(column), statistic);
            };
            // Only three rolls are known here, so the others are not filled in.
            damage.SetRoll(kLowestFactor, of(Statistic::Minimum));
            damage.SetRoll(kAverageFactor, of(Statistic::Average));
            damage.SetRoll(kHighestFactor, of(Statistic::Maximum));
        }
    }
    return structured;
}

}  // namespace vantorel
