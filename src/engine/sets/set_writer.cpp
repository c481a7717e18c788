// SPDX-License-Identifier: MIT
// Sets written in team-export form, so that reading the text back gives the same set.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/moves.h"
#include "vantorel/set.h"

namespace vantorel {
namespace {

// The EV whose square the stat experience is; for any other experience the EV of the same
// stat bonus (ceil(sqrt), capped at 255).
int EVOf(std::uint16_t experience) {
    int ev = 0;
    while (ev < 255 && ev * ev < experience) ++ev;
    return ev;
}

// One of the list's "HP <type>" entries; a move outside the list is written as it is.
bool IsHiddenPower(std::string_view move) {
    return move.starts_with("HP ") && FindMove(move).has_value();
}

struct Entry {
    std::string_view Stat;
    int Value;
};

void WriteEntries(std::string& out, std::string_view label, std::initializer_list<Entry> entries,
                  auto&& keep) {
    std::string line;
    for (const Entry& entry : entries) {
        if (!keep(entry)) continue;
        line += line.empty() ? std::string(label) + ": " : " / ";
        line += std::to_string(entry.Value) + " " + std::string(entry.Stat);
    }
    if (!line.empty()) out += line + "\n";
}

}  // namespace

std::string WriteSet(const Set& set) {
    std::string out;
    out += set.Nickname.empty() ? set.Species : set.Nickname + " (" + set.Species + ")";
    if (!set.Item.empty()) out += " @ " + set.Item;
    out += "\n";
    if (set.Level != 100) out += "Level: " + std::to_string(set.Level) + "\n";
    if (set.Happiness) out += "Happiness: " + std::to_string(*set.Happiness) + "\n";

    const SetStatExperience& exp = set.StatExperience;
    if (exp != SetStatExperience{}) {
        const int special = EVOf(exp.Special);
        const auto entries = {Entry{"HP", EVOf(exp.HP)}, Entry{"Atk", EVOf(exp.Attack)},
                              Entry{"Def", EVOf(exp.Defense)}, Entry{"SpA", special},
                              Entry{"SpD", special}, Entry{"Spe", EVOf(exp.Speed)}};
        const bool allZero = std::all_of(entries.begin(), entries.end(),
                                         [](const Entry& e) { return e.Value == 0; });
        if (allZero)
            out += "EVs: 0 HP\n";
        else
            WriteEntries(out, "EVs", entries, [](const Entry& e) { return e.Value != 0; });
    }

    // With a Hidden Power move the Attack and Defense IVs are always written: left out, a
    // reader would take the type's best DVs instead.
    const bool hiddenPower = std::any_of(set.Moves.begin(), set.Moves.end(),
                                         [](const std::string& move) { return IsHiddenPower(move); });
    const SetDVs& dv = set.DVs;
    const auto iv = [](std::uint8_t d) { return 2 * d + 1; };
    WriteEntries(out, "IVs",
                 {Entry{"Atk", iv(dv.Attack)}, Entry{"Def", iv(dv.Defense)},
                  Entry{"SpA", iv(dv.Special)}, Entry{"SpD", iv(dv.Special)},
                  Entry{"Spe", iv(dv.Speed)}},
                 [hiddenPower](const Entry& e) {
                     const bool attackOrDefense = e.Stat == "Atk" || e.Stat == "Def";
                     return e.Value != 31 || (hiddenPower && attackOrDefense);
                 });

    for (const std::string& move : set.Moves) {
        if (IsHiddenPower(move))
            out += "- Hidden Power [" + move.substr(3) + "]\n";
        else
            out += "- " + move + "\n";
    }
    return out;
}

std::string WriteTeam(std::span<const Set> sets) {
    std::string out;
    for (const Set& set : sets) {
        if (!out.empty()) out += "\n";
        out += WriteSet(set);
    }
    return out;
}

}  // namespace vantorel
