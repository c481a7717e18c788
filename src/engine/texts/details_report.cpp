// SPDX-License-Identifier: MIT
// The report module's texts of a calculation's details.

#include <array>
#include <utility>

#include "vantorel/report.h"

#include "engine/texts/counted_conditions.h"

namespace vantorel {

namespace {

// Tenths as "-1.5", "0.0", "18.4".
std::string TenthsText(std::int64_t tenths) {
    const bool negative = tenths < 0;
    // The lowest 64-bit value has no positive counterpart, so 1 is added before the negation and
    // given back after the cast to unsigned: -15 becomes 14, then 15, and prints "-1.5".
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-(tenths + 1)) + 1
                                             : static_cast<std::uint64_t>(tenths);
    // The sign is written apart from the digits because the whole part can be 0: -5 must read
    // "-0.5".
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

// floor(damage x 1000 / hp) for hp > 0: the share of the HP in tenths of a percent. A use of
// five strikes can pass 2^31 in all.
std::int64_t SharePermille(std::int64_t damage, std::int32_t hp) {
    const std::int64_t numerator = std::int64_t{damage} * 1000;
    const std::int64_t quotient = numerator / hp;
    // Integer division rounds toward zero, which for an inexact negative value is one above the
    // floor: -1 damage on 3 HP gives -1000 / 3 = -333, corrected to -334.
    return quotient * hp != numerator && numerator < 0 ? quotient - 1 : quotient;
}

std::string ChanceToText(const Probability& chance, int hits) {
    if (chance.IsCertain()) return "guaranteed " + HitsText(hits);
    return ChanceText(chance) + " chance to " + HitsText(hits);
}

// Null when no step was stored for this number of hits, so callers need another wording for that
// case. The pointer leads into ko.Steps and is good only as long as `ko` is.
const KoStep* StepAt(const KoChance& ko, int hits) {
    for (const KoStep& step : ko.Steps)
        if (step.Hits == hits) return &step;
    return nullptr;
}

// A further clause of a normal column's line: how critical hits (and misses) change the
// headline, shortened when the number of hits is the same.
std::string Clause(const KoChance& with, const KoChance& without, std::string_view what) {
    // Kinds without chances add nothing to the line.
    if (with.Kind != KoKind::Chances) return "";
    // With the same first number of hits only the new chance is told, as in "; 12.5% with critical
    // hits". If critical hits bring the first knockout forward, the whole headline is needed: ";
    // 3.1% chance to 2HKO with critical hits".
    if (without.Kind == KoKind::Chances && without.FirstHits == with.FirstHits) {
        const KoStep* step = StepAt(with, with.FirstHits);
        if (step == nullptr) return "";  // beyond the exact range both are only possible
        return "; " +
               (step->Chance.IsCertain() ? std::string("guaranteed") : ChanceText(step->Chance)) +
               " " + std::string(what);
    }
    return "; " + KoHeadline(with) + " " + std::string(what);
}

// `without` is the column's own answer, the one already printed as the headline; the clause is
// worded by comparison with it.
std::string CriticalClause(const GenerationDetails& generation, const KoChance& without) {
    if (generation.CriticalChance == 0) return "";
    return Clause(generation.WithCriticals, without, "with critical hits");
}

// Only where the accuracy byte is below 255: the 1/256 miss of generation 1 goes unsaid here.
std::string MissesClause(const GenerationDetails& generation, const KoChance& without) {
    if (generation.HitChance >= 255) return "";
    return Clause(generation.WithCriticalsAndMisses, without, "with critical hits and misses");
}

// The rolls separated by ", ", a line break after every `perLine` of them (0: none).
std::string JoinRolls(const Rolls& rolls, std::size_t perLine) {
    std::string text;
    for (std::size_t i = 0; i < rolls.size(); ++i) {
        // The test for 0 comes first, so the modulo never divides by zero. With 13 a line, the 39
        // rolls break before indexes 13 and 26 and fill three lines.
        if (i > 0) text += perLine != 0 && i % perLine == 0 ? ",\n" : ", ";
        text += std::to_string(rolls[i]);
    }
    return text;
}

std::string CriticalChanceText(std::int32_t chance) {
    return std::to_string(chance) + "/" + std::to_string(kCriticalChanceDenominator);
}

// Reads the GSC details whatever column is asked about, so a move has the same label and the same
// choice of range in the columns of both generations.
bool StrikesSeveralTimes(const MoveDetails& m) {
    return m.Of(Generation::GSC).Use.Count != Strikes::One;
}

// After the move's name: how its uses are counted.
std::string_view StrikesLabel(const MoveDetails& m) {
    // This label goes before the number of strikes: a move counted per strike is never marked "(2
    // hits)" here.
    if (m.PerStrike) return " (per strike)";
    switch (m.Of(Generation::GSC).Use.Count) {
        case Strikes::One:
            break;
        case Strikes::Two:
            return " (2 hits)";
        case Strikes::TwoToFive:
            return " (2-5 hits)";
    }
    return "";
}

constexpr std::string_view kNotInRBY = "not in RBY";

// What a chance of the generation is per: a hit, a strike of a multi-hit move, or a use when
// one roll decides all its strikes.
std::string_view ChanceUnit(const MoveDetails& m, Generation generation) {
    if (!StrikesSeveralTimes(m)) return "a hit";
    // Unlike the test above, this asks the given generation, so one move can read "a use" in one
    // generation and "a strike" in the other.
    return m.Of(generation).Use.OneRollPerUse ? "a use" : "a strike";
}

// The lowest and highest the line gives: the run's minimum and maximum for a single strike,
// a use's totals for a multi-hit move.
std::pair<std::int64_t, std::int64_t> LineRange(const RunResult& result, const MoveDetails& m,
                                                std::size_t move, Column column) {
    if (StrikesSeveralTimes(m))
        return {m.UseRangeOf(column).Lowest, m.UseRangeOf(column).Highest};
    const ColumnDamage& damage = result.Move(move).Of(column);
    return {damage.Minimum(), damage.Maximum()};
}

// Fills the chance of the "not in RBY" group, which has a heading but no numbers of its own.
const KoChance kNoChance{};

}  // namespace

std::string_view ColumnName(Column column) {
    switch (column) {
        case Column::RBY:
            return "RBY";
        case Column::RBYCritical:
            return "RBY CH";
        case Column::GSC:
            return "GSC";
        case Column::GSCCritical:
            return "GSC CH";
    }
    return "";
}

std::string ChanceText(const Probability& chance) {
    const int permille = chance.FloorPermille();
    // A small chance that rounds down to 0 would print "0.0%" and look impossible, so it gets its
    // own text; only an exact zero prints "0.0%". Rounding down also keeps a chance just short of
    // certain at "99.9%".
    if (permille == 0 && !chance.IsZero()) return "< 0.1%";
    return TenthsText(permille) + "%";
}

// 1 gives "OHKO", 3 gives "3HKO".
std::string HitsText(int hits) {
    return hits == 1 ? std::string("OHKO") : std::to_string(hits) + "HKO";
}

// Each kind but Chances is a complete statement in itself. Chances go on to the stored step for
// the first number of hits, and fall back on the two bounds when there is none.
std::string KoHeadline(const KoChance& ko) {
    switch (ko.Kind) {
        case KoKind::NoStatement:
            return "";
        case KoKind::NoDamage:
            return "does no damage";
        case KoKind::NeverKnocksOut:
            return "never knocks out";
        case KoKind::BeforeFirstUse:
            return "knocked out before the first use";
        case KoKind::Chances:
            break;
    }
    if (const KoStep* step = StepAt(ko, ko.FirstHits))
        return ChanceToText(step->Chance, step->Hits);
    // Beyond the exact range the bounds still prove a guarantee when they meet.
    return (ko.FirstHits == ko.GuaranteedHits ? "guaranteed " : "possible ") +
           HitsText(ko.FirstHits);
}

// The headline comes first, then the other exact steps in their stored order, then a guarantee
// known only from the bounds. NoStatement gives an empty list, which KoLadder turns into an empty
// text.
std::vector<std::string> KoStatements(const KoChance& ko) {
    if (ko.Kind == KoKind::NoStatement) return {};
    std::vector<std::string> parts = {KoHeadline(ko)};
    if (ko.Kind == KoKind::Chances) {
        // The headline has already told the step for FirstHits, so it is passed over here and not
        // said twice.
        for (const KoStep& step : ko.Steps)
            if (step.Hits != ko.FirstHits) parts.push_back(ChanceToText(step.Chance, step.Hits));
        // Known from the bounds alone when it lies beyond the exact range.
        if (ko.GuaranteedHits > kExactHits && ko.GuaranteedHits != ko.FirstHits)
            parts.push_back("guaranteed " + HitsText(ko.GuaranteedHits));
    }
    return parts;
}

// Breaks lines as JoinRolls does: with 3 a line, five statements make a line of three and a line
// of two.
std::string KoLadder(const KoChance& ko, std::size_t perLine) {
    const std::vector<std::string> parts = KoStatements(ko);
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += perLine != 0 && i % perLine == 0 ? ",\n" : ", ";
        text += parts[i];
    }
    return text;
}

