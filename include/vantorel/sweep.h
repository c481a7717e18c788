// SPDX-License-Identifier: MIT
#pragma once
// One attacker against many defenders: the attacker's moves, as the form holds them, on every
// species of the roster at "Max Stat" or on the sets of a team, ranked by how fast they knock
// out. Each row is the pairing's own calculation, with its exact knock-out chances.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/details.h"
#include "vantorel/form.h"
#include "vantorel/ids.h"
#include "vantorel/ko_chance.h"
#include "vantorel/refusal.h"

namespace vantorel {

// One defender of the table, as typed values: the stats "Max Stat" or a set gives it. Every
// defender runs on the attacker's battle, checked once, with only its own side changed.
struct SweepDefender {
    SpeciesId Species{0};
    std::int16_t Level = 100;  // 1 ... 100
    std::int16_t HP = 1;       // 1 ... and within the stat boxes' ranges
    std::int16_t Defense = 1;
    std::int16_t SpecialDefense = 1;
    std::int16_t SpecialRBY = 1;
    bool DittoMetalPowder = false;
    // A set's own held item (kNoItem for one not known here); none: the form's, which is the
    // between-uses choice.
    std::optional<ItemId> Item;
};

// The roster's level: the defender's level box when it holds a whole number from 1 to 100,
// otherwise 100.
int RosterLevel(const Form& form);

// Every species of the roster, in roster order, at "Max Stat" at RosterLevel(form) (the
// form's rules decide the formula). "Ditto + Metal Powder" is kept from the form for "Ditto"
// only.
std::vector<SweepDefender> RosterDefenders(const Form& form);

// The sets of a team-export text as defenders: each set's level, its stats from its DVs and
// stat experience, its item; "Ditto + Metal Powder" for a Ditto holding "Metal Powder".
struct TeamDefenders {
    std::string Error;               // the reader's ("line 4: IVs: 32 is above 31"); then no sets
    std::vector<SweepDefender> Sets;
    std::vector<std::string> Notes;  // the reader's notes, set by set, none on the sets' moves
};
TeamDefenders ReadTeamDefenders(std::string_view text);

// One generation's cell of a row.
struct SweepGeneration {
    bool InGeneration = true;  // false: the species or the move is not in generation 1
    std::int64_t Minimum = 0;  // the damage of one use, lowest and highest (all its strikes)
    std::int64_t Maximum = 0;
    KoChance Ko;               // without critical hits
    KoChance KoWithCriticals;  // each hit critical with the generation's chance
    bool AfterLeftovers = false;  // the defender regains HP after each use (generation 2)
    TurnPlan Turns;               // what acts between uses on this defender
};

struct SweepRow {
    std::size_t Order = 0;      // the defender's position in the list it came from
    std::size_t MoveIndex = 0;  // the move's position among SweepMoves
    std::string Defender;
    std::string Move;
    std::int16_t DefenderHP = 0;
    int DefenderLevel = 0;
    std::array<SweepGeneration, 2> Generations;  // by Generation

    const SweepGeneration& Of(Generation generation) const {
        return Generations[static_cast<std::size_t>(generation)];
    }
};

struct SweepOutcome {
    std::optional<vantorel::Refusal> Refusal;  // as "Calculate Damage" refuses the form
    std::vector<SweepRow> Rows;                // in rank order; empty on a refusal
};

// The moves the table runs: the moves of the attacker's set that the move list has, while the
// form remembers one; otherwise the form's first and second move ("" left out).
std::vector<std::string> SweepMoves(const Form& form);

// Every move of SweepMoves against each defender, ranked by RankRows. The attacker's side and
// the battle conditions are checked once, as "Calculate Damage" checks them, with the same
// refusal; the form's defender boxes are not read.
SweepOutcome Sweep(const Form& form, const std::vector<SweepDefender>& defenders);

// What a column is sorted by.
enum class SweepKey : std::uint8_t { Defender, Move, RBY, RBYWithCriticals, GSC, GSCWithCriticals };

// True when `a` comes before `b` sorted by `key`. For a knock-out column: fewest hits first
// (a move that does no damage, and "not in RBY", last), then the higher chance of that number
// of hits, then the higher minimum share of the HP; then, as for every key, the list's order
// and the move's.
bool SweepBefore(const SweepRow& a, const SweepRow& b, SweepKey key);

// Sorted by the generation-2 knock-out headline without critical hits.
void RankRows(std::vector<SweepRow>& rows);

// The number of hits a headline needs: FirstHits, or 0 when there is no knock-out statement.
int HeadlineHits(const KoChance& ko);

}  // namespace vantorel
