#pragma once
// Every text shown from results, for the window, vantorel-calc and any other front end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vantorel/results.h"

namespace vantorel {

// The columns' headers and the rows' labels, in the order of Column and Statistic.
inline constexpr std::array<std::string_view, kColumnCount> kColumnHeaders = {
    "RBY Damage", "RBY CH Damage", "GSC Damage", "GSC CH Damage"};
inline constexpr std::array<std::string_view, kStatisticCount> kRowLabels = {"Minimum", "Average",
                                                                             "Maximum"};

// The share of the defender's HP, in whole percent: floor(damage x 100 / enemyHP), exact.
// Precondition: enemyHP != 0 (a completed run guarantees it).
std::int64_t DamagePercent(std::int32_t damage, std::int16_t enemyHP);

// "damage, percent%", as the results window shows a cell: "19, 12%".
std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP);
// The same written into `cell`, for callers that write many cells without a string each.
using CellBuffer = std::array<char, 48>;
std::string_view DamageCellText(std::int32_t damage, std::int16_t enemyHP, CellBuffer& cell);

// The cell of move 0 or 1 in `column`, row `statistic`.
std::string CellText(const DamageResults& results, std::size_t move, Column column,
                     Statistic statistic);

// A cell's name for assistive technology: row, move, column ("Minimum, Psychic, RBY Damage");
// a move not chosen is called "first move" or "second move".
std::string CellAccessibleName(const DamageResults& results, std::size_t move, Column column,
                               Statistic statistic);

// The results window's caption: "Pikachu's Thunderbolt & Body Slam vs. Onix" (with an empty
// second move: "Pikachu's Thunderbolt &  vs. Onix").
std::string ResultsCaption(const DamageResults& results);

}  // namespace vantorel
