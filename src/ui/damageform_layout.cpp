// SPDX-License-Identifier: MIT
#include "vantorel/ui/damageform_layout.h"

#include <array>

namespace vantorel::ui {

namespace {

using enum GridFill;

// Describes the damage grid as one constant table in twips: a header row, then a block for each
// statistic with one row per move. The small builders fill in what cells of one sort share, so an
// entry gives little more than its index and place. Damageform walks the table to create its
// labels, and again to fill and name them, finding each label by its index and not by its position
// here.
constexpr int kHeight = 255;
// The last column ends at 6960 + 1335 = 8295, the right edge that Damageform keeps its client area
// from falling short of.
constexpr int kNumberWidth = 1335;

// The caption is final: Fill skips cells of this kind, and their accessible name is the caption
// itself.
constexpr GridLabel Fixed(int index, std::string_view caption, int left, int top, int width) {
    return {index, Caption, caption, {}, {left, top, width, kHeight}};
}
// The enumerator's value is the subscript, so kColumnHeaders has to keep the order of Column.
constexpr GridLabel Header(int index, Column column, int left, int width) {
    return Fixed(index, kColumnHeaders[static_cast<std::size_t>(column)], left, 120, width);
}
constexpr GridLabel RowLabel(int index, Statistic statistic, int top) {
    return Fixed(index, kRowLabels[static_cast<std::size_t>(statistic)], 120, top, 735);
}
// Starts without a caption; Fill puts in the name of move 0 for Skill and of move 1 for Skill2.
constexpr GridLabel Move(int index, GridFill skill, int top) {
    return {index, skill, {}, {}, {960, top, 1095, kHeight}};
}
// move counts from 0. Index 18 starts at 3840 and ends at 3840 + 1335 = 5175, which leaves 225
// before the column at 5400.
constexpr GridLabel Number(int index, std::size_t move, Column column, Statistic statistic,
                           int left, int top) {
    return {index, Damage, {}, {move, column, statistic}, {left, top, kNumberWidth, kHeight}};
}

// clang-format off
constexpr std::array<GridLabel, kDamageLabelCount> kGrid = {
    Header(0,  Column::RBY,         2280, 1095),
    Header(16, Column::RBYCritical, 3840, kNumberWidth),
    Header(23, Column::GSC,         5400, 1095),
    Header(30, Column::GSCCritical, 6960, kNumberWidth),

    RowLabel(1, Statistic::Minimum, 600),
    Move(3, Skill, 600),
    Number(11, 0, Column::RBY, Statistic::Minimum, 2280, 600),
    Number(18, 0, Column::RBYCritical, Statistic::Minimum, 3840, 600),
    Number(25, 0, Column::GSC, Statistic::Minimum, 5400, 600),
    Number(32, 0, Column::GSCCritical, Statistic::Minimum, 6960, 600),

    Move(2, Skill2, 960),
    Number(10, 1, Column::RBY, Statistic::Minimum, 2280, 960),
    Number(17, 1, Column::RBYCritical, Statistic::Minimum, 3840, 960),
    Number(24, 1, Column::GSC, Statistic::Minimum, 5400, 960),
    Number(31, 1, Column::GSCCritical, Statistic::Minimum, 6960, 960),

    RowLabel(4, Statistic::Average, 1440),
    Move(5, Skill, 1440),
    Number(12, 0, Column::RBY, Statistic::Average, 2280, 1440),
    Number(19, 0, Column::RBYCritical, Statistic::Average, 3840, 1440),
    Number(26, 0, Column::GSC, Statistic::Average, 5400, 1440),
    Number(33, 0, Column::GSCCritical, Statistic::Average, 6960, 1440),

    Move(6, Skill2, 1800),
    Number(13, 1, Column::RBY, Statistic::Average, 2280, 1800),
    Number(20, 1, Column::RBYCritical, Statistic::Average, 3840, 1800),
    Number(27, 1, Column::GSC, Statistic::Average, 5400, 1800),
    Number(34, 1, Column::GSCCritical, Statistic::Average, 6960, 1800),

    RowLabel(7, Statistic::Maximum, 2280),
    Move(8, Skill, 2280),
    Number(14, 0, Column::RBY, Statistic::Maximum, 2280, 2280),
    Number(21, 0, Column::RBYCritical, Statistic::Maximum, 3840, 2280),
    Number(28, 0, Column::GSC, Statistic::Maximum, 5400, 2280),
    Number(35, 0, Column::GSCCritical, Statistic::Maximum, 6960, 2280),

    Move(9, Skill2, 2640),
    Number(15, 1, Column::RBY, Statistic::Maximum, 2280, 2640),
    Number(22, 1, Column::RBYCritical, Statistic::Maximum, 3840, 2640),
    Number(29, 1, Column::GSC, Statistic::Maximum, 5400, 2640),
    Number(36, 1, Column::GSCCritical, Statistic::Maximum, 6960, 2640),
};
// clang-format on

}  // namespace

// The entries use each index from 0 to 36 once; a repeated one would make two labels share a slot
// in Damageform's labels_.
std::span<const GridLabel> DamageformGrid() {
    return kGrid;
}

}  // namespace vantorel::ui
