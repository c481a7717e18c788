// SPDX-License-Identifier: MIT
#include "cli/setup_reader.h"

#include "cli/request_reader.h"
#include "vantorel/refusal.h"

namespace vantorel::cli {

// Turns the three outcomes of RequestReader into a yes or no, with `error` worded for the user:
// only ReadOutcome::Read gives true. `error` first carries the reader's own message and is then
// prefixed here, so a caller should show it as it stands.
bool ReadSetup(std::string_view text, CalcRequest& request, std::string& error) {
    // Checked before any parsing, so an oversized text costs nothing more than this comparison. A
    // text of exactly kMaxSetupSize bytes still passes. The message spells the limit out in words
    // and digits, so it has to change together with the constant.
    if (text.size() > kMaxSetupSize) {
        error = "longer than 1 MiB (1048576 bytes)";
        return false;
    }
    RequestReader reader;
    switch (reader.Read(text, request, error)) {
        case ReadOutcome::Read:
            return true;
        case ReadOutcome::Malformed:
            // The right side is built from the reader's message before the assignment replaces it,
            // so the detail survives behind the prefix.
            error = "malformed JSON: " + error;
            return false;
        case ReadOutcome::Refused:
            error = "line " + std::to_string(reader.RefusedLine()) + ": " + error;
            return false;
    }
    // Reached only for a value outside the three cases, which then counts as a failure.
    return false;
}

// Reads the text into a request of its own, checks it, applies the "Max Stat" fills it asks for
// and only then hands the form over. Each failing step returns false with `error` set by that step
// and leaves the caller's `form` as it was.
bool OpenSetup(std::string_view text, Form& form, std::string& error) {
    CalcRequest request;
    if (!ReadSetup(text, request, error)) return false;
    // Comes before the fills, so a request refused here never has "Max Stat" run on its form.
    if (!request.CheckMaxStatBoxes(error)) return false;
    // A reference, not a copy: the fills below change the form inside the request, and that same
    // form is copied out at the end.
    Form& read = request.Controls();
    const MaxStatSides sides = request.FillMaxStats();
    const bool both = sides == MaxStatSides::Both;
    // Turns the single enum value into one yes or no per side, attacker first. Both sets the two
    // flags, Attacker or Defender sets one, and any other value sets neither, so the loop then
    // does nothing.
    for (const auto& [side, asked] :
         {std::pair{Side::Attacker, both || sides == MaxStatSides::Attacker},
          std::pair{Side::Defender, both || sides == MaxStatSides::Defender}}) {
        if (!asked) continue;
        // The first refusal ends the loop, so when the attacker's fill is refused the defender's
        // is not tried and the message is the attacker's.
        if (const FormOutcome filled = read.MaxStat(side); filled.Refusal) {
            error = RefusalMessage(*filled.Refusal);
            return false;
        }
    }
    // The only write to the caller's form, placed after the last step that can fail.
    form = read;
    return true;
}

}  // namespace vantorel::cli
