// SPDX-License-Identifier: MIT
// The whole "Calculate Damage" run, from the control texts to the rewritten result, and the
// result's details.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>

#include "engine/ko_counts.h"
#include "engine/battle_inputs.h"
#include "engine/battle_setup.h"
#include "engine/calculation_run.h"
#include "vantorel/form.h"
#include "vantorel/ko_chance.h"
#include "vantorel/run_result.h"

namespace {

using vantorel::BattleInputs;
using vantorel::RunResult;

// Two moves with every condition in play: stages on all four stats, Rage builds, both
// screens, burn, badge, Metal Powder, Defense Curl, a boosting item, weather, Stadium, and a
// second move whose power depends on the battle.
BattleInputs EveryCondition() {
    BattleInputs in;
    in.AttackPokemon = "Typhlosion";
    in.DefendPokemon = "Magneton";
    in.Skill = "Fire Blast";
    in.Skill2 = "Rollout";
    in.Level = "100";
    in.HP = "359";
    in.CurrentHP = "120";
    in.Attack = "294";
    in.SpecialAttack = "350";
    in.SpecialRBY = "350";
    in.EnemyHP = "303";
    in.Defense = "288";
    in.SpecialDefense = "262";
    in.EnemySpecialRBY = "298";
    in.AttackStage = "2";
    in.SpecialAttackStage = "-1";
    in.DefenseStage = "-3";
    in.SpecialDefenseStage = "4";
    in.Repeat = "3";
    in.Magnitude = "7";
    in.Turn = "2";
    in.Happiness = "200";
    in.RageBuilds = "2";
    in.Burned = true;
    in.DittoMetalPowder = true;
    in.Reflect = true;
    in.LightScreen = true;
    in.BadgeEffect = true;
    in.DefCurl = true;
    in.Item = "Charcoal";
    in.Weather = "Sunny Day";
    in.Mode = vantorel::GameMode::Stadium;
    return in;
}

BattleInputs OneMove() {
    BattleInputs in;
    in.AttackPokemon = "Mewtwo";
    in.DefendPokemon = "Chansey";
    in.Skill = "Psychic";
    in.Level = "100";
    in.HP = "415";
    in.Attack = "318";
    in.SpecialAttack = "406";
    in.SpecialRBY = "406";
    in.EnemyHP = "703";
    in.Defense = "108";
    in.SpecialDefense = "308";
    in.EnemySpecialRBY = "308";
    return in;
}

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
    for (const auto& [field, text] : {std::pair{Field::AttackPokemon, in.AttackPokemon},
                                      {Field::DefendPokemon, in.DefendPokemon},
                                      {Field::Skill, in.Skill},
                                      {Field::Skill2, in.Skill2},
                                      {Field::Level, in.Level},
                                      {Field::HP, in.HP},
                                      {Field::CurrentHP, in.CurrentHP},
                                      {Field::Attack, in.Attack},
                                      {Field::SpecialAttack, in.SpecialAttack},
                                      {Field::SpecialRBY, in.SpecialRBY},
                                      {Field::EnemyHP, in.EnemyHP},
                                      {Field::Defense, in.Defense},
                                      {Field::SpecialDefense, in.SpecialDefense},
                                      {Field::EnemySpecialRBY, in.EnemySpecialRBY},
                                      {Field::AttackStage, in.AttackStage},
                                      {Field::SpecialAttackStage, in.SpecialAttackStage},
                                      {Field::DefenseStage, in.DefenseStage},
                                      {Field::SpecialDefenseStage, in.SpecialDefenseStage},
                                      {Field::Repeat, in.Repeat},
                                      {Field::Magnitude, in.Magnitude},
                                      {Field::Turn, in.Turn},
                                      {Field::Happiness, in.Happiness},
                                      {Field::RageBuilds, in.RageBuilds},
                                      {Field::Item, in.Item},
                                      {Field::Weather, in.Weather}})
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
    in.Skill2 = "Ice Beam";
    RunDetails(state, in);
}

// The slowest setup found: hits of about a tenth of the most HP there is, so that the counts
// run to ten hits over thousands of totals.
void BM_DetailsTenthsOfTheMostHP(benchmark::State& state) {
    BattleInputs in = OneMove();
    in.Skill2 = "Ice Beam";
    in.DefendPokemon = "Machamp";
    in.EnemyHP = "32767";
    in.SpecialAttack = "600";
    in.SpecialRBY = "600";
    in.SpecialDefense = "10";
    in.EnemySpecialRBY = "10";
    in.BadgeEffect = true;
    RunDetails(state, in);
}

// One single-strike move with steps between uses: the run from a checked setup and its details.
void RunDetailsWithTurns(benchmark::State& state, const BattleInputs& inputs,
                         vantorel::BetweenUses turns) {
    vantorel::BattleSetup setup;
    if (vantorel::CheckBattleSetup(inputs, setup)) {
        state.SkipWithError("the benchmark's inputs are refused");
        return;
    }
    setup.Turns = turns;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&setup);
        RunResult result;
        auto refusal = vantorel::RunSetup(setup, result);
        benchmark::DoNotOptimize(refusal);
        benchmark::DoNotOptimize(result.Details());
    }
}

// "Psychic" on Chansey @ Leftovers, poisoned, seeded, in a sandstorm, after Spikes, at 600 HP.
void BM_DetailsMewtwoAgainstChanseyBetweenUses(benchmark::State& state) {
    BattleInputs in = OneMove();
    in.DefenderItem = "Leftovers";
    RunDetailsWithTurns(state, in, {vantorel::DefenderStatus::Poison, true, true, true, false, 600});
}
// Each condition alone: poison; Leftovers (as before this turn); Toxic with the defender first.
void BM_DetailsMewtwoAgainstChanseyPoisoned(benchmark::State& state) {
    RunDetailsWithTurns(state, OneMove(), {vantorel::DefenderStatus::Poison});
}
void BM_DetailsMewtwoAgainstChanseyLeftovers(benchmark::State& state) {
    BattleInputs in = OneMove();
    in.DefenderItem = "Leftovers";
    RunDetailsWithTurns(state, in, {});
}
void BM_DetailsMewtwoAgainstChanseyToxicFirst(benchmark::State& state) {
    RunDetailsWithTurns(state, OneMove(), {vantorel::DefenderStatus::Toxic, false, false, false, true, 0});
}
// A move that misses three times in ten: "Thunder" with its fourth chance in both generations.
void BM_DetailsThunderAgainstChanseySandstorm(benchmark::State& state) {
    BattleInputs in = OneMove();
    in.Skill = "Thunder";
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

BENCHMARK(BM_KoTwoToFiveStrikesGSC);
BENCHMARK(BM_KoTwoToFiveStrikesRBY);
BENCHMARK(BM_KoTwoToFiveStrikesLeftovers);
BENCHMARK(BM_KoOneStrikeLeftovers);
BENCHMARK(BM_KoOneStrike);

}  // namespace
