// SPDX-License-Identifier: MIT
// "Calculate Damage" on arbitrary control texts and flags. Checks that every answer is one of
// the program's own messages, that a message changes nothing, that completed results are
// consistent with the inputs, and that the run's details agree with it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "engine/run/battle_inputs.h"
#include "engine/run/calculation_run.h"
#include "engine/form/form_inputs.h"
#include "fuzz_input.h"
#include "known_messages.h"
#include "vantorel/form.h"
#include "vantorel/report.h"
#include "vantorel/run_result.h"

namespace {

using namespace vantorel;
using fuzz::Require;

DamageResults Sentinel() {
    DamageResults r;
    std::int32_t value = -1000;
    for (const DamageField& field : kDamageFields) r.*field.Member = value--;
    r.EnemyHP = -7;
    r.AttackPokemon = "previous attacker";
    r.DefendPokemon = "previous defender";
    r.Skill = "previous move";
    r.Skill2 = "previous second move";
    return r;
}

// Minimum, average and maximum come from one value times 217, 236 and 255 / 255, so they are
// ordered (the other way round for a negative value).
bool Ordered(const DamageResults& r, std::size_t first) {
    const std::int32_t lo = r.*kDamageFields[first].Member;
    const std::int32_t mid = r.*kDamageFields[first + 1].Member;
    const std::int32_t hi = r.*kDamageFields[first + 2].Member;
    return (lo <= mid && mid <= hi) || (lo >= mid && mid >= hi);
}

bool IsCellText(std::string_view text) {
    // "<integer>, <integer>%"
    const std::size_t comma = text.find(", ");
    if (comma == std::string_view::npos || text.empty() || text.back() != '%') return false;
    auto isInteger = [](std::string_view n) {
        if (!n.empty() && n.front() == '-') n.remove_prefix(1);
        if (n.empty()) return false;
        for (char c : n) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    return isInteger(text.substr(0, comma)) &&
           isInteger(text.substr(comma + 2, text.size() - comma - 3));
}

// The decoded controls, in the field table's order: the flags byte first (one bit per check
// box, then the game option, then the rules), then the lists, then the boxes the run reads.
Form Decode(fuzz::FuzzInput& input) {
    Form form;
    std::array<std::string, kFieldCount> texts;
    for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = AllFields()[i].InitialText;
    std::uint8_t flags = input.Byte();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldKind kind = AllFields()[i].Kind;
        if (kind == FieldKind::CheckBox) {
            form.SetTicked(FieldAt(i), (flags & 1) != 0);
            flags >>= 1;
        } else if (kind == FieldKind::OptionGroup) {
            form.SetGame((flags & 1) != 0 ? GameMode::Stadium : GameMode::CartGame);
            flags >>= 1;
        }
    }
    form.SetRules((flags & 1) != 0 ? Rules::Cartridge : Rules::Classic);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        switch (AllFields()[i].Kind) {
            case FieldKind::SpeciesList:
                texts[i] = input.Choice(SpeciesRoster());
                break;
            case FieldKind::MoveList:
                texts[i] = input.Choice(MoveCatalogue());
                break;
            case FieldKind::ItemList:
                texts[i] = input.Choice(HeldItemList());
                break;
            case FieldKind::WeatherList:
                texts[i] = input.Choice(WeatherList());
                break;
            default:
                break;
        }
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldKind kind = AllFields()[i].Kind;
        const bool box = kind == FieldKind::TypedBox || kind == FieldKind::StageBox ||
                         kind == FieldKind::CounterBox;
        if (box && ReadByCalculation(FieldAt(i))) texts[i] = input.Text();
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) form.Set(FieldAt(i), texts[i]);
    return form;
}

// Exact steps from the fewest hits that can knock out, each above 0, certain exactly at the
// guaranteed number of hits.
bool Consistent(const KoChance& ko) {
    if (ko.Kind != KoKind::Chances) return ko.Steps.empty();
    int hits = ko.FirstHits;
    for (const KoStep& step : ko.Steps) {
        if (step.Hits != hits++ || step.Hits > kExactHits || step.Chance.IsZero()) return false;
        if (step.Chance.IsCertain() != (step.Hits == ko.GuaranteedHits)) return false;
        if (step.Chance.Denominator < step.Chance.Numerator) return false;
    }
    return true;
}

// A completed result of a fixed setup, for a refusal to leave untouched.
RunResult EarlierResult() {
    BattleInputs in;
    in[Field::AttackPokemon] = "Mewtwo";
    in[Field::DefendPokemon] = "Chansey";
    in[Field::Skill] = "Psychic";
    in[Field::Skill2] = "Ice Beam";
    in[Field::Level] = "100";
    in[Field::Attack] = "318";
    in[Field::SpecialAttack] = "406";
    in[Field::SpecialRBY] = "406";
    in[Field::EnemyHP] = "703";
    in[Field::Defense] = "108";
    in[Field::SpecialDefense] = "308";
    in[Field::EnemySpecialRBY] = "308";
    RunResult result;
    Require(!RunCalculation(in, result).has_value());
    return result;
}