// Groups come in a fixed order: the column's own chance, then with critical hits, then with misses
// too. An index without details throws std::out_of_range from at().
std::vector<KoGroup> KoGroups(const RunResult& result, std::size_t move, Column column) {
    const MoveDetails& m = result.Details().Moves.at(move);
    const GenerationDetails& generation = m.Of(GenerationOf(column));
    // The heading alone explains the missing numbers, so this differs from the empty list returned
    // when there is simply nothing to state.
    if (!generation.InGeneration) return {{std::string(kNotInRBY), kNoChance}};
    const KoChance& ko = m.KoOf(column);
    if (ko.Kind == KoKind::NoStatement) return {};
    const std::string after = TurnsHeadingSuffix(generation.Turns);
    const bool strikes = StrikesSeveralTimes(m);
    // Worded once because both headings below quote the same critical chance and unit.
    const std::string criticals = CriticalChanceText(generation.CriticalChance) + " " +
                                  std::string(ChanceUnit(m, GenerationOf(column)));
    std::vector<KoGroup> groups = {
        {(IsCritical(column) ? (strikes ? "Every strike critical" : "Every hit critical")
                             : "Without critical hits") +
             after,
         ko},
        {"With critical hits (" + criticals + ")" + after, generation.WithCriticals},
    };
    // The test is whether a statement exists, not the accuracy byte that MissesClause looks at, so
    // a byte of 255 does not by itself keep this group out.
    if (generation.WithCriticalsAndMisses.Kind != KoKind::NoStatement)
        groups.push_back({"With critical hits and misses (" + criticals + ", " +
                              HitChanceText(generation.HitChance) + " to hit)" + after,
                          generation.WithCriticalsAndMisses});
    return groups;
}

