// SPDX-License-Identifier: MIT
#pragma once
// The results window's layout: its outer size and the grid of 37 labels.

#include <cstdint>
#include <span>
#include <string_view>

#include "vantorel/ui/twips_box.h"
#include "vantorel/report.h"
#include "vantorel/results.h"

namespace vantorel::ui {

// The outer size, title bar and borders included, in twips.
inline constexpr int kDamageOuterWidth = 8385;
inline constexpr int kDamageOuterHeight = 3105;
// Space kept below the grid's last row.
inline constexpr int kDamageGridMargin = 120;

inline constexpr std::size_t kDamageLabelCount = 37;

// What a label of the grid shows.
enum class GridFill {
    Caption,  // its fixed caption
    Skill,    // the first move's name
    Skill2,   // the second move's name
    Damage,   // one damage number and its share of the defender's HP
};

// Which number a Damage label shows.
struct GridCell {
    std::size_t Move = 0;  // 0: the first move, 1: the second
    vantorel::Column Column = vantorel::Column::RBY;
    vantorel::Statistic Statistic = vantorel::Statistic::Minimum;
};

struct GridLabel {
    int Index;  // objectName "Label1_<Index>"
    GridFill Fill;
    std::string_view Caption;  // for Caption
    GridCell Cell;             // for Damage
    TwipsBox Box;
};

// All 37 labels, row by row.
std::span<const GridLabel> DamageformGrid();

}  // namespace vantorel::ui
