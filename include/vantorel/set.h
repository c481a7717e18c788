// SPDX-License-Identifier: MIT
#pragma once
// A set: a species at a level, holding an item, with up to four moves, its DVs and its stat
// experience; its stats as the cartridges compute them; and the team-export text that team
// builders and forum posts use, read and written.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

inline constexpr std::int32_t kMaxDV = 15;
inline constexpr std::int32_t kMaxStatExperience = 65535;

// The cartridges' stat formula, the same in both generations:
//   stat = floor(((Base + DV) x 2 + floor(min(255, ceil(sqrt(StatExp))) / 4)) x Level / 100) + 5
//   HP   = the same floor(...) + Level + 10.
// Preconditions: Base 0-255, DV 0-15, StatExp 0-65535 (a value outside is clamped into its
// range); any 16-bit Level, a negative one floored towards minus infinity. Exact in 32 bits.
std::int32_t CartridgeStat(std::int32_t Base, std::int32_t DV, std::int32_t StatExp,
                           std::int32_t Level);
std::int32_t CartridgeHP(std::int32_t Base, std::int32_t DV, std::int32_t StatExp,
                         std::int32_t Level);

// 0-15 each. In generation 2 the one Special DV serves Special Attack and Special Defense.
struct SetDVs {
    std::uint8_t Attack = kMaxDV;
    std::uint8_t Defense = kMaxDV;
    std::uint8_t Speed = kMaxDV;
    std::uint8_t Special = kMaxDV;
    friend bool operator==(const SetDVs&, const SetDVs&) = default;
};

// The HP DV is no choice of its own but made of the low bits of the other four:
// 8 x (Attack mod 2) + 4 x (Defense mod 2) + 2 x (Speed mod 2) + (Special mod 2).
std::uint8_t HPDV(const SetDVs& dvs);

// 0-65535 each; the default is what a team builder's 252 gives (252 x 252 = 63504).
inline constexpr std::uint16_t kDefaultStatExperience = 63504;
struct SetStatExperience {
    std::uint16_t HP = kDefaultStatExperience;
    std::uint16_t Attack = kDefaultStatExperience;
    std::uint16_t Defense = kDefaultStatExperience;
    std::uint16_t Speed = kDefaultStatExperience;
    std::uint16_t Special = kDefaultStatExperience;
    friend bool operator==(const SetStatExperience&, const SetStatExperience&) = default;
};

// Generation 2's Hidden Power type from the DVs: index 4 x (Attack mod 4) + (Defense mod 4)
// into Fighting, Flying, Poison, Ground, Rock, Bug, Ghost, Steel, Fire, Water, Grass,
// Electric, Psychic, Ice, Dragon, Dark. The type's name, as "HP <type>" uses it.
std::string_view HiddenPowerType(const SetDVs& dvs);

// Generation 2's Hidden Power power from the DVs, 31 to 70: with x = 8 [Attack >= 8] +
// 4 [Defense >= 8] + 2 [Speed >= 8] + [Special >= 8], floor((5x + Special mod 4) / 2) + 31.
std::int32_t HiddenPowerBasePower(const SetDVs& dvs);

// The highest Attack and Defense DVs whose Hidden Power has that type (Ice: 15 and 13);
// nullopt for a name that is not one of the sixteen.
struct AttackDefenseDVs {
    std::uint8_t Attack;
    std::uint8_t Defense;
};
std::optional<AttackDefenseDVs> BestDVsForHiddenPower(std::string_view typeName);

inline constexpr std::size_t kMaxSetMoves = 4;

struct Set {
    std::string Nickname;  // empty when the set has none
    std::string Species;   // a roster name
    std::int16_t Level = 100;  // 1-100
    std::string Item;      // empty for none; a known item's list name, else as written
    std::optional<std::uint8_t> Happiness;  // nullopt: the set leaves happiness as it is
    std::vector<std::string> Moves;  // at most four; the move list's names where it has them
    SetDVs DVs;
    SetStatExperience StatExperience;
    friend bool operator==(const Set&, const Set&) = default;
};

// A set's stats by the cartridge formula, from its species' base stats. Special Attack,
// Special Defense and the generation-1 Special share the Special DV and stat experience.
struct SetStats {
    std::int32_t HP;
    std::int32_t Attack;
    std::int32_t Defense;
    std::int32_t Speed;
    std::int32_t SpecialAttack;   // generation 2
    std::int32_t SpecialDefense;  // generation 2
    std::int32_t Special;         // generation 1
};
SetStats StatsOf(const Set& set);

// The outcome of reading text. On an error ("line 4: IVs: 32 is above 31") the value is
// meaningless; notes tell of what was read but changes nothing ("Swords Dance: not a damaging
// move here"), in the order of the lines.
struct SetReading {
    std::string Error;
    vantorel::Set Set;
    std::vector<std::string> Notes;
};

// One set in team-export form:
//   Nickname (Species) (M) @ Item      (or "Species", "Species @ Item"; the gender is ignored)
//   Level: 74                          (none: 100)
//   Happiness: 0                       (none: as it is)
//   EVs: 252 HP / 252 Atk / ...        (0-255, stat experience = EV x EV; no line: all 252;
//                                       with a line, an unlisted stat has 0)
//   IVs: 26 Atk / 26 Def               (0-31, DV = floor(IV / 2); unlisted: 31)
//   - Move                             (up to four)
// SpA, SpD (and Spc) all name the one Special. Names are read as players write them (see
// ResolveName in the data). A header line "=== [gen2ou] Name ===" is skipped; a text with
// more than one set is an error.
SetReading ReadSet(std::string_view text);

// A team: several sets separated by blank lines, header lines skipped. Line numbers in the
// error and notes count from the text's first line; an error leaves Sets empty.
struct TeamReading {
    std::string Error;
    std::vector<SetReading> Sets;  // each without an error
};
TeamReading ReadTeam(std::string_view text);

// The set in team-export form, each line ending in "\n". Reading the text back gives the same
// set: a stat experience is written as the EV whose square it is (one that is no square of
// 0-255 as the EV of the same stat, ceil(sqrt) capped at 255), a DV d as the IV 2d + 1, and
// with a Hidden Power move the Attack and Defense IVs are always written.
std::string WriteSet(const Set& set);

// The sets separated by blank lines.
std::string WriteTeam(std::span<const Set> sets);

}  // namespace vantorel
