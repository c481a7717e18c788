// SPDX-License-Identifier: MIT
#include "vantorel/sweep.h"

#include <algorithm>
#include <compare>
#include <numeric>

#include "data/moves.h"
#include "data/species.h"
#include "data/items.h"
#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "engine/form/form_inputs.h"
#include "engine/form/lenient_number.h"
#include "engine/form/max_stat.h"
#include "engine/tables/ko_memo.h"
#include "engine/tables/sweep_rows.h"
#include "vantorel/set.h"

namespace vantorel {

namespace {

constexpr int kRosterDefaultLevel = 100;

// One run of up to two moves, checked once as "Calculate Damage" checks the form: its defender's
// boxes hold "Max Stat" of the first defender's species, which no check refuses, and every
// defender then replaces that side with its own. `Inputs` reads `Pairing`'s texts (the names
// of an unlisted species or move).
struct CheckedRun {
    Form Pairing;
    BattleInputs Inputs;
    Battle Checked;
};

std::optional<Refusal> CheckRun(const Form& form, const SweepDefender& first,
                                std::string_view move, std::string_view move2,
                                CheckedRun& run) {
    run.Pairing = form;
    Form& pairing = run.Pairing;
    pairing.Set(Field::DefendPokemon, SpeciesName(first.Species));
    pairing.Set(Field::EnemyLevel, std::to_string(first.Level));
    pairing.MaxStat(Side::Defender);  // cannot refuse: a species and a level 1 ... 100
    pairing.Set(Field::DefenderHPNow, "");  // each defender starts full
    pairing.Set(Field::Skill, move);
    pairing.Set(Field::Skill2, move2);
    run.Inputs = ToBattleInputs(pairing);
    return CheckBattle(run.Inputs, run.Checked);
}

// The checked battle with `defender` on the defender's side; the stages and the between-uses
// choices stay the form's, and a set's own item wins over the form's.
Battle WithDefender(const Battle& checked, const SweepDefender& defender) {
    Battle battle = checked;
    BattleSide& side = battle.Defender;
    side.Species = defender.Species;
    side.Level = defender.Level;
    side.HP = defender.HP;
    side.Physical = defender.Defense;
    side.Special = defender.SpecialDefense;
    side.SpecialRBY = defender.SpecialRBY;
    side.Item = defender.Item.value_or(checked.Defender.Item);
    side.Set = nullptr;
    battle.Conditions.DittoMetalPowder = defender.DittoMetalPowder;
    return battle;
}

SweepGeneration GenerationCell(const MoveDetails& move, Generation generation,
                               bool inGeneration) {
    const bool rby = generation == Generation::RBY;
    const Column normal = rby ? Column::RBY : Column::GSC;
    SweepGeneration cell;
    // Not in generation 1: the species, or the move (which then has no chances there).
    cell.InGeneration = rby ? inGeneration && move.Of(generation).InGeneration : true;
    cell.Minimum = move.UseRangeOf(normal).Lowest;
    cell.Maximum = move.UseRangeOf(normal).Highest;
    cell.Ko = move.KoOf(normal);
    cell.KoWithCriticals = move.Of(generation).WithCriticals;
    cell.AfterLeftovers = move.Of(generation).Use.Recovery > 0;
    cell.Turns = move.Of(generation).Turns;
    return cell;
}

const KoStep* HeadlineStep(const KoChance& ko) {
    for (const KoStep& step : ko.Steps)
        if (step.Hits == ko.FirstHits) return &step;
    return nullptr;
}

// The chance of the headline's number of hits, ordered: a known chance by its value, and
// beyond the exact range a guarantee above a mere possibility.
std::weak_ordering CompareHeadlineChance(const KoChance& a, const KoChance& b) {
    const KoStep* stepA = HeadlineStep(a);
    const KoStep* stepB = HeadlineStep(b);
    if (stepA == nullptr || stepB == nullptr) {
        const auto sure = [](const KoChance& ko, const KoStep* step) {
            return step != nullptr ? step->Chance.IsCertain() : ko.FirstHits == ko.GuaranteedHits;
        };
        return sure(a, stepA) <=> sure(b, stepB);
    }
    const Probability& pa = stepA->Chance;
    const Probability& pb = stepB->Chance;
    // The same number of hits in the same flavour shares its denominator: exact.
    if (pa.Denominator == pb.Denominator) return pa.Numerator <=> pb.Numerator;
    if (pa.IsCertain() != pb.IsCertain()) return pa.IsCertain() <=> pb.IsCertain();
    const double da = pa.ToDouble();
    const double db = pb.ToDouble();
    return da < db ? std::weak_ordering::less
                   : (db < da ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

// Below 0 a roll takes no HP.
std::int64_t TakenHP(std::int64_t damage) {
    return damage < 0 ? 0 : damage;
}

// Negative when `a` knocks out sooner or harder than `b`, positive when later, 0 when alike.
int CompareKo(const SweepRow& a, const SweepRow& b, Generation generation, bool withCriticals) {
    const SweepGeneration& ga = a.Of(generation);
    const SweepGeneration& gb = b.Of(generation);
    if (ga.InGeneration != gb.InGeneration) return ga.InGeneration ? -1 : 1;
    if (!ga.InGeneration) return 0;
    const KoChance& ka = withCriticals ? ga.KoWithCriticals : ga.Ko;
    const KoChance& kb = withCriticals ? gb.KoWithCriticals : gb.Ko;
    const int hitsA = HeadlineHits(ka);
    const int hitsB = HeadlineHits(kb);
    if ((hitsA == 0) != (hitsB == 0)) return hitsA == 0 ? 1 : -1;
    if (hitsA != hitsB) return hitsA < hitsB ? -1 : 1;
    if (hitsA != 0) {
        const std::weak_ordering chance = CompareHeadlineChance(ka, kb);
        if (chance != 0) return chance > 0 ? -1 : 1;
    }
    // The higher minimum share: minA / hpA against minB / hpB, exact (both HPs are positive).
    const std::int64_t shareA = TakenHP(ga.Minimum) * b.DefenderHP;
    const std::int64_t shareB = TakenHP(gb.Minimum) * a.DefenderHP;
    if (shareA != shareB) return shareA > shareB ? -1 : 1;
    return 0;
}

}  // namespace

void AppendSweepRows(const RunResult& run, const SweepRowSide& side, std::size_t firstMoveIndex,
                     bool generation1, std::vector<SweepRow>& rows, KoMemo* memo) {
    // The tables show headlines only: counting no further keeps multi-hit moves quick.
    const RunDetails details = memo != nullptr ? run.HeadlineDetails(*memo) : run.HeadlineDetails();
    for (std::size_t m = 0; m < run.MoveCount(); ++m) {
        SweepRow row;
        row.Order = side.Order;
        row.MoveIndex = firstMoveIndex + m;
        row.Defender = side.Name;
        row.Move = run.MoveName(m);
        row.DefenderHP = run.EnemyHP();
        row.DefenderLevel = side.Level;
        const bool inGeneration1 = generation1 && GetRBYBasePow(row.Move) != 0;
        for (const Generation generation : {Generation::RBY, Generation::GSC})
            row.Generations[static_cast<std::size_t>(generation)] =
                GenerationCell(details.Moves[m], generation, inGeneration1);
        rows.push_back(std::move(row));
    }
}

int HeadlineHits(const KoChance& ko) {
    return ko.Kind == KoKind::Chances ? ko.FirstHits : 0;
}

int RosterLevel(const Form& form) {
    const std::optional<std::int64_t> level = ReadPlainWholeNumber(form.Text(Field::EnemyLevel));
    return level && *level >= 1 && *level <= 100 ? static_cast<int>(*level) : kRosterDefaultLevel;
}

std::vector<SweepDefender> RosterDefenders(const Form& form) {
    const int level = RosterLevel(form);
    const std::string levelText = std::to_string(level);
    const bool dittoMetalPowder = form.Ticked(Field::DittoMetalPowder);
    std::vector<SweepDefender> defenders;
    defenders.reserve(kSpeciesCount);
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        const SpeciesId species{static_cast<std::uint8_t>(i)};
        // "Max Stat" as the form's own button gives it, so that its rules choose the formula:
        // whole numbers within the boxes' ranges for a species and a level 1 ... 100.
        const MaxStatOutcome max =
            MaxStat(Side::Defender, SpeciesName(species), levelText, form.Rules());
        const auto stat = [&max](std::size_t box) {
            return static_cast<std::int16_t>(ReadPlainWholeNumber(max.Fill.StatTexts[box]).value_or(1));
        };
        SweepDefender& defender = defenders.emplace_back();
        defender.Species = species;
        defender.Level = static_cast<std::int16_t>(level);
        defender.HP = stat(0);
        defender.Defense = stat(1);
        defender.SpecialDefense = stat(2);
        defender.SpecialRBY = stat(3);
        defender.DittoMetalPowder = dittoMetalPowder && SpeciesName(species) == "Ditto";
    }
    return defenders;
}

std::vector<std::string> SweepMoves(const Form& form) {
    std::vector<std::string> moves;
    // A remembered set's moves, those the move list has, in the set's order.
    if (const Set* set = form.SideSet(Side::Attacker)) {
        for (const std::string& move : set->Moves)
            if (FindMove(move)) moves.push_back(move);
        return moves;
    }
    for (const Field field : {Field::Skill, Field::Skill2})
        if (!form.Text(field).empty()) moves.push_back(form.Text(field));
    return moves;
}

SweepOutcome Sweep(const Form& form, const std::vector<SweepDefender>& defenders) {
    SweepOutcome outcome;
    const std::vector<std::string> moves = SweepMoves(form);
    // A run takes two moves; the moves go in pairs, in their order.
    std::vector<std::pair<std::string_view, std::string_view>> runs;
    for (std::size_t i = 0; i < moves.size(); i += 2)
        runs.emplace_back(moves[i], i + 1 < moves.size() ? std::string_view(moves[i + 1]) : "");
    if (runs.empty()) runs.emplace_back("", "");  // refused below as the window refuses it

    // Each pair of moves is checked once, when the first defender comes to it, as the window
    // checks it; every defender changes only the defender's side of that battle. Setting the
    // moves forgets the attacker's set on the pairing, but every move is the set's, and so are
    // the DVs of its Hidden Power.
    const Set* attackerSet = form.SideSet(Side::Attacker);
    std::vector<CheckedRun> checked;
    checked.reserve(runs.size());  // no move: the inputs read the pairings' texts
    RunResult run;
    KoMemo memo;
    outcome.Rows.reserve(defenders.size() * moves.size());
    for (std::size_t d = 0; d < defenders.size(); ++d) {
        const SweepDefender& defender = defenders[d];
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::optional<Refusal> refusal;
            if (d == 0) {
                refusal = CheckRun(form, defender, runs[r].first, runs[r].second,
                                   checked.emplace_back());
                checked.back().Checked.Attacker.Set = attackerSet;
            }
            // A refusal after the check is a damage beyond 32 bits, and stops the table as it
            // stops a run.
            if (!refusal)
                refusal = RunBattle(WithDefender(checked[r].Checked, defender), run,
                                    &checked[r].Inputs);
            if (refusal) {
                outcome.Refusal = refusal;
                outcome.Rows.clear();
                return outcome;
            }
            const std::string_view species = SpeciesName(defender.Species);
            // Generation 1 knows the pairing only when it knows both species.
            const bool generation1 =
                IsGeneration1Species(run.AttackPokemon()) && IsGeneration1Species(species);
            AppendSweepRows(run, {d, species, defender.Level},
                            outcome.Rows.size() - d * moves.size(), generation1, outcome.Rows,
                            &memo);
        }
    }
    RankRows(outcome.Rows);
    return outcome;
}

bool SweepBefore(const SweepRow& a, const SweepRow& b, SweepKey key) {
    int order = 0;
    switch (key) {
        case SweepKey::Defender:
            order = a.Defender.compare(b.Defender);
            break;
        case SweepKey::Move:
            order = a.Move.compare(b.Move);
            break;
        case SweepKey::RBY:
            order = CompareKo(a, b, Generation::RBY, false);
            break;
        case SweepKey::RBYWithCriticals:
            order = CompareKo(a, b, Generation::RBY, true);
            break;
        case SweepKey::GSC:
            order = CompareKo(a, b, Generation::GSC, false);
            break;
        case SweepKey::GSCWithCriticals:
            order = CompareKo(a, b, Generation::GSC, true);
            break;
    }
    if (order != 0) return order < 0;
    return a.Order != b.Order ? a.Order < b.Order : a.MoveIndex < b.MoveIndex;
}

void RankRows(std::vector<SweepRow>& rows) {
    // Places sorted, then each row moved once: a row is large (its chances' wide counts).
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
        return SweepBefore(rows[a], rows[b], SweepKey::GSC);
    });
    std::vector<SweepRow> ranked;
    ranked.reserve(rows.size());
    for (const std::size_t place : order) ranked.push_back(std::move(rows[place]));
    rows = std::move(ranked);
}

}  // namespace vantorel
