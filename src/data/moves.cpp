// SPDX-License-Identifier: MIT
#include "data/moves.h"

#include "data/name_index.h"

namespace vantorel {
namespace {

// Power 0 under RBY: the move has no generation-1 power. The moves with a rule take their
// generation-2 power from the battle, so their GSC column is 0.
constexpr std::array<MoveEntry, kMoveCount> kMoveCatalogue = [] {
    using enum Type;
    using enum PowerRule;
    // clang-format off
    return std::array<MoveEntry, kMoveCount>{{
        // Name            Type      RBY  GSC  Rule
        {"Absorb",         Grass,     20,  20, Fixed},
        {"Acid",           Poison,    40,  40, Fixed},
        {"Aeroblast",      Flying,     0, 100, Fixed},
        {"Ancient Power",  Rock,       0,  60, Fixed},
        {"Aurora Beam",    Ice,       65,  65, Fixed},
        {"Barrage",        Normal,    15,  15, Fixed},
        {"Beat Up",        Dark,       0,  60, Fixed},
        {"Bind",           Normal,    15,  15, Fixed},
        {"Bite",           Normal,    60,  60, Fixed},
        {"Blizzard",       Ice,      120, 120, Fixed},
        {"Body Slam",      Normal,    85,  85, Fixed},
        {"Bone Club",      Ground,    65,  65, Fixed},
        {"Bonemerang",     Ground,    50,  50, Fixed},
        {"Bone Rush",      Ground,     0,  25, Fixed},
        {"Bubble",         Water,     20,  20, Fixed},
        {"Bubblebeam",     Water,     65,  65, Fixed},
        {"Clamp",          Water,     35,  35, Fixed},
        {"Comet Punch",    Normal,    18,  18, Fixed},
        {"Confusion",      Psychic,   50,  50, Fixed},
        {"Constrict",      Normal,    10,  10, Fixed},
        {"Crabhammer",     Water,     90,  90, Fixed},
        {"Cross Chop",     Fighting,   0, 100, Fixed},
        {"Crunch",         Dark,       0,  80, Fixed},
        {"Cut",            Normal,    50,  50, Fixed},
        {"Dig",            Ground,   100,  60, Fixed},
        {"Dizzy Punch",    Normal,    70,  70, Fixed},
        {"Double Kick",    Fighting,  30,  30, Fixed},
        {"Double-Edge",    Normal,   100, 120, Fixed},
        {"DoubleSlap",     Normal,    15,  15, Fixed},
        {"Dragonbreath",   Dragon,     0,  60, Fixed},
        {"Dream Eater",    Psychic,  100, 100, Fixed},
        {"Drill Peck",     Flying,    80,  80, Fixed},
        {"Dynamicpunch",   Fighting,   0, 100, Fixed},
        {"Earthquake",     Ground,   100, 100, Fixed},
        {"Egg Bomb",       Normal,   100, 100, Fixed},
        {"Ember",          Fire,      40,  40, Fixed},
        {"Explosion",      Normal,   170, 250, Fixed},
        {"Extremespeed",   Normal,     0,  80, Fixed},
        {"Faint Attack",   Dark,       0,  60, Fixed},
        {"False Swipe",    Normal,     0,  40, Fixed},
        {"Fire Blast",     Fire,     120, 120, Fixed},
        {"Fire Punch",     Fire,      75,  75, Fixed},
        {"Fire Spin",      Fire,      15,  15, Fixed},
        {"Flail",          Normal,     0,   0, FlailReversal},
        {"Flame Wheel",    Fire,       0,  60, Fixed},
        {"Flamethrower",   Fire,      95,  95, Fixed},
        {"Fly",            Flying,    70,  70, Fixed},
        {"Frustration",    Normal,     0,   0, Frustration},
        {"Fury Attack",    Normal,    15,  15, Fixed},
        {"Fury Cutter",    Bug,        0,   0, FuryCutter},
        {"Fury Swipes",    Normal,    18,  18, Fixed},
        {"Future Sight",   Typeless,   0,  80, Fixed},
        {"Giga Drain",     Grass,      0,  60, Fixed},
        {"Gust",           Flying,    40,  40, Fixed},
        {"Head Butt",      Normal,    70,  70, Fixed},
        {"Hi Jump Kick",   Fighting,  85,  85, Fixed},
        {"Horn Attack",    Normal,    65,  65, Fixed},
        {"HP Bug",         Bug,        0,  70, Fixed},
        {"HP Dark",        Dark,       0,  70, Fixed},
        {"HP Dragon",      Dragon,     0,  70, Fixed},
        {"HP Electric",    Electric,   0,  70, Fixed},
        {"HP Fighting",    Fighting,   0,  70, Fixed},
        {"HP Fire",        Fire,       0,  70, Fixed},
        {"HP Flying",      Flying,     0,  70, Fixed},
        {"HP Ghost",       Ghost,      0,  70, Fixed},
        {"HP Grass",       Grass,      0,  70, Fixed},
        {"HP Ground",      Ground,     0,  70, Fixed},
        {"HP Ice",         Ice,        0,  70, Fixed},
        {"HP Poison",      Poison,     0,  70, Fixed},
        {"HP Psychic",     Psychic,    0,  70, Fixed},
        {"HP Rock",        Rock,       0,  70, Fixed},
        {"HP Steel",       Steel,      0,  70, Fixed},
        {"HP Water",       Water,      0,  70, Fixed},
        {"Hydro Pump",     Water,    120, 120, Fixed},
        {"Hyper Beam",     Normal,   150, 150, Fixed},
        {"Hyper Fang",     Normal,    80,  80, Fixed},
        {"Ice Beam",       Ice,       95,  95, Fixed},
        {"Ice Punch",      Ice,       75,  75, Fixed},
        {"Icy Wind",       Ice,        0,  55, Fixed},
        {"Iron Tail",      Steel,      0, 100, Fixed},
        {"Jump Kick",      Fighting,  70,  70, Fixed},
        {"Karate Chop",    Normal,    50,  50, Fixed},
        {"Leech Life",     Bug,       20,  20, Fixed},
        {"Lick",           Ghost,     20,  20, Fixed},
        {"Low Kick",       Fighting,  50,  50, Fixed},
        {"Mach Punch",     Fighting,   0,  40, Fixed},
        {"Magnitude",      Ground,     0,   0, Magnitude},
        {"Mega Drain",     Grass,     40,  40, Fixed},
        {"Megahorn",       Bug,        0, 120, Fixed},
        {"Mega Kick",      Normal,   120, 120, Fixed},
        {"Mega Punch",     Normal,    80,  80, Fixed},
        {"Metal Claw",     Steel,      0,  50, Fixed},
        {"Mud-Slap",       Ground,     0,  20, Fixed},
        {"Octazooka",      Water,      0,  65, Fixed},
        {"Outrage",        Dragon,     0,  90, Fixed},
        {"Pay Day",        Normal,    40,  40, Fixed},
        {"Peck",           Flying,    35,  35, Fixed},
        {"Petal Dance",    Grass,     70,  70, Fixed},
        {"Pin Missile",    Bug,       14,  14, Fixed},
        {"Poison Sting",   Poison,    15,  15, Fixed},
        {"Pound",          Normal,    40,  40, Fixed},
        {"Powder Snow",    Ice,        0,  40, Fixed},
        {"Psybeam",        Psychic,   65,  65, Fixed},
        {"Psychic",        Psychic,   90,  90, Fixed},
        {"Pursuit",        Dark,       0,  40, Fixed},
        {"Quick Attack",   Normal,    40,  40, Fixed},
        {"Rage",           Normal,    20,  20, Fixed},
        {"Rapid Spin",     Normal,     0,  20, Fixed},
        {"Razor Leaf",     Grass,     55,  55, Fixed},
        {"Razor Wind",     Normal,    80,  80, Fixed},
        {"Return",         Normal,     0,   0, Return},
        {"Reversal",       Fighting,   0,   0, FlailReversal},
        {"Rock Slide",     Rock,      75,  75, Fixed},
        {"Rock Smash",     Fighting,   0,  20, Fixed},
        {"Rock Throw",     Rock,      50,  50, Fixed},
        {"Rolling Kick",   Fighting,  60,  60, Fixed},
        {"Rollout",        Rock,       0,   0, Rollout},
        {"Sacred Fire",    Fire,       0, 100, Fixed},
        {"Scratch",        Normal,    40,  40, Fixed},
        {"Self Destruct",  Normal,   130, 200, Fixed},
        {"Shadow Ball",    Ghost,      0,  80, Fixed},
        {"Skull Bash",     Normal,   100, 100, Fixed},
        {"Sky Attack",     Flying,   140, 140, Fixed},
        {"Slam",           Normal,    80,  80, Fixed},
        {"Slash",          Normal,    70,  70, Fixed},
        {"Sludge",         Poison,    65,  65, Fixed},
        {"Sludge Bomb",    Poison,     0,  90, Fixed},
        {"Smog",           Poison,    20,  20, Fixed},
        {"Snore",          Normal,     0,  40, Fixed},
        {"Solar Beam",     Grass,    120, 120, Fixed},
        {"Spark",          Electric,   0,  65, Fixed},
        {"Spike Cannon",   Normal,    20,  20, Fixed},
        {"Steel Wing",     Steel,      0,  70, Fixed},
        {"Stomp",          Normal,    65,  65, Fixed},
        {"Strength",       Normal,    80,  80, Fixed},
        {"Struggle",       Typeless,  50,  50, Fixed},
        {"Submission",     Fighting,  80,  80, Fixed},
        {"Surf",           Water,     95,  95, Fixed},
        {"Swift",          Normal,    60,  60, Fixed},
        {"Tackle",         Normal,    35,  35, Fixed},
        {"Take Down",      Normal,    90,  90, Fixed},
        {"Thief",          Dark,       0,  40, Fixed},
        {"Thrash",         Normal,    90,  90, Fixed},
        {"Thunder",        Electric, 120, 120, Fixed},
        {"Thunderbolt",    Electric,  95,  95, Fixed},
        {"Thunderpunch",   Electric,  75,  75, Fixed},
        {"Thundershock",   Electric,  40,  40, Fixed},
        {"Tri Attack",     Normal,    80,  80, Fixed},
        {"Triple Kick",    Fighting,   0,   0, TripleKick},
        {"Twineedle",      Bug,       25,  25, Fixed},
        {"Twister",        Dragon,     0,  40, Fixed},
        {"Vicegrip",       Normal,    55,  55, Fixed},
        {"Vine Whip",      Grass,     35,  35, Fixed},
        {"Vital Throw",    Fighting,   0,  70, Fixed},
        {"Water Gun",      Water,     40,  40, Fixed},
        {"Waterfall",      Water,     80,  80, Fixed},
        {"Whirlpool",      Water,      0,  15, Fixed},
        {"Wing Attack",    Flying,    35,  60, Fixed},
        {"Wrap",           Normal,    15,  15, Fixed},
        {"Zap Cannon",     Electric,   0, 100, Fixed},
    }};
    // clang-format on
}();
// The array has room for exactly kMoveCount entries. Surplus rows do not compile, but missing ones
// would leave unnamed entries at the end, and then the last name would not be this one. A move
// added after Zap Cannon needs a new name here, a higher kMoveCount and a row at the same place in
// the accuracy table.
static_assert(kMoveCatalogue.back().Name == "Zap Cannon", "the catalogue must be complete");

// The names alone, copied out of the catalogue at compile time because the index is built from a
// plain array of names. The views point at the catalogue's string literals, so no text is copied.
constexpr std::array<std::string_view, kMoveCount> kMoveNames = [] {
    std::array<std::string_view, kMoveCount> names{};
    // Name i must come from entry i: the position the index later reports is used unchanged as the
    // MoveId.
    for (std::size_t i = 0; i < kMoveCount; ++i) names[i] = kMoveCatalogue[i].Name;
    return names;
}();
// Built at compile time, so it is ready before any code runs, and a lookup made while other static
// objects are being set up finds it complete.
constexpr NameIndex kMoveIndex(kMoveNames);
// A lookup reports one position for a name, so if two entries shared a name, at least one of them
// could not be found at its own place. This stops the build in that case, which keeps the step
// from name to id and back to the name exact.
static_assert(kMoveIndex.FindsEachAtItsPosition(kMoveNames), "a move name occurs twice");

// Checks that the Rule and GSCPower columns agree in both directions: a move with a battle rule
// has 0, and a Fixed move has some power. A reader of a catalogue entry can then take a 0 in
// GSCPower as a sure sign that the power comes from the battle.
constexpr bool RulesHaveNoFixedPower() {
    for (const auto& move : kMoveCatalogue) {
        // The row is wrong when exactly one of the two conditions holds. Flail has a rule and 0,
        // so true meets true and it passes; Absorb is Fixed with 20, so false meets false and it
        // passes. A Fixed move with 0, or a Return with 70, would end the check. RBYPower is left
        // out, because a Fixed move may have 0 there, as Aeroblast does.
        if ((move.Rule != PowerRule::Fixed) != (move.GSCPower == 0)) return false;
    }
    return true;
}
// Covers the catalogue's entries only. The entry for ids outside it, kNoMove, is Fixed with power
// 0, so code that may hold such an id cannot rely on this rule.
static_assert(RulesHaveNoFixedPower());

// What Move answers for an id outside the catalogue: no name, no type, no power.
constexpr MoveEntry kNoMove{{}, Type::None, 0, 0, PowerRule::Fixed};

}  // namespace

// Hands out the table itself, not a copy. An entry's position equals the Index of its MoveId, so a
// caller may walk the array and build ids from the positions.
const std::array<MoveEntry, kMoveCount>& MoveCatalogue() {
    return kMoveCatalogue;
}

// The way from a name to an id, shared by the name lookups below, by AccuracyOf and by
// ResolveName. Since the result is a position in the catalogue, a change in the order of the
// entries changes the ids; an id stored outside the program would then mean another move.
std::optional<MoveId> FindMove(std::string_view name) {
    const auto position = kMoveIndex.Find(name);
    // An unknown name gives no id at all, rather than one out of range, so callers choose their
    // own answer for it.
    if (!position) return std::nullopt;
    // Positions run from 0 to 159 and fit the eight bits of the cast. With more than 256 moves the
    // cast would wrap, and position 256 would come out as Absorb, entry 0.
    return MoveId{static_cast<std::uint8_t>(*position)};
}

// Works for whatever Index the id holds, so callers need no test of their own before they read the
// entry. The reference is to static data and stays valid for the whole run.
const MoveEntry& Move(MoveId id) {
    // The last move, Zap Cannon, has index 159; from 160 on, every id gets the same shared
    // kNoMove.
    return id.Index < kMoveCount ? kMoveCatalogue[id.Index] : kNoMove;
}

// Reads the catalogue's one type column, which serves both generations. A move that generation 1
// lacks therefore still gets its type: Aeroblast gives the name of Type::Flying. An answer here
// does not show that the move exists in generation 1.
std::string_view GetRBYAttackType(std::string_view Skill) {
    const auto move = FindMove(Skill);
    // The id comes straight from FindMove, so Move cannot fall back to kNoMove here; an unknown
    // name is settled by the empty view instead.
    return move ? TypeName(Move(*move).MoveType) : std::string_view{};
}

// Wing Attack gives 35 here, although its generation-2 power is 60. A result of 0 does not tell an
// unknown name from a move without a generation-1 power; where that matters, call FindMove first.
std::int16_t GetRBYBasePow(std::string_view Skill) {
    const auto move = FindMove(Skill);
    // The typed zero gives both branches the type std::int16_t; a plain 0 would turn the whole
    // expression into an int.
    return move ? Move(*move).RBYPower : std::int16_t{0};
}

}  // namespace vantorel

namespace vantorel {

std::string_view MoveName(MoveId id) {
    // Goes through Move for its range check, so an id outside the catalogue gives the empty name
    // of kNoMove.
    return Move(id).Name;
}

}  // namespace vantorel