// Empty for a move that strikes once, where a use and a strike are the same; CellTooltip then
// leaves the line out.
std::string PerUseText(const RunResult& result, std::size_t move, Column column) {
    const MoveDetails& m = result.Details().Moves.at(move);
    if (!StrikesSeveralTimes(m)) return "";
    return "Per use" + std::string(StrikesLabel(m)) + ": " +
           std::to_string(m.UseRangeOf(column).Lowest) + "-" +
           std::to_string(m.UseRangeOf(column).Highest);
}

std::string ColumnHeadline(const RunResult& result, std::size_t move, Column column) {
    const MoveDetails& m = result.Details().Moves.at(move);
    const GenerationDetails& generation = m.Of(GenerationOf(column));
    if (!generation.InGeneration) return std::string(kNotInRBY);
    return KoHeadline(m.KoOf(column)) + TurnsSuffix(generation.Turns, m.KoOf(column));
}

// Grows the line from left to right: generation, both sides, damage range, share of the HP,
// headline, clauses. The rules suffix stays last on both ways out, also when the generation lacks
// the move.
std::string DescriptionLine(const RunResult& result, std::size_t move, Column column) {
    const MoveDetails& m = result.Details().Moves.at(move);
    const GenerationDetails& generation = m.Of(GenerationOf(column));
    const auto [low, high] = LineRange(result, m, move, column);
    const std::int16_t hp = result.EnemyHP();
    const Generation counted = GenerationOf(column);
    std::string line = std::string(counted == Generation::RBY ? "RBY" : "GSC") + ": " +
                       CountedAttacker(result, move, counted) + std::string(StrikesLabel(m)) +
                       " vs. " + CountedDefender(result, move, counted);
    if (IsCritical(column)) line += " on a critical hit";
    if (!generation.InGeneration)
        return line + ": " + std::string(kNotInRBY) + std::string(RulesSuffix(result.Rules()));
    line += ": " + std::to_string(low) + "-" + std::to_string(high);
    // SharePermille divides by the HP, so without a positive HP the line stops at the plain damage
    // range. For 90 to 106 damage on 300 HP the shares are 300 and 353 tenths, printed as "(30.0 -
    // 35.3%)".
    if (hp > 0) {
        line += " (" + TenthsText(SharePermille(low, hp)) + " - " +
                TenthsText(SharePermille(high, hp)) + "%) -- " + ColumnHeadline(result, move, column);
        // In a critical column each hit is already taken as critical, so a clause on the chance of
        // critical hits would contradict its headline.
        if (!IsCritical(column)) {
            line += CriticalClause(generation, m.KoOf(column));
            line += MissesClause(generation, m.KoOf(column));
        }
    }
    line += RulesSuffix(result.Rules());
    return line;
}

