// SPDX-License-Identifier: MIT
// Team against team: six sets against six, four moves each, both ways, each pairing's best
// move per generation with its description line.

#include <benchmark/benchmark.h>

#include <string_view>

#include "vantorel/form.h"
#include "vantorel/matchup.h"

namespace {

// Adjacent literals join into one text: a header line of species, "@" and item, then four "- "
// move lines, with a blank line ("\n\n") between sets. Hidden Power appears both as "HP Ice" and
// as "Hidden Power [Bug]".
constexpr std::string_view kFirst =
    "Snorlax @ Leftovers\n- Body Slam\n- Earthquake\n- Double-Edge\n- Fire Blast\n\n"
    "Zapdos @ Leftovers\n- Thunderbolt\n- Drill Peck\n- Thunder\n- HP Ice\n\n"
    "Tyranitar @ Leftovers\n- Rock Slide\n- Crunch\n- Earthquake\n- Fire Blast\n\n"
    "Cloyster @ Leftovers\n- Surf\n- Ice Beam\n- Explosion\n- Spikes\n\n"
    "Exeggutor @ Leftovers\n- Psychic\n- Giga Drain\n- Explosion\n- HP Fire\n\n"
    "Marowak @ Thick Club\n- Earthquake\n- Rock Slide\n- Return\n- Hidden Power [Bug]\n";
constexpr std::string_view kSecond =
    "Skarmory @ Leftovers\n- Drill Peck\n- Steel Wing\n- Return\n- HP Ground\n\n"
    "Raikou @ Leftovers\n- Thunderbolt\n- Thunder\n- Crunch\n- HP Water\n\n"
    "Vaporeon @ Leftovers\n- Surf\n- Ice Beam\n- Return\n- Double-Edge\n\n"
    "Machamp @ Leftovers\n- Cross Chop\n- Rock Slide\n- Earthquake\n- Fire Blast\n\n"
    "Gengar @ Leftovers\n- Thunderbolt\n- Ice Punch\n- Fire Punch\n- Dynamicpunch\n\n"
    "Starmie @ Leftovers\n- Surf\n- Psychic\n- Thunderbolt\n- Ice Beam\n";

// Both teams go in as raw text on each pass, so reading them is part of the measured time. Six
// against six makes 36 pairings; four moves each, both ways, come to 288 move and target pairs.
void BM_SixAgainstSix(benchmark::State& state) {
    vantorel::Form form;
    // Return's power follows happiness: 255 gives its highest, 255 * 2 / 5 = 102. Marowak,
    // Skarmory and Vaporeon carry it.
    form.Set(vantorel::Field::Happiness, "255");
    for (auto _ : state) benchmark::DoNotOptimize(vantorel::TeamAgainstTeam(form, kFirst, kSecond));
}
BENCHMARK(BM_SixAgainstSix)->Unit(benchmark::kMillisecond);

}  // namespace
