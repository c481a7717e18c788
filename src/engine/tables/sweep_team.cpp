// SPDX-License-Identifier: MIT
// A pasted team as the defenders of the table against many defenders.

#include "data/items.h"
#include "vantorel/set.h"
#include "vantorel/sweep.h"

namespace vantorel {

namespace {

// A set's stats are whole numbers within the stat boxes' ranges at its level 1 ... 100.
SweepDefender DefenderOf(const Set& set) {
    const SetStats stats = StatsOf(set);
    SweepDefender defender;
    defender.Species = FindSpecies(set.Species).value_or(SpeciesId{0});
    defender.Level = static_cast<std::int16_t>(set.Level);
    defender.HP = static_cast<std::int16_t>(stats.HP);
    defender.Defense = static_cast<std::int16_t>(stats.Defense);
    defender.SpecialDefense = static_cast<std::int16_t>(stats.SpecialDefense);
    defender.SpecialRBY = static_cast<std::int16_t>(stats.Special);
    defender.DittoMetalPowder = RaisesDefenses(set.Item, set.Species);
    // No item, or "None": the form's; one not known here: none.
    if (!set.Item.empty() && set.Item != "None") defender.Item = FindItem(set.Item).value_or(kNoItem);
    return defender;
}

}  // namespace

TeamDefenders ReadTeamDefenders(std::string_view text) {
    TeamDefenders team;
    TeamReading reading = ReadTeam(text, SetRole::Defending);
    if (!reading.Error.empty()) {
        team.Error = std::move(reading.Error);
        return team;
    }
    if (reading.Sets.empty()) {
        team.Error = "The team has no set: paste one or more sets in team-export form.";
        return team;
    }
    for (SetReading& set : reading.Sets) {
        team.Sets.push_back(DefenderOf(set.Set));
        for (std::string& note : set.Notes) team.Notes.push_back(std::move(note));
    }
    return team;
}

}  // namespace vantorel
