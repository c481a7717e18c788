// SPDX-License-Identifier: MIT
#include "cli/json_line.h"

#include <array>
#include <cstddef>
#include <exception>

#include "cli/against.h"
#include "cli/attackers.h"
#include "cli/matchup_answer.h"
#include "cli/details_json.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/cell_text.h"
#include "vantorel/report.h"

namespace vantorel::cli {
namespace {

// The answer's keys, written out once.
struct AnswerKeys {
    // In the order of kDamageFields, three rows to a column, so 24 keys cover eight columns over
    // the moves.
    std::array<JsonKey, 24> Fields;
    JsonKey EnemyHP{"EnemyHP"};
    JsonKey AttackPokemon{"AttackPokemon"};
    JsonKey DefendPokemon{"DefendPokemon"};
    JsonKey Skill{"Skill"};
    JsonKey Skill2{"Skill2"};
    JsonKey Texts{"Texts"};
    // "Max Stat"'s boxes by their objectNames, the attacker's five then the defender's.
    std::array<JsonKey, 10> MaxStatBoxes;

    // Both sides share one index: attacker box i lands at i and defender box i at 5 + i, the split
    // that AppendMaxStats relies on.
    AnswerKeys() {
        for (std::size_t i = 0; i < Fields.size(); ++i) Fields[i] = JsonKey(kDamageFields[i].Name);
        for (std::size_t i = 0; i < 5; ++i) {
            MaxStatBoxes[i] = JsonKey(Info(kAttackerMaxStatFields[i]).ObjectName);
            MaxStatBoxes[5 + i] = JsonKey(Info(kDefenderMaxStatFields[i]).ObjectName);
        }
    }
};

// Built on the first call and only read afterwards. The language makes that first construction
// safe between threads, which matters because the parallel workers answer lines at the same time.
const AnswerKeys& Keys() {
    static const AnswerKeys keys;
    return keys;
}

void AppendError(std::string_view error, std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    writer.Member("error", error);
    writer.EndObject();
}

// The object is written even when neither side was filled, and is then empty. A caller that wants
// no empty object has to test for that first.
void AppendMaxStats(const CalcOutcome& outcome, JsonWriter& writer) {
    writer.Key("MaxStats");
    writer.BeginObject();
    // Named by the boxes' objectNames, as the window's tools know them.
    const auto fill = [&](const MaxStatFill& filled, const JsonKey* keys) {
        // The level box comes first, so stat i belongs to key i + 1. For the defender, whose keys
        // start at 5, the level is key 5 and the stats follow from 6.
        writer.Member(keys[0], filled.LevelText);
        for (std::size_t i = 0; i < filled.StatTexts.size(); ++i)
            writer.Member(keys[i + 1], filled.StatTexts[i]);
    };
    const std::array<JsonKey, 10>& keys = Keys().MaxStatBoxes;
    if (outcome.AttackerFilled) fill(outcome.AttackerFill, keys.data());
    if (outcome.DefenderFilled) fill(outcome.DefenderFill, keys.data() + 5);
    writer.EndObject();
}

// Indexed by side, attacker first, like outcome.Sets. The same two names serve as members of
// "Sets" and, with details, of the answer itself.
constexpr std::array<std::string_view, 2> kSetKeys = {"AttackerSet", "DefenderSet"};

// Each given set: the boxes it wrote, named by their objectNames as in MaxStats, the defender's
// item, and the notes of reading and applying it.
void AppendSets(const CalcOutcome& outcome, JsonWriter& writer) {
    // Without a set the whole "Sets" member is left out, rather than written empty.
    if (outcome.Sets[0] == nullptr && outcome.Sets[1] == nullptr) return;
    writer.Key("Sets");
    writer.BeginObject();
    for (std::size_t side = 0; side < outcome.Sets.size(); ++side) {
        const SetOutcome* applied = outcome.Sets[side];
        if (applied == nullptr) continue;
        writer.Key(kSetKeys[side]);
        writer.BeginObject();
        writer.Key("Boxes");
        writer.BeginObject();
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            const Field field = FieldAt(f);
            // Skips what the set left alone, and fields without a control in the window, which
            // have no box to be named by.
            if (!applied->Written.test(f) || !HasWindowControl(field)) continue;
            // A box as its text; a check box as the text the window's tools know it by.
            const bool check = Info(field).Kind == FieldKind::CheckBox;
            writer.Member(AllFields()[f].ObjectName,
                          check
                              ? std::string_view(outcome.Controls->Ticked(field) ? "true" : "false")
                              : std::string_view(outcome.Controls->Text(field)));
        }
        writer.EndObject();
        // Stands beside "Boxes" under the item's request key, not its objectName, and is written
        // whether or not the set changed the item.
        if (side == 1)
            writer.Member(Info(Field::DefenderItem).Key, outcome.Controls->Text(Field::DefenderItem));
        writer.Key("Notes");
        writer.BeginArray();
        for (const std::string& note : applied->Notes) writer.String(note);
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndObject();
}

// Both sides as sets in team-export form: a set applied, or one made of the boxes.
void AppendSetTexts(const CalcOutcome& outcome, JsonWriter& writer) {
    writer.Member(kSetKeys[0], outcome.Controls->SetTextOf(Side::Attacker).Text);
    writer.Member(kSetKeys[1], outcome.Controls->SetTextOf(Side::Defender).Text);
}

}  // namespace

void AppendOutcomeJson(const CalcOutcome& outcome, bool maxStatsAsked, std::string& out,
                       const std::vector<std::string>& notes) {
    JsonWriter writer(out);
    writer.BeginObject();
    // A run that did not complete has a message and no result to read, so this branch must return
    // before outcome.Result is dereferenced. Sets are still reported, as their notes may matter to
    // the caller.
    if (!outcome.Completed()) {
        writer.Member("message", *outcome.Message);
        if (maxStatsAsked && outcome.MaxStatsFilled) AppendMaxStats(outcome, writer);
        AppendSets(outcome, writer);
        writer.EndObject();
        return;
    }
    const AnswerKeys& keys = Keys();
    const RunResult& result = *outcome.Result;
    // The record's fields in the order of kDamageFields: per move, column, then row; each
    // column's three written as one run.
    const auto eachColumn = [&result](const auto& write) {
        // Counts on across columns and moves: the first column starts at field 0, the next at 3,
        // and the eighth at 21. The columns of all moves together must not exceed the 24 keys,
        // since nothing here checks the index.
        std::size_t field = 0;
        for (std::size_t move = 0; move < result.MoveCount(); ++move)
            for (const ColumnDamage& column : result.Move(move).Columns) {
                write(field, column.Shown);
                field += column.Shown.size();
            }
    };
    using Shown = std::array<std::int32_t, kStatisticCount>;
    constexpr std::size_t kRows = kStatisticCount;
    eachColumn([&](std::size_t field, const Shown& shown) {
        // The run is written through a bare pointer, so the room asked for must cover the worst
        // case: per row a comma, a key counted at the size of its whole JsonKey, and 20 characters
        // for a number. The longest 32-bit value, -2147483648, takes 11.
        char* at = writer.BeginRun(kRows * (1 + sizeof(JsonKey) + 20));
        for (std::size_t row = 0; row < kRows; ++row) {
            // Inside a run the commas are written by hand; the one before the first row is left to
            // the writer.
            if (row != 0) *at++ = ',';
            at = JsonWriter::RunKey(at, keys.Fields[field + row]);
            at = WriteWholeNumber(at, shown[row]);
        }
        writer.EndRun(at);
    });
    writer.Member(keys.EnemyHP, result.EnemyHP());
    writer.Member(keys.AttackPokemon, result.AttackPokemon());
    writer.Member(keys.DefendPokemon, result.DefendPokemon());
    writer.Member(keys.Skill, result.MoveName(0));
    writer.Member(keys.Skill2, result.MoveName(1));
    // Repeats the 24 keys in an object of their own, so that each number above has its cell text
    // under the same name.
    writer.Key(keys.Texts);
    writer.BeginObject();
    // No string per cell: 48 cells a line.
    eachColumn([&](std::size_t field, const Shown& shown) {
        // As above, with two quotes and the longest cell in place of the number. The text goes
        // between the quotes unescaped, so a cell must never contain a quote, a backslash or a
        // control character.
        char* at = writer.BeginRun(kRows * (1 + sizeof(JsonKey) + 2 + kLongestCell));
        for (std::size_t row = 0; row < kRows; ++row) {
            if (row != 0) *at++ = ',';
            at = JsonWriter::RunKey(at, keys.Fields[field + row]);
            *at++ = '"';
            at = WriteDamageCell(at, shown[row], result.EnemyHP());
            *at++ = '"';
        }
        writer.EndRun(at);
    });
    writer.EndObject();
    if (maxStatsAsked) AppendMaxStats(outcome, writer);
    AppendSets(outcome, writer);
    if (outcome.WithDetails) {
        AppendSetTexts(outcome, writer);
        writer.Key("Details");
        AppendDetailsJson(result, writer);
    }
    if (!notes.empty()) {
        writer.Key("Notes");
        writer.BeginArray();
        for (const std::string& note : notes) writer.String(note);
        writer.EndArray();
    }
    writer.EndObject();
}

// Reads the line into the request, applies its sets, checks it, and then answers in one form only:
// attackers come before a matchup, a matchup before "Against", and a plain run is what remains.
// False means an {"error": ...} answer; a run that ends in a message still returns true.
bool JsonLineAnswerer::Answer(std::string_view line, std::string& out, std::size_t lineNumber) {
    // `out` may already hold the answers of earlier lines. On an exception it is cut back to this
    // length, so that a half-written object goes and those answers stay.
    const std::size_t start = out.size();
    try {
        // The request and the error text are members reused from line to line, so both are emptied
        // before reading; otherwise the previous line could show through.
        request_.Reset();
        request_.ReferToTexts();  // `line` outlives every use of the request's texts
        error_.clear();
        // Malformed input gets a prefix before the reader's text, while a refused request is
        // reported in the reader's words alone.
        switch (reader_.Read(line, request_, error_, lineNumber)) {
            case ReadOutcome::Malformed:
                AppendError("malformed JSON: " + error_, out);
                return false;
            case ReadOutcome::Refused:
                AppendError(error_, out);
                return false;
            case ReadOutcome::Read:
                break;
        }
        // The order matters: sets can write boxes, so the boxes are checked after the sets are
        // applied. When the first step fails the second is not run, and error_ keeps the first
        // reason.
        if (!request_.ApplySets(error_) || !request_.CheckMaxStatBoxes(error_)) {
            AppendError(error_, out);
            return false;
        }
        if (!request_.CheckTables(error_)) {
            AppendError(error_, out);
            return false;
        }
        if (!request_.Attackers().empty()) {
            const AttackersOutcome attackers = RunAttackers(request_);
            if (attackers.Error) {
                AppendError("AttackersTeam: " + *attackers.Error, out);
                return false;
            }
            AppendAttackersJson(attackers, request_, out);
            return true;
        }
        if (!request_.Matchup().empty()) {
            const std::vector<std::string>& teams = request_.Matchup();
            // Takes two entries, so a matchup that is not empty must hold both teams by the time
            // it gets here.
            const Matchup matchup = TeamAgainstTeam(request_.Controls(), teams[0], teams[1]);
            if (!matchup.Error.empty()) {
                AppendError("Matchup: " + matchup.Error, out);
                return false;
            }
            AppendMatchupJson(matchup, out);
            return true;
        }
        if (!request_.Against().empty()) {
            const AgainstOutcome against = RunAgainst(request_);
            if (against.Error) {
                AppendError("Against: " + *against.Error, out);
                return false;
            }
            AppendAgainstJson(against, request_, out);
            return true;
        }
        RunRequest(request_, outcome_);
        // "MaxStats" depends on whether the key was given in the request, not on whether the run
        // filled anything.
        AppendOutcomeJson(outcome_, request_.IsGiven(kFillMaxStats), out, request_.Notes());
        return true;
    } catch (const std::exception& e) {
        // Nothing above is expected to throw but allocation; answer the line all the same.
        out.resize(start);
        AppendError(std::string("internal error: ") + e.what(), out);
        return false;
    }
}

std::string AnswerJsonLine(std::string_view line, bool& hadError) {
    JsonLineAnswerer answerer;
    std::string out;
    hadError = !answerer.Answer(line, out);
    return out;
}

}  // namespace vantorel::cli
