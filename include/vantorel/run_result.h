// SPDX-License-Identifier: MIT
#pragma once
// One completed "Calculate Damage": everything shown of a run is derived from this result
// (the results window's record, its table and caption, the rolls, the knock-out chances, the
// description lines, the Copy text) without reading the form's texts or running again. The
// report module (report.h) makes the texts; Form::Calculate makes the result.
//
// It keeps the typed battle it was counted from (Battle()), so a text can state what was
// counted. Extending it: a new input goes into the field table and the battle (battle.h); a
// new detail (another kind of knock-out chance) goes into MoveDetails and is counted in
// CountDetails, which sees the run's inputs through DetailsBasis; a new text goes into
// report.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vantorel/battle.h"
#include "vantorel/details.h"
#include "vantorel/refusal.h"
#include "vantorel/results.h"
#include "vantorel/rules.h"

namespace vantorel {

struct BattleInputs;
class KoMemo;

class RunResult {
public:
    // Before any run: no moves, every name empty, EnemyHP 0.
    RunResult() = default;
    // Back to that, keeping the buffers.
    void Clear();

    // The battle the run counted; meaningful once a run completed.
    const vantorel::Battle& Battle() const { return battle_; }

    // The species' names; "" before any run.
    std::string_view AttackPokemon() const;
    std::string_view DefendPokemon() const;
    // The defender's HP as the box gave it; never 0 once a run completed.
    std::int16_t EnemyHP() const { return moveCount_ == 0 ? 0 : battle_.Defender.HP; }
    // The arithmetic the run followed.
    vantorel::Rules Rules() const { return battle_.Rules; }
    // The defender's held item as the run was given it ("" when none).
    std::string_view DefenderItem() const;
    // Whether the defender regains HP after each use in the generation-2 knock-out chances.
    bool DefenderHoldsLeftovers() const;
    // What the chances count between uses beside the item, as the run was given it.
    const BetweenUses& Turns() const { return battle_.Conditions.Turns; }

    // 0 before any run, otherwise 1, or 2 when a second move was chosen.
    std::size_t MoveCount() const { return moveCount_; }
    bool HasMove(std::size_t move) const { return move < moveCount_; }
    // Precondition: HasMove(move).
    const MoveResult& Move(std::size_t move) const { return moves_[move]; }
    // The move's name, "" for a move that was not chosen (as the record has it).
    std::string_view MoveName(std::size_t move) const;

    // Every roll, the critical-hit and the knock-out chances: counted the first time they are
    // asked for (tens of microseconds) and kept with the result, copies included. Not to be
    // asked for from two threads at once on the same result.
    const RunDetails& Details() const;
    bool DetailsCounted() const { return details_.has_value(); }
    // The same, each knock-out chance counted only as far as its headline (its FirstHits step;
    // a multi-hit move's chain is much shorter so), without the chance with misses: for tables
    // of many runs. Not kept.
    RunDetails HeadlineDetails() const;
    // The same for a table of many runs, whose pairings of the same rolls and HP share their
    // counts through `memo` (engine/tables/ko_memo.h).
    RunDetails HeadlineDetails(KoMemo& memo) const;

    // Rewrites `record` as a completed run rewrites the results window's record: the first
    // move's numbers, EnemyHP and the four names; the second move's numbers only when one was
    // chosen.
    void WriteRecord(DamageResults& record) const;

private:
    friend class Form;  // keeps the sets its battle points to
    friend std::optional<Refusal> RunBattle(const vantorel::Battle& battle, RunResult& result,
                                            const BattleInputs* texts);

    // What the details need of the run's inputs beyond the rolls, per move.
    struct DetailsBasis {
        std::int16_t RBYPower = 0;  // the move's generation-1 power
        float GSCPower = 0;         // its generation-2 power before the item
    };

    RunDetails CountDetails(KoDepth depth = KoDepth::Ladder, KoMemo* memo = nullptr) const;

    // The texts of what the battle holds as unlisted (ids.h), by the order of the names.
    std::string_view Unlisted(std::size_t name) const { return unlisted_[name]; }

    vantorel::Battle battle_;
    std::array<std::shared_ptr<const Set>, 2> sets_;  // what battle_'s sides point to
    std::array<std::string, 4> unlisted_;  // attacker, defender, move, second move
    std::size_t moveCount_ = 0;
    std::array<MoveResult, 2> moves_;
    std::array<DetailsBasis, 2> basis_{};
    mutable std::optional<RunDetails> details_;
};

}  // namespace vantorel
