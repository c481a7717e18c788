#pragma once
// One request carried out as the window would: the asked-for "Max Stat" operations, the
// attacker's first, then "Calculate Damage" on the boxes they filled.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/calc_request.h"
#include "engine/damage_results.h"
#include "engine/max_stat.h"

namespace vantorel::cli {

// The boxes that "Max Stat" writes, level box first, then in the order of MaxStatFill's stats.
inline constexpr std::array<std::string_view, 5> kAttackerMaxStatBoxes = {"Text1", "Text2", "Text3",
                                                                          "Text5", "Text12"};
inline constexpr std::array<std::string_view, 5> kDefenderMaxStatBoxes = {
    "Text28", "Text30", "Text25", "Text24", "Text21"};

struct CalcOutcome {
    // The message that stopped the run: of a "Max Stat" operation or of the calculation.
    std::optional<std::string> Message;
    // True when every asked-for "Max Stat" operation filled its boxes.
    bool MaxStatsFilled = false;
    bool AttackerFilled = false;
    bool DefenderFilled = false;
    MaxStatFill AttackerFill;
    MaxStatFill DefenderFill;
    DamageResults Results;  // starts at zero for every request

    bool Completed() const { return !Message.has_value(); }
};

// Overwrites `outcome` entirely (reusing its buffers).
void RunRequest(const CalcRequest& request, CalcOutcome& outcome);

}  // namespace vantorel::cli
