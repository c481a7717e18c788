// SPDX-License-Identifier: MIT
// The whole "Calculate Damage" run, from the control texts to the rewritten result, and the
// result's details.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>

#include "engine/chances/ko_counts.h"
#include "engine/chances/turn_plan.h"
#include "engine/run/battle_inputs.h"
#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "vantorel/form.h"
#include "vantorel/ko_chance.h"
#include "vantorel/run_result.h"
#include "run_fixture.h"

namespace {

using vantorel::BattleInputs;
using vantorel::Field;
using vantorel::RunResult;

// Two moves with every condition in play: stages on all four stats, Rage builds, both
// screens, burn, badge, Metal Powder, Defense Curl, a boosting item, weather, Stadium, and a
// second move whose power depends on the battle.
BattleInputs EveryCondition() {
    BattleInputs in;
    in[Field::AttackPokemon] = "Typhlosion";
    in[Field::DefendPokemon] = "Magneton";
    in[Field::Skill] = "Fire Blast";
    in[Field::Skill2] = "Rollout";
    in[Field::Level] = "100";
    in[Field::HP] = "359";
    in[Field::CurrentHP] = "120";
    in[Field::Attack] = "294";
    in[Field::SpecialAttack] = "350";
    in[Field::SpecialRBY] = "350";
    in[Field::EnemyHP] = "303";
    in[Field::Defense] = "288";
    in[Field::SpecialDefense] = "262";
    in[Field::EnemySpecialRBY] = "298";
    in[Field::AttackStage] = "2";
    in[Field::SpecialAttackStage] = "-1";
    in[Field::DefenseStage] = "-3";
    in[Field::SpecialDefenseStage] = "4";
    in[Field::Repeat] = "3";
    in[Field::Magnitude] = "7";
    in[Field::Turn] = "2";
    in[Field::Happiness] = "200";
    in[Field::RageBuilds] = "2";
    in.SetTicked(Field::Burned, true);
    in.SetTicked(Field::DittoMetalPowder, true);
    in.SetTicked(Field::Reflect, true);
    in.SetTicked(Field::LightScreen, true);
    in.SetTicked(Field::BadgeEffect, true);
    in.SetTicked(Field::DefCurl, true);
    in[Field::Item] = "Charcoal";
    in[Field::Weather] = "Sunny Day";
    in.Mode = vantorel::GameMode::Stadium;
    return in;
}

BattleInputs OneMove() { return vantorel::testing::MewtwoAgainstChansey(); }

void RunOnce(benchmark::State& state, const BattleInputs& inputs) {
    RunResult result;
    if (vantorel::RunCalculation(inputs, result)) {
        state.SkipWithError("the benchmark's inputs are refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(&inputs);
        auto refusal = vantorel::RunCalculation(inputs, result);
        benchmark::DoNotOptimize(refusal);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}

void BM_TwoMovesEveryCondition(benchmark::State& state) {
    RunOnce(state, EveryCondition());
}
void BM_OneMove(benchmark::State& state) {
    RunOnce(state, OneMove());
}

// The front ends' path: the form's texts to the same run, through the field table.
void BM_FormTwoMovesEveryCondition(benchmark::State& state) {
    const BattleInputs in = EveryCondition();
    vantorel::Form form;
    using vantorel::Field;
    for (const auto& [field, text] : {std::pair{Field::AttackPokemon, in[Field::AttackPokemon]},
                                      {Field::DefendPokemon, in[Field::DefendPokemon]},
                                      {Field::Skill, in[Field::Skill]},
                                      {Field::Skill2, in[Field::Skill2]},
                                      {Field::Level, in[Field::Level]},
                                      {Field::HP, in[Field::HP]},
                                      {Field::CurrentHP, in[Field::CurrentHP]},
                                      {Field::Attack, in[Field::Attack]},
                                      {Field::SpecialAttack, in[Field::SpecialAttack]},
                                      {Field::SpecialRBY, in[Field::SpecialRBY]},
                                      {Field::EnemyHP, in[Field::EnemyHP]},
                                      {Field::Defense, in[Field::Defense]},
                                      {Field::SpecialDefense, in[Field::SpecialDefense]},
                                      {Field::EnemySpecialRBY, in[Field::EnemySpecialRBY]},
                                      {Field::AttackStage, in[Field::AttackStage]},
                                      {Field::SpecialAttackStage, in[Field::SpecialAttackStage]},
                                      {Field::DefenseStage, in[Field::DefenseStage]},
                                      {Field::SpecialDefenseStage, in[Field::SpecialDefenseStage]},
                                      {Field::Repeat, in[Field::Repeat]},
                                      {Field::Magnitude, in[Field::Magnitude]},
                                      {Field::Turn, in[Field::Turn]},
                                      {Field::Happiness, in[Field::Happiness]},
                                      {Field::RageBuilds, in[Field::RageBuilds]},
                                      {Field::Item, in[Field::Item]},
                                      {Field::Weather, in[Field::Weather]}})
        form.Set(field, text);
    for (Field check : {Field::Burned, Field::DittoMetalPowder, Field::Reflect, Field::LightScreen,
                        Field::BadgeEffect, Field::DefCurl})
        form.SetTicked(check, true);
    form.SetGame(vantorel::GameMode::Stadium);
    if (form.Calculate()) {
        state.SkipWithError("the benchmark's inputs are refused");
        return;
    }
    for (auto _ : state) {
        auto refusal = form.Calculate();
        benchmark::DoNotOptimize(refusal);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_TwoMovesEveryCondition);
BENCHMARK(BM_OneMove);
BENCHMARK(BM_FormTwoMovesEveryCondition);

// A run and its details asked for: every roll of each column and every knock-out chance,
// without and with critical hits.
void RunDetails(benchmark::State& state, const BattleInputs& inputs) {
    if (RunResult probe; vantorel::RunCalculation(inputs, probe)) {
        state.SkipWithError("the benchmark's inputs are refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(&inputs);
        RunResult result;
        auto refusal = vantorel::RunCalculation(inputs, result);
        benchmark::DoNotOptimize(refusal);
        benchmark::DoNotOptimize(result.Details());
    }
}

// Mewtwo against Chansey at their level-100 "Max Stat" numbers, "Psychic" and "Ice Beam".
void BM_DetailsMewtwoAgainstChansey(benchmark::State& state) {
    BattleInputs in = OneMove();
    in[Field::Skill2] = "Ice Beam";
    RunDetails(state, in);
}

// The slowest setup found: hits of about a tenth of the most HP there is, so that the counts
// run to ten hits over thousands of totals.
void BM_DetailsTenthsOfTheMostHP(benchmark::State& state) {
    BattleInputs in = OneMove();
    in[Field::Skill2] = "Ice Beam";
    in[Field::DefendPokemon] = "Machamp";
    in[Field::EnemyHP] = "32767";
    in[Field::SpecialAttack] = "600";
    in[Field::SpecialRBY] = "600";
    in[Field::SpecialDefense] = "10";
    in[Field::EnemySpecialRBY] = "10";
    in.SetTicked(Field::BadgeEffect, true);
    RunDetails(state, in);
}

// One single-strike move with steps between uses: the run from a checked setup and its details.
void RunDetailsWithTurns(benchmark::State& state, const BattleInputs& inputs,
                         vantorel::BetweenUses turns) {
    vantorel::Battle battle;
    if (vantorel::CheckBattle(inputs, battle)) {
        state.SkipWithError("the benchmark's inputs are refused");
        return;
    }
    battle.Conditions.Turns = turns;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&battle);
        RunResult result;
        auto refusal = vantorel::Calculate(battle, result);
        benchmark::DoNotOptimize(refusal);
        benchmark::DoNotOptimize(result.Details());
    }
}

// "Psychic" on Chansey @ Leftovers, poisoned, seeded, in a sandstorm, after Spikes, at 600 HP.
void BM_DetailsMewtwoAgainstChanseyBetweenUses(benchmark::State& state) {
    BattleInputs in = OneMove();
    in[vantorel::Field::DefenderItem] = "Leftovers";
    RunDetailsWithTurns(state, in, {vantorel::DefenderStatus::Poison, true, true, true, false, 600});
}
// Each condition alone: poison; Leftovers (as before this turn); Toxic with the defender first.
void BM_DetailsMewtwoAgainstChanseyPoisoned(benchmark::State& state) {
    RunDetailsWithTurns(state, OneMove(), {vantorel::DefenderStatus::Poison});
}
void BM_DetailsMewtwoAgainstChanseyLeftovers(benchmark::State& state) {
    BattleInputs in = OneMove();
    in[vantorel::Field::DefenderItem] = "Leftovers";
    RunDetailsWithTurns(state, in, {});
}
void BM_DetailsMewtwoAgainstChanseyToxicFirst(benchmark::State& state) {
    RunDetailsWithTurns(state, OneMove(), {vantorel::DefenderStatus::Toxic, false, false, false, true, 0});
}
// A move that misses three times in ten: "Thunder" with its fourth chance in both generations.
void BM_DetailsThunderAgainstChanseySandstorm(benchmark::State& state) {
    BattleInputs in = OneMove();
    in[vantorel::Field::Skill] = "Thunder";
    RunDetailsWithTurns(state, in, {vantorel::DefenderStatus::None, false, true, false, false, 0});
}

BENCHMARK(BM_DetailsMewtwoAgainstChansey);
BENCHMARK(BM_DetailsTenthsOfTheMostHP);
BENCHMARK(BM_DetailsMewtwoAgainstChanseyBetweenUses);
BENCHMARK(BM_DetailsMewtwoAgainstChanseyPoisoned);
BENCHMARK(BM_DetailsMewtwoAgainstChanseyLeftovers);
BENCHMARK(BM_DetailsMewtwoAgainstChanseyToxicFirst);
BENCHMARK(BM_DetailsThunderAgainstChanseySandstorm);

}  // namespace

namespace {

vantorel::Rolls Spread(std::int32_t low, std::int32_t high) {
    vantorel::Rolls rolls{};
    for (int i = 0; i < 39; ++i) rolls[static_cast<std::size_t>(i)] = low + (high - low) * i / 38;
    return rolls;
}

void CountKnockOuts(benchmark::State& state, const vantorel::Rolls& rolls,
                    const vantorel::Rolls& criticalRolls, std::int32_t chance, std::int16_t hp,
                    const vantorel::UseRule& rule) {
    for (auto _ : state) {
        vantorel::GenerationKo ko = vantorel::KnockOutChances(rolls, criticalRolls, chance, hp, rule);
        benchmark::DoNotOptimize(ko);
    }
}

// Knock-out chances alone, all three forms. A Fury Attack of 22-27 a strike (44-54 critical)
// on 523 HP: each strike drawn afresh (generation 2), then one roll a use (generation 1).
void BM_KoTwoToFiveStrikesGSC(benchmark::State& state) {
    CountKnockOuts(state, Spread(22, 27), Spread(44, 54), 17, 523,
                   {vantorel::Strikes::TwoToFive, false, 0});
}
void BM_KoTwoToFiveStrikesRBY(benchmark::State& state) {
    CountKnockOuts(state, Spread(22, 27), Spread(44, 54), 65, 523,
                   {vantorel::Strikes::TwoToFive, true, 0});
}
// The same with Leftovers (32 a use).
void BM_KoTwoToFiveStrikesLeftovers(benchmark::State& state) {
    CountKnockOuts(state, Spread(22, 27), Spread(44, 54), 17, 523,
                   {vantorel::Strikes::TwoToFive, false, vantorel::LeftoversRecovery(523)});
}
// Mewtwo's Psychic on Chansey with Leftovers (43 a use).
void BM_KoOneStrikeLeftovers(benchmark::State& state) {
    CountKnockOuts(state, Spread(130, 153), Spread(257, 303), 17, 703,
                   {vantorel::Strikes::One, false, vantorel::LeftoversRecovery(703)});
}
// ... and without, for comparison.
void BM_KoOneStrike(benchmark::State& state) {
    CountKnockOuts(state, Spread(130, 153), Spread(257, 303), 17, 703, {});
}

// Psychic on a poisoned Chansey @ Leftovers in a sandstorm (GSC), all four forms: the chain's
// single-strike case with steps that take and give HP.
void BM_KoOneStrikeBetweenUses(benchmark::State& state) {
    vantorel::BetweenUses turns;
    turns.Status = vantorel::DefenderStatus::Poison;
    turns.Sandstorm = true;
    const vantorel::TurnPlan plan = vantorel::PlanTurns(turns, true, vantorel::Generation::GSC, 703,
                                                        {vantorel::Type::Normal, vantorel::Type::Normal});
    for (auto _ : state) {
        vantorel::GenerationKo ko = vantorel::KnockOutChances(Spread(130, 153), Spread(257, 303), 17,
                                                              703, {}, vantorel::KoDepth::Ladder,
                                                              {&plan, 230});
        benchmark::DoNotOptimize(ko);
    }
}

BENCHMARK(BM_KoTwoToFiveStrikesGSC);
BENCHMARK(BM_KoOneStrikeBetweenUses);
BENCHMARK(BM_KoTwoToFiveStrikesRBY);
BENCHMARK(BM_KoTwoToFiveStrikesLeftovers);
BENCHMARK(BM_KoOneStrikeLeftovers);
BENCHMARK(BM_KoOneStrike);

}  // namespace
