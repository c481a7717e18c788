// SPDX-License-Identifier: MIT
// A pasted team as the defenders of the table against many defenders.

#include "data/items.h"
#include "vantorel/set.h"
#include "vantorel/sweep.h"

namespace vantorel {

namespace {

SweepDefender DefenderOf(const Set& set) {
    const SetStats stats = StatsOf(set);
    SweepDefender defender;
    defender.Species = set.Species;
    defender.LevelText = std::to_string(set.Level);
    defender.HP = std::to_string(stats.HP);
    defender.Defense = std::to_string(stats.Defense);
    defender.SpecialDefense = std::to_string(stats.SpecialDefense);
    defender.SpecialRBY = std::to_string(stats.Special);
    defender.DittoMetalPowder = RaisesDefenses(set.Item, set.Species);
    defender.Item = set.Item.empty() ? "None" : set.Item;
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