// All columns of the first move come before those of the second, in the order of kColumns.
std::vector<std::string> DescriptionLines(const RunResult& result) {
    std::vector<std::string> lines;
    for (std::size_t move = 0; move < result.MoveCount(); ++move)
        for (const Column column : kColumns) lines.push_back(DescriptionLine(result, move, column));
    return lines;
}

// Passing 0 keeps all rolls on one line, which RollsText relies on for its one line per move and
// column.
std::string RollsLine(const RunResult& result, std::size_t move, Column column) {
    return std::string(ColumnName(column)) + " " + std::string(result.MoveName(move)) + ": " +
           JoinRolls(result.Details().Moves.at(move).RollsOf(column), 0);
}

std::string RollsText(const RunResult& result) {
    std::string text = "Rolls (random factor 217 to 255):\n";
    for (std::size_t move = 0; move < result.MoveCount(); ++move)
        for (const Column column : kColumns) text += RollsLine(result, move, column) + '\n';
    return text;
}

std::string CellTooltip(const RunResult& result, std::size_t move, Column column) {
    const MoveDetails& m = result.Details().Moves.at(move);
    std::string text = std::string(ColumnName(column)) + " " + std::string(result.MoveName(move)) +
                       ", the 39 rolls (random factor 217 to 255)" +
                       std::string(RulesSuffix(result.Rules())) + ":\n" +
                       JoinRolls(m.RollsOf(column), 13);
    if (const std::string perUse = PerUseText(result, move, column); !perUse.empty())
        text += "\n" + perUse;
    // Three chances a line keep the tooltip about as wide as its rows of rolls.
    for (const KoGroup& group : KoGroups(result, move, column)) {
        text += "\n" + group.Heading;
        // A group without a statement shows its heading alone, without a colon that would announce
        // an empty list.
        if (group.Ko.Kind != KoKind::NoStatement) text += ":\n" + KoLadder(group.Ko, 3);
    }
    return text;
}

// Puts the caption, the table with tabs between its cells, and the description lines into one
// text, each line ending with a line break.
std::string PlainTextSummary(const RunResult& result) {
    std::string text = ResultsCaption(result);
    text += RulesSuffix(result.Rules());
    text += '\n';
    for (const TableRow& row : ResultsTable(result)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            text += row[i];
        }
        text += '\n';
    }
    // Without moves no description lines follow, so the blank line that would part them from the
    // table is left out as well.
    if (result.MoveCount() != 0) text += '\n';
    for (const std::string& line : DescriptionLines(result)) text += line + '\n';
    return text;
}

}  // namespace vantorel
