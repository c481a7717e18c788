// SPDX-License-Identifier: MIT
#pragma once
// One completed "Calculate Damage": everything shown of a run is derived from this result
// (the results window's record, its table and caption, the rolls, the knock-out chances, the
// description lines, the Copy text) without reading the form's texts or running again. The
// report module (report.h) makes the texts; Form::Calculate makes the result.
//
// Extending it: a new input that changes the numbers goes into the form and the run; a new
// detail (another kind of knock-out chance) goes into MoveDetails and is counted in
// CountDetails, which sees the run's inputs through DetailsBasis; a new text goes into
// report.h. Running one attacker against many defenders without reading texts again: check
// the texts once (CheckBattleSetup in engine/battle_setup.h), change the defender's members
// of the BattleSetup, and call RunSetup (engine/calculation_run.h) per defender.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantorel/between_uses.h"
#include "vantorel/details.h"
#include "vantorel/refusal.h"
#include "vantorel/results.h"
#include "vantorel/rules.h"

namespace vantorel {

struct BattleSetup;

class RunResult {
public:
    // Before any run: no moves, every name empty, EnemyHP 0.
    RunResult() = default;
    // Back to that, keeping the buffers.
    void Clear();

    const std::string& AttackPokemon() const { return attackPokemon_; }
    const std::string& DefendPokemon() const { return defendPokemon_; }
    // The defender's HP as the box gave it; never 0 once a run completed.
    std::int16_t EnemyHP() const { return enemyHP_; }
    // The arithmetic the run followed.
    vantorel::Rules Rules() const { return rules_; }
    // The defender's held item as the run was given it ("" when none).
    const std::string& DefenderItem() const { return defenderItem_; }
    // Whether the defender regains HP after each use in the generation-2 knock-out chances.
    bool DefenderHoldsLeftovers() const { return defenderItem_ == "Leftovers"; }
    // What the chances count between uses beside the item, as the run was given it.
    const BetweenUses& Turns() const { return turns_.Conditions; }

    // 0 before any run, otherwise 1, or 2 when a second move was chosen.
    std::size_t MoveCount() const { return moveCount_; }
    bool HasMove(std::size_t move) const { return move < moveCount_; }
    // Precondition: HasMove(move).
    const MoveResult& Move(std::size_t move) const { return moves_[move]; }
    // The move's name, "" for a move that was not chosen (as the record has it).
    std::string_view MoveName(std::size_t move) const {
        return HasMove(move) ? std::string_view(moves_[move].Name) : std::string_view();
    }

    // Every roll, the critical-hit and the knock-out chances: counted the first time they are
    // asked for (tens of microseconds) and kept with the result, copies included. Not to be
    // asked for from two threads at once on the same result.
    const RunDetails& Details() const;
    bool DetailsCounted() const { return details_.has_value(); }
    // The same, each knock-out chance counted only as far as its headline (its FirstHits step;
    // a multi-hit move's chain is much shorter so): for tables of many runs. Not kept.
    RunDetails HeadlineDetails() const;

    // Rewrites `record` as a completed run rewrites the results window's record: the first
    // move's numbers, EnemyHP and the four names; the second move's numbers only when one was
    // chosen.
    void WriteRecord(DamageResults& record) const;

private:
    friend std::optional<Refusal> RunSetup(const BattleSetup& setup, RunResult& result);

    // What the details need of the run's inputs beyond the rolls, per move.
    struct DetailsBasis {
        std::int16_t RBYPower = 0;  // the move's generation-1 power
        float GSCPower = 0;         // its generation-2 power before the item
    };

    RunDetails CountDetails(KoDepth depth = KoDepth::Ladder) const;

    // What the details need of the defender beyond its HP and item: the conditions, its types
    // in each generation (as the data's ids: kept opaque here), and the weather for Thunder.
    struct TurnBasis {
        BetweenUses Conditions;
        std::array<std::uint8_t, 2> RBYTypes{};
        std::array<std::uint8_t, 2> GSCTypes{};
        std::uint8_t Weather = 0;
    };

    std::string attackPokemon_;
    std::string defendPokemon_;
    std::int16_t enemyHP_ = 0;
    vantorel::Rules rules_ = vantorel::Rules::Classic;
    std::string defenderItem_;
    TurnBasis turns_;
    std::size_t moveCount_ = 0;
    std::array<MoveResult, 2> moves_;
    std::array<DetailsBasis, 2> basis_{};
    mutable std::optional<RunDetails> details_;
};

}  // namespace vantorel
