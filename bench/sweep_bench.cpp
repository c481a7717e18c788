// SPDX-License-Identifier: MIT
// The table against every defender: an attacker's four moves on all 251 species, both
// generations, each knock-out chance with and without critical hits, ranked.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "vantorel/form.h"
#include "vantorel/sweep.h"
#include "vantorel/sweep_report.h"
#include "vantorel/sweep_table.h"

namespace {

struct Attacker {
    std::string_view Species;
    std::string_view Level;
    std::array<std::string_view, 4> Moves;
};

// A typical attacker, and ones whose moves take many hits on most of the roster, where the
// counts run longest.
constexpr std::array<Attacker, 7> kAttackers = {{
    {"Tauros", "100", {"Body Slam", "Earthquake", "Blizzard", "Hyper Beam"}},
    {"Mewtwo", "100", {"Psychic", "Ice Beam", "Thunderbolt", "Fire Blast"}},
    {"Pikachu", "50", {"Thundershock", "Quick Attack", "Slam", "Thunderbolt"}},
    {"Chansey", "100", {"Ice Beam", "Egg Bomb", "Body Slam", "Thunderbolt"}},
    {"Magikarp", "100", {"Tackle", "Struggle", "Tackle", "Struggle"}},
    {"Nidoking", "100", {"Double Kick", "Fury Attack", "Absorb", "Peck"}},
    // Four moves of two to five strikes: each use's total is a mixture, the slowest counts.
    {"Nidoking", "100", {"Fury Attack", "Pin Missile", "Comet Punch", "Fury Swipes"}},
}};

// The four moves are the two runs of the form's two move boxes.
std::array<vantorel::Form, 2> FormsOf(const Attacker& attacker) {
    std::array<vantorel::Form, 2> forms;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        vantorel::Form& form = forms[i];
        form.Set(vantorel::Field::AttackPokemon, attacker.Species);
        form.Set(vantorel::Field::Level, attacker.Level);
        form.MaxStat(vantorel::Side::Attacker);
        form.Set(vantorel::Field::Skill, attacker.Moves[2 * i]);
        form.Set(vantorel::Field::Skill2, attacker.Moves[2 * i + 1]);
    }
    return forms;
}

void BM_SweepRoster(benchmark::State& state) {
    const Attacker& attacker = kAttackers[static_cast<std::size_t>(state.range(0))];
    const std::array<vantorel::Form, 2> forms = FormsOf(attacker);
    state.SetLabel(std::string(attacker.Species));
    for (auto _ : state) {
        for (const vantorel::Form& form : forms) {
            vantorel::SweepOutcome outcome =
                vantorel::Sweep(form, vantorel::RosterDefenders(form));
            benchmark::DoNotOptimize(outcome);
        }
    }
}
BENCHMARK(BM_SweepRoster)->DenseRange(0, kAttackers.size() - 1)->Unit(benchmark::kMillisecond);

// The same with every defender poisoned in a sandstorm.
void BM_SweepRosterPoisonSandstorm(benchmark::State& state) {
    const Attacker& attacker = kAttackers[static_cast<std::size_t>(state.range(0))];
    std::array<vantorel::Form, 2> forms = FormsOf(attacker);
    for (vantorel::Form& form : forms) {
        form.Set(vantorel::Field::DefenderStatus, "Poison");
        form.SetTicked(vantorel::Field::Sandstorm, true);
    }
    state.SetLabel(std::string(attacker.Species));
    for (auto _ : state) {
        for (const vantorel::Form& form : forms) {
            vantorel::SweepOutcome outcome =
                vantorel::Sweep(form, vantorel::RosterDefenders(form));
            benchmark::DoNotOptimize(outcome);
        }
    }
}
BENCHMARK(BM_SweepRosterPoisonSandstorm)
    ->DenseRange(0, kAttackers.size() - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// What the page's "Fill the table" asks of the engine natively: Tauros's Body Slam and
// Earthquake against the roster, every cell's text and each column's order
// (tests/web/measure_sweep.mjs measures the page).
void BM_PageSweep(benchmark::State& state) {
    vantorel::Form form;
    form.Set(vantorel::Field::AttackPokemon, "Tauros");
    form.MaxStat(vantorel::Side::Attacker);
    form.Set(vantorel::Field::Skill, "Body Slam");
    form.Set(vantorel::Field::Skill2, "Earthquake");
    for (auto _ : state) {
        const vantorel::SweepTable table =
            vantorel::AgainstEveryDefender(form, vantorel::TableSource::Roster);
        std::size_t size = 0;
        for (std::size_t c = 0; c < vantorel::kSweepColumnCount; ++c) {
            size += vantorel::ColumnOrder(table, c).size();
            for (const vantorel::SweepRow& row : table.Rows)
                size += vantorel::SweepCellText(row, c).size();
        }
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_PageSweep)->Unit(benchmark::kMillisecond);

}  // namespace
