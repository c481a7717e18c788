// SPDX-License-Identifier: MIT
#include "engine/move_runs.h"

#include <algorithm>

#include "data/moves.h"

namespace vantorel {

// Keeps the first refusal whole and turns each one into a one-line note.
void RefusedMoves::Add(std::string_view move, const vantorel::Refusal& refusal) {
    if (!first_) first_ = refusal;
    std::string message = RefusalMessage(refusal);
    // The message box's line breaks, as one line.
    for (std::size_t at; (at = message.find("\r\n")) != std::string::npos;)
        message.replace(at, 2, " ");
    std::string note = std::string(move) + " left out: " + message;
    // The note contains the move's name, so a move refused again for the same reason is listed
    // once, while another move with that reason gets its own note.
    if (std::find(notes_.begin(), notes_.end(), note) == notes_.end())
        notes_.push_back(std::move(note));
}

// Runs two moves per calculation and appends to `rows`. Calculate returns a refusal, or nothing on
// success. Five moves run as 0 and 1, 2 and 3, then 4 with an empty second box. The form keeps the
// last skills set.
void RunMoves(Form& pairing, const std::vector<std::string>& moves, const SweepRowSide& side,
              bool generation1, std::vector<SweepRow>& rows, RefusedMoves& refused) {
    for (std::size_t i = 0; i < moves.size(); i += 2) {
        const bool pair = i + 1 < moves.size();
        pairing.Set(Field::Skill, moves[i]);
        pairing.Set(Field::Skill2, pair ? std::string_view(moves[i + 1]) : "");
        if (!pairing.Calculate()) {
            AppendSweepRows(pairing.Result(), side, i, generation1, rows);
            continue;
        }
        // One of the two (or a condition both need) is refused: each alone.
        pairing.Set(Field::Skill2, "");
        // Each row gets its move's own index `m`, and one refused move does not cost its partner
        // the rows.
        for (std::size_t m = i; m < (pair ? i + 2 : i + 1); ++m) {
            pairing.Set(Field::Skill, moves[m]);
            if (const std::optional<Refusal> refusal = pairing.Calculate())
                refused.Add(moves[m], *refusal);
            else
                AppendSweepRows(pairing.Result(), side, m, generation1, rows);
        }
    }
}

// Drops names the catalogue lacks; order and duplicates stay.
std::vector<std::string> ListMoves(const std::vector<std::string>& moves) {
    std::vector<std::string> known;
    for (const std::string& move : moves)
        if (FindMove(move)) known.push_back(move);
    return known;
}

}  // namespace vantorel
