// SPDX-License-Identifier: MIT
#include "vantorel/sweep.h"

#include <algorithm>
#include <compare>

#include "data/moves.h"
#include "data/species.h"
#include "data/items.h"
#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "engine/form/form_inputs.h"
#include "engine/form/lenient_number.h"
#include "engine/tables/sweep_rows.h"
#include "vantorel/set.h"

namespace vantorel {

namespace {

constexpr int kRosterDefaultLevel = 100;

// `item` is the form's own (the between-uses choice): a set's item wins over it. Each defender
// starts full: the HP before the first use is the single run's.
void PutDefender(Form& form, const SweepDefender& defender, std::string_view item) {
    form.Set(Field::DefendPokemon, defender.Species);
    form.Set(Field::EnemyLevel, defender.LevelText);
    form.Set(Field::EnemyHP, defender.HP);
    form.Set(Field::Defense, defender.Defense);
    form.Set(Field::SpecialDefense, defender.SpecialDefense);
    form.Set(Field::EnemySpecialRBY, defender.SpecialRBY);
    form.SetTicked(Field::DittoMetalPowder, defender.DittoMetalPowder);
    form.Set(Field::DefenderItem,
             defender.Item.empty() || defender.Item == "None" ? item : std::string_view(defender.Item));
    form.Set(Field::DefenderHPNow, "");
}

// A box "Max Stat" or a set wrote: a plain whole number of the field's range.
std::optional<std::int16_t> WrittenStat(std::string_view text, Field field) {
    const std::optional<std::int64_t> value = ReadPlainWholeNumber(text);
    if (!value || *value < Info(field).Low || *value > Info(field).High) return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

// The defender's side of the battle from its boxes, read once; nullopt for boxes the run would
// refuse or whose species it would have to keep as text (then the pairing runs as the window
// runs it).
std::optional<BattleSide> DefenderSide(const SweepDefender& defender, const BattleSide& checked,
                                       ItemId formItem) {
    const std::optional<SpeciesId> species = FindSpecies(defender.Species);
    const auto hp = WrittenStat(defender.HP, Field::EnemyHP);
    const auto defense = WrittenStat(defender.Defense, Field::Defense);
    const auto specialDefense = WrittenStat(defender.SpecialDefense, Field::SpecialDefense);
    const auto special = WrittenStat(defender.SpecialRBY, Field::EnemySpecialRBY);
    if (!species || !hp || *hp == 0 || !defense || !specialDefense || !special) return std::nullopt;
    BattleSide side = checked;  // the stages are the form's
    side.Species = *species;
    side.Level = DefenderLevel(defender.LevelText);
    side.HP = *hp;
    side.Physical = *defense;
    side.Special = *specialDefense;
    side.SpecialRBY = *special;
    // A set's own item wins over the form's (the between-uses choice).
    side.Item = defender.Item.empty() || defender.Item == "None"
                    ? formItem
                    : FindItem(defender.Item).value_or(kNoItem);
    side.Set = nullptr;
    return side;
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
                     bool generation1, std::vector<SweepRow>& rows) {
    // The tables show headlines only: counting no further keeps multi-hit moves quick.
    const RunDetails details = run.HeadlineDetails();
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
    const std::string level = std::to_string(RosterLevel(form));
    const bool dittoMetalPowder = form.Ticked(Field::DittoMetalPowder);
    // "Max Stat" of the form itself, so that the form's own rules choose the formula.
    Form scratch = form;
    std::vector<SweepDefender> defenders;
    defenders.reserve(kSpeciesCount);
    for (const std::string_view species : SpeciesRoster()) {
        scratch.Set(Field::DefendPokemon, species);
        scratch.Set(Field::EnemyLevel, level);
        scratch.MaxStat(Side::Defender);  // cannot refuse: a species and a level 1 ... 100
        SweepDefender defender;
        defender.Species.assign(species);
        defender.LevelText = level;
        defender.HP = scratch.Text(Field::EnemyHP);
        defender.Defense = scratch.Text(Field::Defense);
        defender.SpecialDefense = scratch.Text(Field::SpecialDefense);
        defender.SpecialRBY = scratch.Text(Field::EnemySpecialRBY);
        defender.DittoMetalPowder = dittoMetalPowder && species == "Ditto";
        defenders.push_back(std::move(defender));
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
    Form pairing = form;
    // A run takes two moves; the moves go in pairs, in their order.
    std::vector<std::pair<std::string_view, std::string_view>> runs;
    for (std::size_t i = 0; i < moves.size(); i += 2)
        runs.emplace_back(moves[i], i + 1 < moves.size() ? std::string_view(moves[i + 1]) : "");
    if (runs.empty()) runs.emplace_back("", "");  // refused below as the window refuses it

    // Each pair of moves is checked once, with the first defender's boxes, as the window
    // checks it; every defender after that changes only the defender's side of the battle.
    // Setting the moves forgets the attacker's set on `pairing`, but every move is the set's,
    // and so are the DVs of its Hidden Power.
    const Set* attackerSet = form.SideSet(Side::Attacker);
    std::vector<std::optional<Battle>> checked(runs.size());
    RunResult run;
    outcome.Rows.reserve(defenders.size() * moves.size());
    const std::string item = form.Text(Field::DefenderItem);
    const ItemId formItem = FindItem(item).value_or(kNoItem);
    for (std::size_t d = 0; d < defenders.size(); ++d) {
        const SweepDefender& defender = defenders[d];
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::optional<Refusal> refusal;
            std::optional<BattleSide> typed;
            if (checked[r]) typed = DefenderSide(defender, checked[r]->Defender, formItem);
            if (typed) {
                Battle battle = *checked[r];
                battle.Defender = std::move(*typed);
                battle.Conditions.DittoMetalPowder = defender.DittoMetalPowder;
                refusal = RunBattle(battle, run);
            } else {
                // The defender's boxes are well formed, so a refusal is the attacker's or the
                // conditions' (or a damage beyond 32 bits), and stops the table as it stops a
                // run.
                PutDefender(pairing, defender, item);
                pairing.Set(Field::Skill, runs[r].first);
                pairing.Set(Field::Skill2, runs[r].second);
                const BattleInputs inputs = ToBattleInputs(pairing);
                Battle battle;
                refusal = CheckBattle(inputs, battle);
                battle.Attacker.Set = attackerSet;
                if (!refusal) {
                    refusal = RunBattle(battle, run, &inputs);
                    if (d == 0) checked[r] = battle;
                }
            }
            if (refusal) {
                outcome.Refusal = refusal;
                outcome.Rows.clear();
                return outcome;
            }
            const SweepRowSide side{
                d, defender.Species,
                static_cast<int>(ReadPlainWholeNumber(defender.LevelText).value_or(0))};
            // Generation 1 knows the pairing only when it knows both species.
            const bool generation1 = IsGeneration1Species(run.AttackPokemon()) &&
                                     IsGeneration1Species(defender.Species);
            AppendSweepRows(run, side, outcome.Rows.size() - d * moves.size(), generation1,
                            outcome.Rows);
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
    std::sort(rows.begin(), rows.end(), [](const SweepRow& a, const SweepRow& b) {
        return SweepBefore(a, b, SweepKey::GSC);
    });
}

}  // namespace vantorel
