// SPDX-License-Identifier: MIT
// The table against every attacker: every species of the roster with every move it can learn
// (10,032 pairs in generation 2) against one defender, each counted to its headline, and the
// best move per attacker by each generation's column.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "vantorel/attacker_table.h"
#include "vantorel/form.h"

namespace {

// A bulky defender on which most moves take many hits, a frail one, and one with Leftovers.
constexpr std::array<std::string_view, 3> kDefenders = {"Snorlax", "Alakazam", "Skarmory"};

void BM_RosterAgainstOneDefender(benchmark::State& state) {
    const std::string_view species = kDefenders[static_cast<std::size_t>(state.range(0))];
    vantorel::Form form;
    form.Set(vantorel::Field::DefendPokemon, species);
    form.MaxStat(vantorel::Side::Defender);
    if (species == "Skarmory") form.Set(vantorel::Field::DefenderItem, "Leftovers");
    state.SetLabel(std::string(species));
    for (auto _ : state) {
        const vantorel::AttackerTable table =
            vantorel::AgainstEveryAttacker(form, vantorel::AttackerSource::Roster);
        for (const vantorel::SweepKey key : {vantorel::SweepKey::GSC, vantorel::SweepKey::RBY})
            benchmark::DoNotOptimize(vantorel::ShownAttackerRows(table, key, true, ""));
    }
}
BENCHMARK(BM_RosterAgainstOneDefender)
    ->DenseRange(0, kDefenders.size() - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
