// SPDX-License-Identifier: MIT
#pragma once
// One request carried out as the window would: the asked-for "Max Stat" operations, the
// attacker's first, then "Calculate Damage" on the boxes they filled.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/run_result.h"

namespace vantorel::cli {

// The fields that "Max Stat" writes, level box first, then in the order of MaxStatFill's stats.
inline constexpr std::array<Field, 5> kAttackerMaxStatFields = MaxStatFields(Side::Attacker);
inline constexpr std::array<Field, 5> kDefenderMaxStatFields = MaxStatFields(Side::Defender);

struct CalcOutcome {
    // The message that stopped the run: of a "Max Stat" operation or of the calculation.
    std::optional<std::string> Message;
    // True when every asked-for "Max Stat" operation filled its boxes.
    bool MaxStatsFilled = false;
    bool AttackerFilled = false;
    bool DefenderFilled = false;
    MaxStatFill AttackerFill;  // the boxes each "Max Stat" filled
    MaxStatFill DefenderFill;
    // The completed run, the request's form's own (until it is reset or run again); null
    // when the run stopped.
    const RunResult* Result = nullptr;
    // The answer carries every roll and the knock-out chances (asked of Result).
    bool WithDetails = false;
    // What each side's set did, the request's own; nullptr for a side without a set.
    std::array<const SetOutcome*, 2> Sets{};
    // The request's form after the run, for writing each side's set as text.
    const Form* Controls = nullptr;

    bool Completed() const { return !Message.has_value(); }
};

// Overwrites `outcome` entirely (reusing its buffers). Runs the commands on the request's form;
// the answer carries the details when `withDetails`, by default when the request asks for them.
void RunRequest(CalcRequest& request, CalcOutcome& outcome);
void RunRequest(CalcRequest& request, CalcOutcome& outcome, bool withDetails);

}  // namespace vantorel::cli
