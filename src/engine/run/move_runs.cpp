// SPDX-License-Identifier: MIT
#include "engine/run/move_runs.h"

#include <algorithm>

#include "data/moves.h"
#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "engine/form/form_inputs.h"

namespace vantorel {

// Puts moves into a form, checks and runs it, and sorts the outcomes into table rows and refusals.
// RunMoves changes the form and calls RunPairing, which reads the form's texts afresh each time.
// RefusedMoves keeps the first refusal apart from its notes, where a repeated line is dropped. The
// form is left holding the last moves tried.
void RefusedMoves::Add(std::string_view move, const vantorel::Refusal& refusal) {
    if (!first_) first_ = refusal;
    // The message box's lines, as one line.
    std::string note =
        std::string(move) + " left out: " + JoinedLines(RefusalMessage(refusal), " ");
    if (std::find(notes_.begin(), notes_.end(), note) == notes_.end())
        notes_.push_back(std::move(note));
}

std::optional<vantorel::Refusal> RunPairing(const Form& pairing, const Set* attackerSet,
                                            RunResult& run) {
    const BattleInputs inputs = ToBattleInputs(pairing);
    Battle battle;
    std::optional<Refusal> refusal = CheckBattle(inputs, battle);
    // Set after CheckBattle has filled the battle and before RunBattle reads it.
    battle.Attacker.Set = attackerSet;
    if (!refusal) refusal = RunBattle(battle, run, &inputs);
    return refusal;
}

void RunMoves(Form& pairing, const Set* attackerSet, const std::vector<std::string>& moves,
              const SweepRowSide& side, bool generation1, std::vector<SweepRow>& rows,
              RefusedMoves& refused, KoMemo* memo) {
    RunResult run;
    // Five moves run as 0 with 1, 2 with 3, then 4 alone.
    for (std::size_t i = 0; i < moves.size(); i += 2) {
        const bool pair = i + 1 < moves.size();
        pairing.Set(Field::Skill, moves[i]);
        // A lone last move must blank the second box, or the previous pair's second move would run
        // again.
        pairing.Set(Field::Skill2, pair ? std::string_view(moves[i + 1]) : "");
        if (!RunPairing(pairing, attackerSet, run)) {
            AppendSweepRows(run, side, i, generation1, rows, memo);
            continue;
        }
        // One of the two (or a condition both need) is refused: each alone.
        pairing.Set(Field::Skill2, "");
        // A refused lone move goes through here too: its second run yields the refusal to note.
        for (std::size_t m = i; m < (pair ? i + 2 : i + 1); ++m) {
            pairing.Set(Field::Skill, moves[m]);
            if (const std::optional<Refusal> refusal = RunPairing(pairing, attackerSet, run))
                refused.Add(moves[m], *refusal);
            else
                AppendSweepRows(run, side, m, generation1, rows, memo);
        }
    }
}

std::vector<std::string> ListMoves(const std::vector<std::string>& moves) {
    std::vector<std::string> known;
    for (const std::string& move : moves)
        if (FindMove(move)) known.push_back(move);
    return known;
}

}  // namespace vantorel