bool SameResult(const RunResult& a, const RunResult& b) {
    if (a.AttackPokemon() != b.AttackPokemon() || a.DefendPokemon() != b.DefendPokemon() ||
        a.EnemyHP() != b.EnemyHP() || a.MoveCount() != b.MoveCount())
        return false;
    for (std::size_t move = 0; move < a.MoveCount(); ++move) {
        if (a.MoveName(move) != b.MoveName(move)) return false;
        for (const Column column : kColumns) {
            const ColumnDamage& x = a.Move(move).Of(column);
            const ColumnDamage& y = b.Move(move).Of(column);
            if (x.BeforeRandom != y.BeforeRandom || x.Shown != y.Shown) return false;
        }
    }
    return true;
}

// The details hold the run's three numbers at 217, 236 and 255, and consistent chances.
void CheckDetails(const RunResult& result, const DamageResults& results, bool twoMoves) {
    const RunDetails& details = result.Details();
    Require(details.Moves.size() == (twoMoves ? 2u : 1u));
    for (std::size_t move = 0; move < details.Moves.size(); ++move) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            const Rolls& rolls = details.Moves[move].RollsOf(kColumns[c]);
            for (std::size_t r = 0; r < kRunRollIndex.size(); ++r)
                Require(rolls[kRunRollIndex[r]] ==
                        results.*kDamageFields[move * 12 + c * 3 + r].Member);
            Require(Consistent(details.Moves[move].KoOf(kColumns[c])));
            Require(!CellTooltip(result, move, kColumns[c]).empty());
        }
        for (const GenerationDetails& generation : details.Moves[move].Generations)
            Require(Consistent(generation.WithCriticals));
    }
    Require(DescriptionLines(result).size() == 4 * details.Moves.size());
}

// The run into `result` as the window makes it: the record rewritten from it, or the message.
std::optional<std::string> Calculate(const BattleInputs& in, RunResult& result,
                                     DamageResults& results) {
    if (const std::optional<Refusal> refusal = RunCalculation(in, result))
        return RefusalMessage(*refusal);
    result.WriteRecord(results);
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const Form controls = Decode(input);
    const Rules rules = controls.Rules();
    const BattleInputs in = ToBattleInputs(controls);
    const std::string& attacker = controls.Text(Field::AttackPokemon);
    const std::string& defender = controls.Text(Field::DefendPokemon);
    const std::string& skill = controls.Text(Field::Skill);
    const std::string& skill2 = controls.Text(Field::Skill2);

    static const RunResult earlier = EarlierResult();
    const DamageResults before = Sentinel();
    DamageResults results = before;
    RunResult result = earlier;
    const std::optional<std::string> message = Calculate(in, result, results);

    if (message) {
        Require(fuzz::IsCalculationMessage(*message));
        Require(results == before && SameResult(result, earlier));
        Form form = controls;
        const std::optional<Refusal> refusal = form.Calculate();
        Require(refusal.has_value() && RefusalMessage(*refusal) == *message);
        Require(form.Results() == DamageResults{} && form.Result().MoveCount() == 0);
        return 0;
    }
    CheckDetails(result, results, !skill2.empty());
    Require(result.Rules() == rules);
    Require(results.AttackPokemon == attacker && results.DefendPokemon == defender);
    Require(results.Skill == skill && results.Skill2 == skill2);
    Require(results.EnemyHP != 0);
    const std::size_t fields = skill2.empty() ? 12 : 24;
    for (std::size_t first = 0; first < fields; first += 3) Require(Ordered(results, first));
    for (std::size_t i = 0; i < fields; ++i)
        Require(IsCellText(DamageCellText(results.*kDamageFields[i].Member, results.EnemyHP)));
    // Without a second move its numbers stay as they were.
    for (std::size_t i = fields; i < kDamageFields.size(); ++i)
        Require(results.*kDamageFields[i].Member == before.*kDamageFields[i].Member);

    // The run is a pure function of its inputs.
    DamageResults again = before;
    RunResult fresh;
    Require(!Calculate(in, fresh, again).has_value() && again == results &&
            SameResult(fresh, result));

    // The form model, given the same texts, runs the same calculation.
    Form form = controls;
    Require(!form.Calculate().has_value());
    DamageResults fromZero;
    RunResult fromNothing;
    Require(!Calculate(in, fromNothing, fromZero).has_value() && form.Results() == fromZero &&
            SameResult(form.Result(), fromNothing));
    return 0;
}
