// SPDX-License-Identifier: MIT
#include "vantorel/attacker_table.h"

#include <algorithm>
#include <memory>

#include "data/learnsets.h"
#include "data/species.h"
#include "engine/form/lenient_number.h"
#include "engine/run/move_runs.h"
#include "engine/tables/ko_memo.h"
#include "vantorel/rules.h"
#include "vantorel/set.h"

namespace vantorel {

namespace {

constexpr int kRosterDefaultLevel = 100;

std::string DefenderText(const Form& form) {
    return form.Text(Field::DefendPokemon) + std::string(RulesSuffix(form.Rules()));
}

// Hidden Power of each type is "HP Bug" ... "HP Water": one power, one rule, no generation 1.
bool IsHiddenPower(std::string_view move) {
    return move.starts_with("HP ");
}

// A species' learnset on the pairing's defender, each row with the move's place in the
// learnset. Hidden Power of a type that deals what one of another type dealt (the same damage
// before the random factor in both generation-2 columns, against the same defender) has that
// one's chances: they are copied rather than counted again, as a species learns all sixteen.
void RunLearnset(Form& pairing, const std::vector<std::string>& moves, const SweepRowSide& side,
                 bool generation1, std::vector<SweepRow>& rows, RefusedMoves& refused,
                 KoMemo& memo) {
    std::vector<std::string> others;
    std::vector<std::size_t> placeOf;
    for (std::size_t m = 0; m < moves.size(); ++m) {
        if (IsHiddenPower(moves[m])) continue;
        others.push_back(moves[m]);
        placeOf.push_back(m);
    }
    const std::size_t first = rows.size();
    RunMoves(pairing, nullptr, others, side, generation1, rows, refused, &memo);
    for (std::size_t r = first; r < rows.size(); ++r)
        rows[r].MoveIndex = placeOf[rows[r].MoveIndex];

    struct Counted {
        std::int64_t Normal, Critical;  // the generation-2 columns' damage before the factor
        std::size_t Row;
    };
    std::vector<Counted> counted;
    RunResult run;
    pairing.Set(Field::Skill2, "");
    for (std::size_t m = 0; m < moves.size(); ++m) {
        if (!IsHiddenPower(moves[m])) continue;
        pairing.Set(Field::Skill, moves[m]);
        if (const std::optional<Refusal> refusal = RunPairing(pairing, nullptr, run)) {
            refused.Add(moves[m], *refusal);
            continue;
        }
        const MoveResult& result = run.Move(0);
        const std::int64_t normal = result.Of(Column::GSC).BeforeRandom;
        const std::int64_t critical = result.Of(Column::GSCCritical).BeforeRandom;
        const auto same = std::find_if(counted.begin(), counted.end(), [&](const Counted& c) {
            return c.Normal == normal && c.Critical == critical;
        });
        if (same == counted.end()) {
            AppendSweepRows(run, side, m, generation1, rows, &memo);
            counted.push_back({normal, critical, rows.size() - 1});
            continue;
        }
        SweepRow row = rows[same->Row];
        row.Move = moves[m];
        row.MoveIndex = m;
        rows.push_back(std::move(row));
    }
}

void RunRoster(const Form& form, AttackerTable& table, RefusedMoves& refused) {
    const int level = AttackerRosterLevel(form);
    const std::string levelText = std::to_string(level);
    const bool defenderInGeneration1 = IsGeneration1Species(form.Text(Field::DefendPokemon));
    Form pairing = form;
    KoMemo memo;  // one defender: attackers whose moves deal the same share their counts
    std::vector<std::string> moves;
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        const SpeciesId id{static_cast<std::uint8_t>(i)};
        const std::string_view species = SpeciesName(id);
        moves.clear();
        for (const std::string_view move : Learnset(id, LearnsetGeneration::Generation2))
            moves.emplace_back(move);
        if (moves.empty()) {
            table.Notes.push_back(std::string(species) + " left out: it learns no damaging move");
            continue;
        }
        pairing.Set(Field::AttackPokemon, species);
        pairing.Set(Field::Level, levelText);
        pairing.MaxStat(Side::Attacker);  // cannot refuse: a species and a level 1 ... 100
        pairing.Set(Field::CurrentHP, pairing.Text(Field::HP));  // a fresh attacker
        pairing.Set(Field::Item, "None");
        const std::size_t first = table.Rows.size();
        const bool generation1 = defenderInGeneration1 && IsGeneration1Species(species);
        RunLearnset(pairing, moves, {i, species, level}, generation1, table.Rows, refused, memo);
        // Generation 1 knows only what the species learns there.
        for (std::size_t r = first; r < table.Rows.size(); ++r) {
            SweepGeneration& rby =
                table.Rows[r].Generations[static_cast<std::size_t>(Generation::RBY)];
            if (rby.InGeneration &&
                !Learns(id, LearnsetGeneration::Generation1, table.Rows[r].Move))
                rby.InGeneration = false;
        }
    }
    table.Caption = "Every species at level " + levelText + " (Max Stat) vs. " + DefenderText(form);
}

void RunTeam(const Form& form, std::string_view text, AttackerTable& table, RefusedMoves& refused) {
    TeamReading reading = ReadTeam(text);
    if (!reading.Error.empty() || reading.Sets.empty()) {
        table.Error = !reading.Error.empty()
                          ? std::move(reading.Error)
                          : "The team has no set: paste one or more sets in team-export form.";
        return;
    }
    const bool defenderInGeneration1 = IsGeneration1Species(form.Text(Field::DefendPokemon));
    Form pairing = form;
    KoMemo memo;
    for (std::size_t i = 0; i < reading.Sets.size(); ++i) {
        SetReading& set = reading.Sets[i];
        for (std::string& note : set.Notes) table.Notes.push_back(std::move(note));
        const std::vector<std::string> moves = ListMoves(set.Set.Moves);
        if (moves.empty()) {
            table.Notes.push_back(set.Set.Species + " left out: the set has no damaging move");
            continue;
        }
        // A set without happiness keeps the form's, not the set's before it.
        pairing.Set(Field::Happiness, form.Text(Field::Happiness));
        const SetOutcome applied = pairing.ApplySet(Side::Attacker, set.Set);
        pairing.Set(Field::CurrentHP, pairing.Text(Field::HP));
        for (const std::string& note : applied.Notes) table.Notes.push_back(note);
        const bool generation1 = defenderInGeneration1 && IsGeneration1Species(set.Set.Species);
        RunMoves(pairing, &set.Set, moves, {i, set.Set.Species, set.Set.Level}, generation1,
                 table.Rows, refused, &memo);
    }
    const std::size_t sets = reading.Sets.size();
    table.Caption = "The team (" + std::to_string(sets) + (sets == 1 ? " set)" : " sets)") +
                    " vs. " + DefenderText(form);
}

}  // namespace

