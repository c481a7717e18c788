// SPDX-License-Identifier: MIT
#pragma once
// What happens to the defender between the attacker's uses, as the knock-out chances count it:
// its status, Leech Seed, a sandstorm, Spikes on the way in, Leftovers, the HP it starts from,
// and whether it moves first. BetweenUses is what a person chooses; TurnPlan is what that comes
// to for one defender in one generation, with the amounts the cartridge takes.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vantorel {

enum class DefenderStatus : std::uint8_t { None, Poison, Toxic, Burn };

// The status list's entries, in the enumeration's order.
inline constexpr std::array<std::string_view, 4> kDefenderStatusNames = {"None", "Poison", "Toxic",
                                                                         "Burn"};

// Exact match; nullopt for any other text.
constexpr std::optional<DefenderStatus> FindDefenderStatus(std::string_view name) {
    for (std::size_t i = 0; i < kDefenderStatusNames.size(); ++i)
        if (kDefenderStatusNames[i] == name) return static_cast<DefenderStatus>(i);
    return std::nullopt;
}

// The choices: the defender's item (Leftovers, Bright Powder) is the form's, beside these.
struct BetweenUses {
    DefenderStatus Status = DefenderStatus::None;
    bool LeechSeed = false;
    bool Sandstorm = false;
    bool Spikes = false;
    bool DefenderFirst = false;  // the defender moves first each turn
    std::int16_t HPNow = 0;      // the defender's HP before the first use; 0: its max HP
    friend bool operator==(const BetweenUses&, const BetweenUses&) = default;
};

// In the order the steps act within a turn.
enum class TurnEffect : std::uint8_t { Spikes, Poison, Burn, Toxic, LeechSeed, Sandstorm, Leftovers };

struct TurnStep {
    TurnEffect Effect;
    // The HP it changes: below 0 takes, above 0 gives. Toxic's (and, in RBY, a badly poisoned
    // defender's Leech Seed's) per count of its counter.
    std::int32_t HP;
    friend bool operator==(const TurnStep&, const TurnStep&) = default;
};

// A condition chosen that counts nothing in this generation, and why.
enum class TurnNoteReason : std::uint8_t {
    ImmuneType,      // the defender's type (Type in the note)
    NotInGeneration, // RBY has no held items, sandstorm or Spikes
};
struct TurnNote {
    TurnEffect Effect;
    TurnNoteReason Reason;
    std::string_view TypeName;  // for ImmuneType: the defender's type that prevents it
    friend bool operator==(const TurnNote&, const TurnNote&) = default;
};

struct TurnPlan {
    std::int32_t MaxHP = 0;    // the defender's HP box
    std::int32_t StartHP = 0;  // before Spikes: the HP now, or the max
    bool DefenderFirst = false;
    std::int32_t Spikes = 0;   // HP taken on the way in (0: none)
    // The defender's own steps right after its move (poison, burn or Toxic, then Leech Seed),
    // then those at the end of the turn (sandstorm, Leftovers).
    std::vector<TurnStep> Own;
    std::vector<TurnStep> EndOfTurn;
    // RBY: Leech Seed on a badly poisoned defender takes Toxic's amount times the counter, and
    // grows it as Toxic does.
    bool SharedToxicCounter = false;
    std::vector<TurnNote> Notes;

    // Nothing acts between uses and the defender starts full: the plain counts.
    bool Empty() const {
        return Spikes == 0 && Own.empty() && EndOfTurn.empty() && StartHP == MaxHP;
    }
    // The HP changes before the first use, in order (Spikes, then with DefenderFirst the
    // defender's own steps of the first turn).
    std::vector<std::int32_t> Before() const;
    // After use n (n >= 1), in order: the rest of turn n, then with DefenderFirst the defender's
    // own steps of turn n + 1.
    std::vector<std::int32_t> After(int n) const;
    // The same into `changes` (emptied first): no allocation once it has room.
    void AfterInto(int n, std::vector<std::int32_t>& changes) const;
    // The effects, one each, in the order they first act: before the first use, then a turn.
    std::vector<TurnEffect> InOrder() const;
    // Those acting before the first use, in order.
    std::vector<TurnEffect> BeforeFirstUse() const;
    friend bool operator==(const TurnPlan&, const TurnPlan&) = default;
};

}  // namespace vantorel
