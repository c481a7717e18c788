// SPDX-License-Identifier: MIT
#include "engine/chances/ko_counts.h"
#include "vantorel/run_result.h"

#include "data/items.h"
#include "data/multi_hit_moves.h"
#include "data/species.h"
#include "engine/formulas/critical_chance.h"
#include "engine/formulas/damage_formulas.h"
#include "engine/chances/hit_chance.h"
#include "engine/formulas/move_pass.h"
#include "engine/chances/turn_plan.h"
#include "engine/tables/ko_memo.h"

namespace vantorel {

// Answers questions about one finished run: names, rolls, and knock-out details worked out from
// the stored battle and columns. A move count of 0 marks a result without a run, and the name
// getters then answer empty. CountDetails does the heavy work by taking each move through both
// generations, from rolls to use ranges, turn plan and knock-out chances. Details keeps its answer
// until Clear, while HeadlineDetails counts anew on each call, optionally through a memo shared
// with other runs. WriteRecord copies the shown damages and names into the flat record.
std::int32_t ColumnDamage::Roll(int factor) const {
    // A completed run checked the rolls of 217 and 255; every other lies between them.
    return static_cast<std::int32_t>(
        ApplyRandom(BeforeRandom, static_cast<std::int16_t>(factor), RandomKeepsOne));
}

// Index 0 holds the roll of kLowestFactor and each next index the factor one higher; the knock-out
// counts take the rolls in this form.
Rolls ColumnDamage::AllRolls() const {
    Rolls rolls{};
    for (std::size_t i = 0; i < kRollCount; ++i)
        rolls[i] = Roll(kLowestFactor + static_cast<int>(i));
    return rolls;
}

void RunResult::Clear() {
    // What a completed run makes meaningful is guarded by the move count.
    battle_.Rules = vantorel::Rules::Classic;
    // The sets are held by plain pointer, so a cleared result must not go on pointing at a set its
    // owner may since have dropped.
    battle_.Attacker.Set = nullptr;
    battle_.Defender.Set = nullptr;
    sets_ = {};
    moveCount_ = 0;
    // Without this, Details would go on answering for the previous run.
    details_.reset();
}

// The texts of unlisted names sit at fixed places: 0 the attacker, 1 the defender, 2 and 3 the
// moves.
std::string_view RunResult::AttackPokemon() const {
    if (moveCount_ == 0) return {};
    const SpeciesId id = battle_.Attacker.Species;
    return id == kUnlistedSpecies ? Unlisted(0) : SpeciesName(id);
}

std::string_view RunResult::DefendPokemon() const {
    if (moveCount_ == 0) return {};
    const SpeciesId id = battle_.Defender.Species;
    return id == kUnlistedSpecies ? Unlisted(1) : SpeciesName(id);
}

// The HasMove check must come first, as SecondMove is dereferenced without a test of its own.
std::string_view RunResult::MoveName(std::size_t move) const {
    if (!HasMove(move)) return {};
    const MoveId id = move == 0 ? battle_.Move : *battle_.SecondMove;
    return id == kUnlistedMove ? Unlisted(2 + move) : vantorel::MoveName(id);
}

std::string_view RunResult::DefenderItem() const {
    if (moveCount_ == 0 || battle_.Defender.Item == kNoItem) return {};
    return ItemName(battle_.Defender.Item);
}

bool RunResult::DefenderHoldsLeftovers() const {
    const ItemEffect& item = EffectOf(battle_.Defender.Item);
    return moveCount_ != 0 && item.Rule == ItemRule::RecoversAfterEachUse;
}

// The first call counts and stores; later calls return the same object. The reference does not
// outlast Clear, which destroys the details.
const RunDetails& RunResult::Details() const {
    if (!details_) details_ = CountDetails();
    return *details_;
}

namespace {

// A move counted per strike maps to one strike, so its chances are for a single strike;
// CountDetails sets PerStrike to say so.
Strikes StrikesOf(StrikePattern pattern) {
    switch (pattern) {
        case StrikePattern::Twice:
            return Strikes::Two;
        case StrikePattern::TwoToFive:
            return Strikes::TwoToFive;
        case StrikePattern::Once:
        case StrikePattern::CountedPerStrike:
            break;
    }
    return Strikes::One;
}

}  // namespace

RunDetails RunResult::HeadlineDetails() const {
    return CountDetails(KoDepth::Headline);
}

RunDetails RunResult::HeadlineDetails(KoMemo& memo) const {
    return CountDetails(KoDepth::Headline, &memo);
}

// The species types, the accuracy rule and the generation 1 test depend on the battle alone, so
// they are worked out once, ahead of the loop over the moves.
RunDetails RunResult::CountDetails(KoDepth depth, KoMemo* memo) const {
    const TypePair rbyTypes = SpeciesTypes(battle_.Defender.Species);
    const TypePair gscTypes = Gen2Types(battle_.Defender.Species, rbyTypes);
    const bool lowersAccuracy = EffectOf(battle_.Defender.Item).Rule == ItemRule::LowersAccuracy;
    RunDetails details;
    details.Moves.resize(moveCount_);
    // Generation 1 knows neither side's species when one of them came later.
    const bool speciesInGeneration1 =
        IsGeneration1Species(AttackPokemon()) && IsGeneration1Species(DefendPokemon());
    for (std::size_t m = 0; m < moveCount_; ++m) {
        const MoveResult& move = moves_[m];
        const std::string_view name = MoveName(m);
        MoveDetails& out = details.Moves[m];
        for (std::size_t c = 0; c < kColumnCount; ++c)
            out.ColumnRolls[c] = move.Columns[c].AllRolls();
        // Indexed by the Generation value below, so the generation 1 chance must stay first.
        const std::array<std::int32_t, 2> chances = {
            Gen1CriticalChance(AttackPokemon(), name, basis_[m].RBYPower),
            Gen2CriticalChance(name, basis_[m].GSCPower)};
        const StrikePattern pattern = StrikePatternOf(name);
        out.PerStrike = pattern == StrikePattern::CountedPerStrike;
        KnockOutCounter counter;  // the generations' rolls are often the same
        for (const Generation generation : {Generation::RBY, Generation::GSC}) {
            const bool rby = generation == Generation::RBY;
            const auto normal = static_cast<std::size_t>(rby ? Column::RBY : Column::GSC);
            const auto critical =
                static_cast<std::size_t>(rby ? Column::RBYCritical : Column::GSCCritical);
            const std::int32_t chance = chances[static_cast<std::size_t>(generation)];
            GenerationDetails& g = out.Generations[static_cast<std::size_t>(generation)];
            g.CriticalChance = chance;
            // Generation 1 works a use out once; generation 2 has Leftovers.
            g.Use = {StrikesOf(pattern), rby,
                     !rby && DefenderHoldsLeftovers() ? LeftoversRecovery(EnemyHP()) : 0};
            // Worked out before the generation test, so a move or species outside generation 1
            // still gets its use ranges there.
            for (const std::size_t column : {normal, critical})
                out.UseRanges[column] = UseDamageRange(out.ColumnRolls[column], g.Use);
            // A generation 1 power of 0 takes the move out of that generation, even when both
            // species belong to it. What follows is then skipped, and the turn plan, hit chance
            // and knock-out chances keep their defaults.
            g.InGeneration = !rby || (speciesInGeneration1 && basis_[m].RBYPower != 0);
            if (!g.InGeneration) continue;
            g.Turns = PlanTurns(battle_.Conditions.Turns, DefenderHoldsLeftovers(), generation,
                                EnemyHP(), rby ? rbyTypes : gscTypes);
            g.HitChance = HitChance(name, generation, battle_.Conditions.Weather, lowersAccuracy);
            // The tables show no chance with misses: their headlines leave it out.
            const std::int32_t hit = depth == KoDepth::Headline ? 256 : g.HitChance;
            const TurnCount turns{&g.Turns, hit};
            // Both ways take the same rolls, chance, HP and turns; the memo is also handed the
            // counter, to count with.
            GenerationKo ko =
                memo != nullptr
                    ? memo->Chances(counter, out.ColumnRolls[normal], out.ColumnRolls[critical],
                                    chance, EnemyHP(), g.Use, depth, turns)
                    : counter.Chances(out.ColumnRolls[normal], out.ColumnRolls[critical], chance,
                                      EnemyHP(), g.Use, depth, turns);
            // The normal and critical chances belong to a damage column, while the mixed ones span
            // both columns and so go to the generation.
            out.Ko[normal] = std::move(ko.Normal);
            out.Ko[critical] = std::move(ko.Critical);
            g.WithCriticals = std::move(ko.WithCriticals);
            g.WithCriticalsAndMisses = std::move(ko.WithCriticalsAndMisses);
        }
    }
    return details;
}

void RunResult::WriteRecord(DamageResults& record) const {
    // kDamageFields: per move, four columns of minimum, average, maximum.
    std::size_t field = 0;
    // With one move the loops write the first 12 fields, and the record's other 12 keep what they
    // held.
    for (std::size_t m = 0; m < moveCount_; ++m)
        for (const ColumnDamage& column : moves_[m].Columns)
            for (const std::int32_t shown : column.Shown)
                record.*kDamageFields[field++].Member = shown;
    record.EnemyHP = EnemyHP();
    record.AttackPokemon.assign(AttackPokemon());
    record.DefendPokemon.assign(DefendPokemon());
    record.Skill.assign(MoveName(0));
    // Without a second move MoveName answers empty, which clears any name the record held.
    record.Skill2.assign(MoveName(1));
}

}  // namespace vantorel
