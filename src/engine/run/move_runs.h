// SPDX-License-Identifier: MIT
#pragma once
// An attacker's moves run against the form's defender two at a time, as the form's two move
// boxes take them, for the tables that vary the attacker. A move whose run is refused is run
// alone so that the other still counts, and is left out with a note.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tables/sweep_rows.h"
#include "vantorel/form.h"
#include "vantorel/refusal.h"

namespace vantorel {

class RefusedMoves {
public:
    // The first refusal of any run: the table's own when nothing ran.
    const std::optional<vantorel::Refusal>& First() const { return first_; }
    // "Frustration left out: Please input a Happiness other than 0 for Frustration.", once for
    // each move and message.
    const std::vector<std::string>& Notes() const { return notes_; }

    void Add(std::string_view move, const vantorel::Refusal& refusal);

private:
    std::optional<vantorel::Refusal> first_;
    std::vector<std::string> notes_;
};

// The pairing's run as "Calculate Damage" makes it, with the attacker's set: setting the moves
// forgets it on `pairing`, but its DVs still give Hidden Power its power.
std::optional<vantorel::Refusal> RunPairing(const Form& pairing,
                                            const Set* attackerSet,
                                            RunResult& run);

// Each of `moves` (list names) on the pairing's sides, appending a row per move that ran; with
// `memo`, the table's runs share their counts.
void RunMoves(Form& pairing, const Set* attackerSet,
              const std::vector<std::string>& moves, const SweepRowSide& side, bool generation1,
              std::vector<SweepRow>& rows, RefusedMoves& refused, KoMemo* memo = nullptr);

// The moves of a set the move list has, in its order.
std::vector<std::string> ListMoves(const std::vector<std::string>& moves);

}  // namespace vantorel
