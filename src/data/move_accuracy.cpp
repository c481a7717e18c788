// SPDX-License-Identifier: MIT
#include "data/move_accuracy.h"

#include <array>

#include "data/moves.h"

namespace vantorel {
namespace {

// Answers how likely a move is to hit in either generation, from a table with one row for each
// move of the catalogue. A MoveId is used as the row number, so the rows must stand in the same
// order as the catalogue in moves.cpp; a lookup by name first turns the name into an id there,
// then reads the same row. Each row repeats its move's name, which plays no part in these lookups
// and is handed out so the two orders can be compared. An id or name without a row counts as
// absent from both generations.
struct AccuracyRow {
    // Too many rows do not compile, but too few do: the array would end in rows with an empty name
    // and 0 in both columns. Only a comparison of the names shows that, or two rows that have
    // changed places.
    std::string_view Name;
    // Sixteen bits signed, because kAbsent (-1) and kAlways (256) both lie outside what a byte can
    // hold.
    std::int16_t RBY;
    // No row has kAbsent here, since generation 2 has every move of the list. Where both
    // generations have the move, the columns differ for Blizzard (229, then 178) and Rock Throw
    // (165, then 229).
    std::int16_t GSC;
};

// The games' own accuracy bytes (floor(percent x 255 / 100)), in list order.
// clang-format off
constexpr std::array<AccuracyRow, kMoveCount> kAccuracyTable = {{
    {"Absorb",            255,     255},
    {"Acid",              255,     255},
    {"Aeroblast",     kAbsent,     242},
    {"Ancient Power", kAbsent,     255},
    {"Aurora Beam",       255,     255},
    {"Barrage",           216,     216},
    {"Beat Up",       kAbsent,     255},
    {"Bind",              191,     191},
    {"Bite",              255,     255},
    {"Blizzard",          229,     178},
    {"Body Slam",         255,     255},
    {"Bone Club",         216,     216},
    {"Bonemerang",        229,     229},
    {"Bone Rush",     kAbsent,     204},
    {"Bubble",            255,     255},
    {"Bubblebeam",        255,     255},
    {"Clamp",             191,     191},
    {"Comet Punch",       216,     216},
    {"Confusion",         255,     255},
    {"Constrict",         255,     255},
    {"Crabhammer",        216,     216},
    {"Cross Chop",    kAbsent,     204},
    {"Crunch",        kAbsent,     255},
    {"Cut",               242,     242},
    {"Dig",               255,     255},
    {"Dizzy Punch",       255,     255},
    {"Double Kick",       255,     255},
    {"Double-Edge",       255,     255},
    {"DoubleSlap",        216,     216},
    {"Dragonbreath",  kAbsent,     255},
    {"Dream Eater",       255,     255},
    {"Drill Peck",        255,     255},
    {"Dynamicpunch",  kAbsent,     127},
    {"Earthquake",        255,     255},
    {"Egg Bomb",          191,     191},
    {"Ember",             255,     255},
    {"Explosion",         255,     255},
    {"Extremespeed",  kAbsent,     255},
    {"Faint Attack",  kAbsent, kAlways},
    {"False Swipe",   kAbsent,     255},
    {"Fire Blast",        216,     216},
    {"Fire Punch",        255,     255},
    {"Fire Spin",         178,     178},
    {"Flail",         kAbsent,     255},
    {"Flame Wheel",   kAbsent,     255},
    {"Flamethrower",      255,     255},
    {"Fly",               242,     242},
    {"Frustration",   kAbsent,     255},
    {"Fury Attack",       216,     216},
    {"Fury Cutter",   kAbsent,     242},
    {"Fury Swipes",       204,     204},
    {"Future Sight",  kAbsent,     229},
    {"Giga Drain",    kAbsent,     255},
    {"Gust",              255,     255},
    {"Head Butt",         255,     255},
    {"Hi Jump Kick",      229,     229},
    {"Horn Attack",       255,     255},
    {"HP Bug",        kAbsent,     255},
    {"HP Dark",       kAbsent,     255},
    {"HP Dragon",     kAbsent,     255},
    {"HP Electric",   kAbsent,     255},
    {"HP Fighting",   kAbsent,     255},
    {"HP Fire",       kAbsent,     255},
    {"HP Flying",     kAbsent,     255},
    {"HP Ghost",      kAbsent,     255},
    {"HP Grass",      kAbsent,     255},
    {"HP Ground",     kAbsent,     255},
    {"HP Ice",        kAbsent,     255},
    {"HP Poison",     kAbsent,     255},
    {"HP Psychic",    kAbsent,     255},
    {"HP Rock",       kAbsent,     255},
    {"HP Steel",      kAbsent,     255},
    {"HP Water",      kAbsent,     255},
    {"Hydro Pump",        204,     204},
    {"Hyper Beam",        229,     229},
    {"Hyper Fang",        229,     229},
    {"Ice Beam",          255,     255},
    {"Ice Punch",         255,     255},
    {"Icy Wind",      kAbsent,     242},
    {"Iron Tail",     kAbsent,     191},
    {"Jump Kick",         242,     242},
    {"Karate Chop",       255,     255},
    {"Leech Life",        255,     255},
    {"Lick",              255,     255},
    {"Low Kick",          229,     229},
    {"Mach Punch",    kAbsent,     255},
    {"Magnitude",     kAbsent,     255},
    {"Mega Drain",        255,     255},
    {"Megahorn",      kAbsent,     216},
    {"Mega Kick",         191,     191},
    {"Mega Punch",        216,     216},
    {"Metal Claw",    kAbsent,     242},
    {"Mud-Slap",      kAbsent,     255},
    {"Octazooka",     kAbsent,     216},
    {"Outrage",       kAbsent,     255},
    {"Pay Day",           255,     255},
    {"Peck",              255,     255},
    {"Petal Dance",       255,     255},
    {"Pin Missile",       216,     216},
    {"Poison Sting",      255,     255},
    {"Pound",             255,     255},
    {"Powder Snow",   kAbsent,     255},
    {"Psybeam",           255,     255},
    {"Psychic",           255,     255},
    {"Pursuit",       kAbsent,     255},
    {"Quick Attack",      255,     255},
    {"Rage",              255,     255},
    {"Rapid Spin",    kAbsent,     255},
    {"Razor Leaf",        242,     242},
    {"Razor Wind",        191,     191},
    {"Return",        kAbsent,     255},
    {"Reversal",      kAbsent,     255},
    {"Rock Slide",        229,     229},
    {"Rock Smash",    kAbsent,     255},
    {"Rock Throw",        165,     229},
    {"Rolling Kick",      216,     216},
    {"Rollout",       kAbsent,     229},
    {"Sacred Fire",   kAbsent,     242},
    {"Scratch",           255,     255},
    {"Self Destruct",     255,     255},
    {"Shadow Ball",   kAbsent,     255},
    {"Skull Bash",        255,     255},
    {"Sky Attack",        229,     229},
    {"Slam",              191,     191},
    {"Slash",             255,     255},
    {"Sludge",            255,     255},
    {"Sludge Bomb",   kAbsent,     255},
    {"Smog",              178,     178},
    {"Snore",         kAbsent,     255},
    {"Solar Beam",        255,     255},
    {"Spark",         kAbsent,     255},
    {"Spike Cannon",      255,     255},
    {"Steel Wing",    kAbsent,     229},
    {"Stomp",             255,     255},
    {"Strength",          255,     255},
    {"Struggle",          255,     255},
    {"Submission",        204,     204},
    {"Surf",              255,     255},
    {"Swift",         kAlways, kAlways},
    {"Tackle",            242,     242},
    {"Take Down",         216,     216},
    {"Thief",         kAbsent,     255},
    {"Thrash",            255,     255},
    {"Thunder",           178,     178},
    {"Thunderbolt",       255,     255},
    {"Thunderpunch",      255,     255},
    {"Thundershock",      255,     255},
    {"Tri Attack",        255,     255},
    {"Triple Kick",   kAbsent,     229},
    {"Twineedle",         255,     255},
    {"Twister",       kAbsent,     255},
    {"Vicegrip",          255,     255},
    {"Vine Whip",         255,     255},
    {"Vital Throw",   kAbsent, kAlways},
    {"Water Gun",         255,     255},
    {"Waterfall",         255,     255},
    {"Whirlpool",     kAbsent,     178},
    {"Wing Attack",       255,     255},
    {"Wrap",              216,     216},
    {"Zap Cannon",    kAbsent,     127},
}};
// clang-format on

}  // namespace

// The values come back as the row holds them, markers included, so a caller must test for kAbsent
// and kAlways before it works out byte / 256. Swift gives 256 in both members, a certain hit,
// while Cut gives 242, a chance of about 94.5 percent.
MoveAccuracy AccuracyOf(MoveId move) {
    // The empty braces take the default members of MoveAccuracy, kAbsent twice. The test must come
    // before the row is read, as operator[] of std::array does not check its index.
    if (move.Index >= kAccuracyTable.size()) return {};
    // Filled by position: the first value goes to RBY and the second to GSC, so the order of the
    // members in MoveAccuracy matters here.
    return {kAccuracyTable[move.Index].RBY, kAccuracyTable[move.Index].GSC};
}

MoveAccuracy AccuracyOf(std::string_view move) {
    // The name is looked up in the catalogue's index, not among the Name fields of the rows above.
    const std::optional<MoveId> id = FindMove(move);
    // The id is a position in the catalogue and is reused as a row number. Blizzard is entry 9
    // there and row 9 here, counted from 0, which gives {229, 178}. A row inserted in only one of
    // the tables would shift the answers for the moves after it.
    return id ? AccuracyOf(*id) : MoveAccuracy{};
}

std::string_view AccuracyRowName(MoveId move) {
    // Compared with MoveName for the same id, this shows whether a row stands at its move's place.
    // The view points at a string literal, so it stays valid for the whole run.
    return move.Index < kAccuracyTable.size() ? kAccuracyTable[move.Index].Name : std::string_view();
}

}  // namespace vantorel
