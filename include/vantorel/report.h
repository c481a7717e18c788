// SPDX-License-Identifier: MIT
#pragma once
// Every text shown from a completed run, for the window, vantorel-calc and the web page
// alike: the front ends only display what these give.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/cell_text.h"
#include "vantorel/details.h"
#include "vantorel/results.h"
#include "vantorel/run_result.h"

namespace vantorel {

// The columns' headers and the rows' labels, in the order of Column and Statistic.
inline constexpr std::array<std::string_view, kColumnCount> kColumnHeaders = {
    "RBY Damage", "RBY CH Damage", "GSC Damage", "GSC CH Damage"};
inline constexpr std::array<std::string_view, kStatisticCount> kRowLabels = {"Minimum", "Average",
                                                                             "Maximum"};

// "damage, percent%", as the results window shows a cell: "19, 12%".
std::string DamageCellText(std::int32_t damage, std::int16_t enemyHP);

// The results window's caption: "Pikachu's Thunderbolt & Body Slam vs. Onix" (with no
// second move: "Pikachu's Thunderbolt &  vs. Onix").
std::string ResultsCaption(const RunResult& result);

// The cell of move 0 or 1 in `column`, row `statistic`; "" for a move that was not chosen.
std::string CellText(const RunResult& result, std::size_t move, Column column, Statistic statistic);

// A cell's name for assistive technology: row, move, column ("Minimum, Psychic, RBY Damage");
// a move not chosen is called "first move" or "second move".
std::string CellAccessibleName(const RunResult& result, std::size_t move, Column column,
                               Statistic statistic);

// The results table as shown, row by row: the headers' row ("", "", the four headers), then
// for each row label the first move's row (label, name, its four cells) and, when a second
// move was chosen, the second's ("", name, cells).
inline constexpr std::size_t kTableWidth = 2 + kColumnCount;
using TableRow = std::array<std::string, kTableWidth>;
std::vector<TableRow> ResultsTable(const RunResult& result);

// The caption, a blank line and the table with its columns aligned by spaces, as a terminal
// shows it. Ends with a line break. Under the cartridge's rules the caption ends with
// " (cartridge rules)" (RulesSuffix), as do the description lines, the tooltips' first lines,
// and the first lines of the Copy text and of DetailsText; the results window's caption
// (ResultsCaption) never does.
std::string ResultsTableText(const RunResult& result);

// The details' texts: knock-out statements, description lines, tooltips (details_report.cpp).
// Those that take a RunResult ask it for its details, which counts them once.

// "RBY", "RBY CH", "GSC", "GSC CH".
std::string_view ColumnName(Column column);

// "58.9%", "< 0.1%" for a chance above 0 that would read 0.0%; floored, so never "100.0%"
// below certainty.
std::string ChanceText(const Probability& chance);

// "OHKO", "5HKO".
std::string HitsText(int hits);

// The headline: "guaranteed OHKO", "12.5% chance to 2HKO", beyond kExactHits hits
// "possible 12HKO" (or "guaranteed 12HKO" when the bounds meet), "does no damage"; "" when
// there is nothing to say (the HP is not positive).
std::string KoHeadline(const KoChance& ko);

// The headline, then each further number of hits up to the guaranteed one, one statement each:
// "12.5% chance to 2HKO", "guaranteed 3HKO".
std::vector<std::string> KoStatements(const KoChance& ko);

// The headline and each further number of hits up to the guaranteed one:
// "12.5% chance to 2HKO, guaranteed 3HKO"; with `perLine`, a line break after every
// `perLine` of them.
std::string KoLadder(const KoChance& ko, std::size_t perLine = 0);

// A column's knock-out chances as the details group them: "Without critical hits" (or "Every
// hit critical" for a CH column, "Every strike critical" for a multi-hit move), then "With
// critical hits (65/256 a hit)" ("a strike", or "a use" when one roll decides a use), then
// where a use can miss "With critical hits and misses (65/256 a hit, 178/256 to hit)", each
// ending with what acts between uses (", after poison damage and Leftovers recovery"); none
// when there is no statement; for a move without a generation-1 power one group "not in RBY"
// without chances.
struct KoGroup {
    std::string Heading;
    const KoChance& Ko;
};
std::vector<KoGroup> KoGroups(const RunResult& result, std::size_t move, Column column);

// The column's headline as the details show it: "not in RBY" for a move without a
// generation-1 power, and what was counted between uses that can change it (TurnsSuffix).
std::string ColumnHeadline(const RunResult& result, std::size_t move, Column column);

// "Per use (2-5 hits): 44-135" for a move that strikes several times a use (the fewest strikes
// of the lowest roll to the most of the highest), "" otherwise.
std::string PerUseText(const RunResult& result, std::size_t move, Column column);

// "RBY: Mewtwo Psychic vs. Chansey: 130-153 (18.4 - 21.7%) -- 58.9% chance to 5HKO; 8.4%
// chance to 3HKO with critical hits", and for a CH column "... vs. Chansey on a critical hit:
// ..." with the chance that every hit is one. Each side says what was counted beside the
// names: "GSC: +1 Lv. 50 Tauros @ Pink Bow Body Slam vs. Lv. 50 Chansey @ Leftovers behind
// Reflect in Rain Dance: ...". Precondition: result.HasMove(move).
std::string DescriptionLine(const RunResult& result, std::size_t move, Column column);

// Every move's four lines, in column order.
std::vector<std::string> DescriptionLines(const RunResult& result);

// "RBY Psychic: 130, 130, 131, ..., 153": a column's rolls on one line.
std::string RollsLine(const RunResult& result, std::size_t move, Column column);

// "Rolls (random factor 217 to 255):" and every move's four RollsLines, each line ending
// with a line break.
std::string RollsText(const RunResult& result);

// The cell's column: its 39 rolls and its knock-out chances, lines joined by "\n".
std::string CellTooltip(const RunResult& result, std::size_t move, Column column);

// Everything the details tell, to read and copy as text: the caption, then for each move and
// column its rolls and knock-out chances (the tooltip's lines), then the description lines;
// blocks separated by a blank line, every line ending with "\n".
std::string DetailsText(const RunResult& result);

// Between uses: "poison", "Leech Seed", "Leftovers" (the details' and JSON's names).
std::string_view TurnEffectName(TurnEffect effect);

// What the steps between uses counted that can change `ko`, in the order it acts: an OHKO only
// what acts before the first use, and what takes HP after it when that knocked out; "does no
// damage" nothing. " after poison damage, sandstorm damage and Leftovers recovery", " after
// Spikes and toxic damage", " by Spikes" for a knock-out before the first use; "" for nothing.
std::vector<TurnEffect> CountedEffects(const TurnPlan& plan, const KoChance& ko);
std::string TurnsSuffix(const TurnPlan& plan, const KoChance& ko);

// ", after poison damage and Leftovers recovery": every effect of the plan, for the details'
// headings of chances over many numbers of uses; "" when nothing acts.
std::string TurnsHeadingSuffix(const TurnPlan& plan);

// "178/256": a chance to hit in 256ths.
std::string HitChanceText(std::int32_t hitChance);

// "Between uses (GSC): poison 65, sandstorm 65, Leftovers +32", with what acts before the
// first use, the HP it starts from and what was chosen but counts nothing; "" when none of
// it applies.
std::string BetweenUsesText(const TurnPlan& plan, Generation generation);

// What "Copy" puts on the clipboard: the caption, the table's rows with their cells
// separated by tabs (so that it pastes into a spreadsheet), a blank line and the description
// lines; every line ends with "\n".
std::string PlainTextSummary(const RunResult& result);

}  // namespace vantorel