int AttackerRosterLevel(const Form& form) {
    const std::optional<std::int64_t> level = ReadPlainWholeNumber(form.Text(Field::Level));
    return level && *level >= 1 && *level <= 100 ? static_cast<int>(*level) : kRosterDefaultLevel;
}

AttackerTable AgainstEveryAttacker(const Form& form, AttackerSource source, std::string_view team) {
    AttackerTable table;
    table.Headers = kAttackerHeaders;
    RefusedMoves refused;
    if (source == AttackerSource::Roster)
        RunRoster(form, table, refused);
    else
        RunTeam(form, team, table, refused);
    if (!table.Error.empty()) return table;
    if (table.Rows.empty() && refused.First()) {
        // Nothing ran: the defender's side or the conditions stop the table as they stop a run.
        table.Refusal = refused.First();
        table.Caption.clear();
        table.Notes.clear();
        return table;
    }
    if (table.Rows.empty() && form.Text(Field::DefendPokemon).empty()) {
        // Nothing was run at all (every attacker left out), and there is no one to run against.
        table.Refusal = Refusal{RefusalReason::NoDefendingPokemon, Field::DefendPokemon};
        table.Caption.clear();
        table.Notes.clear();
        return table;
    }
    table.Notes.insert(table.Notes.end(), refused.Notes().begin(), refused.Notes().end());
    RankRows(table.Rows);
    return table;
}

}  // namespace vantorel
