// SPDX-License-Identifier: MIT
#include "engine/run_details.h"

#include <limits>

#include "engine/battle_setup.h"
#include "engine/critical_chance.h"
#include "engine/form_inputs.h"
#include "engine/move_pass.h"

namespace vantorel {

namespace {

using AllDamage = std::array<Damage, kRollCount>;

// Works out every roll of each chosen move in both generations, together with the critical-hit and
// knock-out chances. CalculateDetails checks the inputs into a setup, builds one battle context
// from it and hands that to RunMoveDetails for each named skill. Rolls stay in the Damage type
// until FitsRolls has accepted them, and only then does Narrow cast them to 32 bits. One roll that
// does not fit refuses the whole run, not just its move.
bool FitsRolls(const AllDamage& damage) {
    for (const Damage d : damage) {
        if (d < std::numeric_limits<std::int32_t>::min() ||
            d > std::numeric_limits<std::int32_t>::max())
            return false;
    }
    return true;
}

// FitsRolls must have accepted the array first, because the cast itself checks nothing.
ColumnDamage Narrow(const AllDamage& damage) {
    ColumnDamage column;
    for (std::size_t i = 0; i < kRollCount; ++i)
        column.Rolls[i] = static_cast<std::int32_t>(damage[i]);
    column.AllRolls = true;
    return column;
}

// Both generations' rolls of one move, or nullopt when one does not fit the results.
std::optional<MoveDetails> RunMoveDetails(const BattleContext& battle, std::string_view skill) {
    const MoveContext move = MakeMoveContext(battle, skill);
    std::array<AllDamage, kColumnCount> damage{};
    // Returns a reference, so the passes below write straight into the damage array.
    const auto at = [&damage](Column column) -> AllDamage& {
        return damage[static_cast<std::size_t>(column)];
    };
    Generation1Pass(battle, move, kAllRandomFactors, at(Column::RBY), at(Column::RBYCritical));
    Generation2Pass(battle, move, kAllRandomFactors, at(Column::GSC), at(Column::GSCCritical));
    for (const AllDamage& column : damage)
        if (!FitsRolls(column)) return std::nullopt;

    const BattleSetup& s = *battle.Setup;
    MoveDetails details;
    details.Damage.Name.assign(skill);
    for (std::size_t c = 0; c < kColumnCount; ++c) details.Damage.Columns[c] = Narrow(damage[c]);
    // The order must follow the Generation enumeration, whose values index this array below. Each
    // generation's chance takes that generation's own power.
    const std::array<std::int32_t, 2> chances = {
        Gen1CriticalChance(s.AttackPokemon, skill, move.BaseRBYPow),
        Gen2CriticalChance(skill, move.GSCPower)};
    for (const Generation generation : {Generation::RBY, Generation::GSC}) {
        const bool rby = generation == Generation::RBY;
        const Column normal = rby ? Column::RBY : Column::GSC;
        const Column critical = rby ? Column::RBYCritical : Column::GSCCritical;
        const std::int32_t chance = chances[static_cast<std::size_t>(generation)];
        GenerationKo ko = KnockOutChances(details.Damage.Of(normal).Rolls,
                                          details.Damage.Of(critical).Rolls, chance, s.EnemyHP);
        // The normal and critical results go under their own columns, while the combined one is
        // kept once per generation beside the chance.
        details.Ko[static_cast<std::size_t>(normal)] = std::move(ko.Normal);
        details.Ko[static_cast<std::size_t>(critical)] = std::move(ko.Critical);
        details.Generations[static_cast<std::size_t>(generation)] = {chance,
                                                                     std::move(ko.WithCriticals)};
    }
    return details;
}

}  // namespace

DetailsOutcome CalculateDetails(const BattleInputs& inputs) {
    DetailsOutcome outcome;
    BattleSetup setup;
    if (std::optional<Refusal> refusal = CheckBattleSetup(inputs, setup)) {
        outcome.Refusal = refusal;
        return outcome;
    }
    // The context points at setup, so both live in this function until the last move is done.
    const BattleContext battle = MakeBattleContext(setup);
    RunDetails& details = outcome.Details;
    for (const std::string_view skill : {setup.Skill, setup.Skill2}) {
        if (skill.empty()) continue;
        std::optional<MoveDetails> move = RunMoveDetails(battle, skill);
        // The run refuses a roll beyond 32 bits: every roll lies between its minimum and maximum.
        if (!move) {
            outcome.Refusal = Refusal{RefusalReason::DamageTooLarge, std::nullopt};
            // Drops a first move that had already been added, so a refusal on the second leaves no
            // partial details.
            outcome.Details = {};
            return outcome;
        }
        details.Moves.push_back(std::move(*move));
    }
    // The characters are copied, so the details do not depend on the setup's text.
    details.AttackPokemon.assign(setup.AttackPokemon);
    details.DefendPokemon.assign(setup.DefendPokemon);
    details.EnemyHP = setup.EnemyHP;
    return outcome;
}

DetailsOutcome CalculateDetails(const Form& form) {
    FieldTexts texts;
    for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = form.Text(FieldAt(i));
    BattleInputs inputs = ToBattleInputs(texts);
    // The rules are not one of the form's texts, so they have to be carried over separately before
    // the calculation.
    inputs.Rules = form.Rules();
    return CalculateDetails(inputs);
}

}  // namespace vantorel
