// SPDX-License-Identifier: MIT
#include "vantorel/setup/calc_run.h"

namespace vantorel::cli {
namespace {

// "Max Stat" of one side on the form; false (with the message) when it stops.
bool FillSide(Form& form, Side side, const std::array<Field, 5>& fields, MaxStatFill& fill,
              std::optional<std::string>& message) {
    // Writes the side's boxes, so their texts are read only after it has succeeded.
    const FormOutcome filled = form.MaxStat(side);
    if (filled.Refusal) {
        message = RefusalMessage(*filled.Refusal);
        return false;
    }
    // The first field is the level and the stats follow it, hence the offset of one below.
    fill.LevelText = form.Text(fields[0]);
    for (std::size_t i = 0; i < fill.StatTexts.size(); ++i)
        fill.StatTexts[i] = form.Text(fields[i + 1]);
    return true;
}

}  // namespace

void RunRequest(CalcRequest& request, CalcOutcome& outcome) {
    RunRequest(request, outcome, request.WantsDetails());
}

void RunRequest(CalcRequest& request, CalcOutcome& outcome, bool withDetails) {
    // An outcome can be used again for the next run; clearing it first means that an early return
    // leaves nothing of the last one.
    outcome.Message.reset();
    outcome.Result = nullptr;
    outcome.WithDetails = false;
    outcome.MaxStatsFilled = false;
    outcome.AttackerFilled = false;
    outcome.DefenderFilled = false;
    // Pointers into the request, as Controls and Result are, so the outcome is usable only while
    // the request lives.
    outcome.Sets = {request.AppliedSet(Side::Attacker), request.AppliedSet(Side::Defender)};
    outcome.Controls = &request.Controls();

    Form& form = request.Controls();
    const MaxStatSides sides = request.FillMaxStats();
    if (sides == MaxStatSides::Attacker || sides == MaxStatSides::Both) {
        if (!FillSide(form, Side::Attacker, kAttackerMaxStatFields, outcome.AttackerFill,
                      outcome.Message)) {
            return;
        }
        outcome.AttackerFilled = true;
    }
    if (sides == MaxStatSides::Defender || sides == MaxStatSides::Both) {
        if (!FillSide(form, Side::Defender, kDefenderMaxStatFields, outcome.DefenderFill,
                      outcome.Message)) {
            // The attacker's side was filled, but a run that stops reports neither side as filled.
            outcome.AttackerFilled = false;
            return;
        }
        outcome.DefenderFilled = true;
    }
    outcome.MaxStatsFilled = sides != MaxStatSides::None;
    // Runs after the fills because they write boxes of the same form.
    if (const std::optional<Refusal> refusal = form.Calculate()) {
        outcome.Message = RefusalMessage(*refusal);
        return;
    }
    outcome.Result = &form.Result();
    outcome.WithDetails = withDetails;
}

}  // namespace vantorel::cli
