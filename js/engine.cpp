// SPDX-License-Identifier: MIT
// The engine as the npm package calls it: plain exported functions over buffers in linear
// memory, so that one calculation is one call with no object crossing the boundary. The
// package's JavaScript writes a request as entries (a request key and its value: a number, an
// entry of the key's list, a text or a flag), exactly the keys and values of a vantorel-calc
// request, so every check and message is the command line's; the answer is numbers in the
// output buffer, and texts (messages, details as vantorel-calc's JSON) in the text buffer.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/details_json.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/input_keys.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/battle.h"
#include "vantorel/setup/member_value.h"
#include "vantorel/form.h"
#include "vantorel/lists.h"
#include "vantorel/names.h"
#include "vantorel/refusal.h"
#include "vantorel/report.h"
#include "vantorel/run_result.h"
#include "vantorel/sweep_report.h"
#include "vantorel/version.h"
#include "buffers.h"
#include "request_entries.h"

using vantorel::cli::CalcRequest;
using vantorel::cli::InputKey;
using namespace vantorel::npm;

CalcRequest& vantorel::npm::Request() {
    static CalcRequest request;
    return request;
}

namespace {

// The lists whose entries a ListEntry names, by the kind of the key's value (the package's
// lists.js and index.js have the same, in the same order).
const std::vector<std::string>& ListOf(vantorel::cli::ValueKind kind) {
    static const std::vector<std::string> species = vantorel::SpeciesNames();
    static const std::vector<std::string> moves = vantorel::MoveNames();
    static const std::vector<std::string> items = vantorel::HeldItemNames();
    static const std::vector<std::string> weather = vantorel::WeatherNames();
    static const std::vector<std::string> defenderItems = [] {
        std::vector<std::string> items = {"None"};
        for (const std::string_view item : vantorel::ListNames(vantorel::NameList::SetItems)) items.emplace_back(item);
        return items;
    }();
    static const std::vector<std::string> modes = {"CartGame", "Stadium"};
    static const std::vector<std::string> rules = {"Classic", "Cartridge"};
    static const std::vector<std::string> sides = {"attacker", "defender", "both"};
    static const std::vector<std::string> none;
    using enum vantorel::cli::ValueKind;
    switch (kind) {
        case Species: return species;
        case Move: return moves;
        case Item: return items;
        case Weather: return weather;
        case DefenderItem: return defenderItems;
        case Mode: return modes;
        case Rules: return rules;
        case MaxStats: return sides;
        default: return none;
    }
}

std::int32_t IndexIn(const std::vector<std::string>& list, std::string_view name) {
    static std::unordered_map<const void*, std::unordered_map<std::string_view, std::int32_t>>
        indexes;
    auto& index = indexes[&list];
    if (index.empty())
        for (std::size_t i = 0; i < list.size(); ++i)
            index.emplace(list[i], static_cast<std::int32_t>(i));
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

// A whole number as vantorel-calc hands a JSON number to its request: its shortest decimal
// text. The package passes safe integers only (|n| < 2^53).
std::string_view NumberText(double number, std::array<char, 32>& buffer) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       static_cast<long long>(number));
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
}

// The two teams of a "Matchup" entry pair, in their order.
std::vector<std::string> gTeams;

// Each move of the latest calculation run alone, once its details are asked for (MoveDetails).
std::array<vantorel::RunResult, 2> gMoveRuns;
std::array<bool, 2> gMoveRan{};

}  // namespace

bool vantorel::npm::ApplyEntry(CalcRequest& request, std::size_t at, std::string& error) {
    const Entry& entry = gEntries[at];
    // A setup's member of a name no request has.
    if (entry.Key == -1 && entry.Type == ValueType::Text) {
        vantorel::cli::MemberKey(EntryText(entry), error);
        return false;
    }
    if (entry.Key < 0 || static_cast<std::size_t>(entry.Key) >= vantorel::cli::kInputKeyCount) {
        error = "no such key";
        return false;
    }
    const InputKey key{static_cast<std::uint8_t>(entry.Key)};
    if (key == vantorel::cli::kMatchup && entry.Type == ValueType::Text) {
        gTeams.emplace_back(EntryText(entry));
        return gTeams.size() < 2 || request.SetTeams(key, gTeams, error);
    }
    // Every value but a list's entry reaches the request as the JSON reader gives it.
    const auto give = [&](vantorel::cli::JsonType type, std::string_view text, bool flag) {
        return vantorel::cli::GiveMember(request, key, {type, text, flag, nullptr}, error);
    };
    using vantorel::cli::JsonType;
    switch (entry.Type) {
        case ValueType::Number: {
            std::array<char, 32> buffer{};
            return give(JsonType::Number, NumberText(gNumbers[at], buffer), false);
        }
        case ValueType::ListEntry: {
            // -1 chooses nothing, even where a set chose: a battle's one move replaces a set's two.
            if (entry.A == -1 && vantorel::cli::FieldOf(key)) {
                request.Controls().Set(*vantorel::cli::FieldOf(key), "");
                return true;
            }
            const std::vector<std::string>& list = ListOf(vantorel::cli::KeyInfo(key).Kind);
            if (entry.A < 0 || static_cast<std::size_t>(entry.A) >= list.size()) {
                error = "no such entry";
                return false;
            }
            return request.SetText(key, list[static_cast<std::size_t>(entry.A)], error);
        }
        case ValueType::Text:
            return give(JsonType::String, EntryText(entry), false);
        case ValueType::Flag:
            return give(JsonType::Boolean, {}, entry.A != 0);
        case ValueType::NumberText:
            return give(JsonType::Number, EntryText(entry), false);
        case ValueType::WrongType: {
            if (entry.A == 3) {  // a number beyond a double
                error = "number too large";
                return false;
            }
            static constexpr std::array<JsonType, 3> kTypes = {JsonType::Null, JsonType::Array,
                                                               JsonType::Object};
            return give(kTypes[static_cast<std::size_t>(std::clamp(entry.A, 0, 2))], {}, false);
        }
    }
    error = "no such value type";
    return false;
}

std::int32_t vantorel::npm::Refused(const vantorel::Refusal& refusal) {
    gOutput[0] = refusal.Field ? static_cast<std::int32_t>(vantorel::IndexOf(*refusal.Field)) : -1;
    // The message's lines joined by "\n", as JavaScript writes a line break.
    gTextOut = vantorel::JoinedLines(vantorel::RefusalMessage(refusal), "\n");
    return kRefused;
}

std::int32_t vantorel::npm::Error(std::int32_t entry, std::string message) {
    gOutput[0] = entry;
    gTextOut = std::move(message);
    return kError;
}

// The request from the entries: the first `first` of them, then the sets applied, then the
// rest (the moves, which choose among a set's moves). kDone, or an error naming its entry.
std::int32_t vantorel::npm::ReadRequest(std::int32_t first, std::int32_t count) {
    CalcRequest& request = Request();
    request.Reset();
    gTeams.clear();
    gMoveRan = {};
    std::string error;
    if (count < first || static_cast<std::size_t>(count) > kMaxEntries)
        return Error(-1, "too many entries");
    for (std::int32_t i = 0; i < count; ++i) {
        if (i == first && !request.ApplySets(error)) return Error(-1, error);
        if (!ApplyEntry(request, static_cast<std::size_t>(i), error)) return Error(i, error);
    }
    if (count == first && !request.ApplySets(error)) return Error(-1, error);
    return kDone;
}

// The asked-for "Max Stat" operations, the attacker's first, as vantorel-calc runs them.
std::optional<vantorel::Refusal> vantorel::npm::FillMaxStats(bool defenderToo) {
    using vantorel::cli::MaxStatSides;
    vantorel::Form& form = Request().Controls();
    const MaxStatSides sides = Request().FillMaxStats();
    if (sides == MaxStatSides::Attacker || sides == MaxStatSides::Both)
        if (auto refusal = form.MaxStat(vantorel::Side::Attacker).Refusal) return refusal;
    if (defenderToo && (sides == MaxStatSides::Defender || sides == MaxStatSides::Both))
        if (auto refusal = form.MaxStat(vantorel::Side::Defender).Refusal) return refusal;
    return std::nullopt;
}

namespace {

void WriteNames(const std::vector<std::string>& names) {
    gTextOut.clear();
    for (const std::string& name : names) {
        if (!gTextOut.empty()) gTextOut += '\n';
        gTextOut += name;
    }
}

// The run that holds one move's details of the latest completed calculation, and the move's
// place in it. A move's chances and description lines do not depend on the other move, so a
// run of two moves counts each only when first asked for, in a run of that move alone, rather
// than both at once.
struct MoveRun {
    const vantorel::RunResult& Result;
    std::size_t Move;
};

MoveRun RunOfMove(std::size_t move) {
    const vantorel::RunResult& result = Request().Controls().Result();
    const vantorel::Battle& battle = result.Battle();
    const bool listed = battle.Move != vantorel::kUnlistedMove &&
                        battle.SecondMove != vantorel::kUnlistedMove;
    if (result.MoveCount() == 1 || result.DetailsCounted() || !listed) return {result, move};
    if (!gMoveRan[move]) {
        vantorel::Battle alone = battle;
        if (move == 1) alone.Move = *battle.SecondMove;
        alone.SecondMove.reset();
        if (vantorel::Calculate(alone, gMoveRuns[move])) return {result, move};
        gMoveRan[move] = true;
    }
    return {gMoveRuns[move], 0};
}

}  // namespace

extern "C" {

// The buffers' addresses, for the JavaScript's views.
EMSCRIPTEN_KEEPALIVE Entry* vt_entries() { return gEntries.data(); }
EMSCRIPTEN_KEEPALIVE double* vt_numbers() { return gNumbers.data(); }
EMSCRIPTEN_KEEPALIVE std::int32_t* vt_output() { return gOutput.data(); }
// Room for `size` bytes of entry texts; the address may move (and memory grow) on each call.
EMSCRIPTEN_KEEPALIVE char* vt_text_in(std::int32_t size) {
    gTextIn.resize(static_cast<std::size_t>(size));
    return gTextIn.data();
}
EMSCRIPTEN_KEEPALIVE const char* vt_text_out() { return gTextOut.data(); }
EMSCRIPTEN_KEEPALIVE std::int32_t vt_text_out_size() {
    return static_cast<std::int32_t>(gTextOut.size());
}

EMSCRIPTEN_KEEPALIVE std::int32_t vt_version() {
    gTextOut = vantorel::kVersion;
    return kDone;
}

// A list, its entries one a line: 0 species, 1 moves, 2 the attacker's held items, 3 weather,
// 4 the request's keys, 5 the items a set (or the defender) may hold, 6 the defender's statuses.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_list(std::int32_t which) {
    switch (which) {
        case 0: WriteNames(vantorel::SpeciesNames()); break;
        case 1: WriteNames(vantorel::MoveNames()); break;
        case 2: WriteNames(vantorel::HeldItemNames()); break;
        case 3: WriteNames(vantorel::WeatherNames()); break;
        case 4: {
            std::vector<std::string> keys;  // by index
            for (const vantorel::cli::InputKeyInfo& key : vantorel::cli::InputKeys())
                keys.emplace_back(key.Name);
            WriteNames(keys);
            break;
        }
        case 5: WriteNames(ListOf(vantorel::cli::ValueKind::DefenderItem)); break;
        case 6: WriteNames(vantorel::DefenderStatusNames()); break;
        default: gTextOut.clear(); return kError;
    }
    return kDone;
}

// One calculation. On kDone the output holds the move count, the defender's HP, the list
// indexes of the four names, then per move and column (RBY, RBY CH, GSC, GSC CH) the minimum,
// average and maximum; on kError the failing entry (or -1) and the message; on kRefused the
// field (or -1) and the message.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_calculate(std::int32_t first, std::int32_t count) {
    if (const std::int32_t status = ReadRequest(first, count); status != kDone) return status;
    if (auto refusal = FillMaxStats(true)) return Refused(*refusal);
    vantorel::Form& form = Request().Controls();
    if (auto refusal = form.Calculate()) return Refused(*refusal);
    const vantorel::RunResult& result = form.Result();
    using enum vantorel::cli::ValueKind;
    gOutput[0] = static_cast<std::int32_t>(result.MoveCount());
    gOutput[1] = result.EnemyHP();
    gOutput[2] = IndexIn(ListOf(Species), result.AttackPokemon());
    gOutput[3] = IndexIn(ListOf(Species), result.DefendPokemon());
    gOutput[4] = IndexIn(ListOf(Move), result.MoveName(0));
    gOutput[5] = result.HasMove(1) ? IndexIn(ListOf(Move), result.MoveName(1)) : -1;
    std::size_t at = 6;
    for (std::size_t move = 0; move < result.MoveCount(); ++move)
        for (const vantorel::ColumnDamage& column : result.Move(move).Columns)
            for (const std::int32_t shown : column.Shown) gOutput[at++] = shown;
    return kDone;
}

// Of the latest completed calculation: the move's 39 rolls of each column, in the output.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_rolls(std::int32_t move) {
    const vantorel::RunResult& result = Request().Controls().Result();
    if (!result.HasMove(static_cast<std::size_t>(move))) return kError;
    std::size_t at = 0;
    for (const vantorel::ColumnDamage& column : result.Move(static_cast<std::size_t>(move)).Columns)
        for (const std::int32_t roll : column.AllRolls()) gOutput[at++] = roll;
    return kDone;
}

// Of the latest completed calculation: one move's knock-out chances in one generation (0 RBY,
// 1 GSC), without critical hits (0), with them (1) or with them and misses (2), as
// vantorel-calc's "KO" in JSON ("not in RBY" as a string), and the critical-hit and hit
// chances in 256ths in the output. The chances are counted for the asked move the first time
// (RunOfMove); each is written only when asked for, as its wide counts take long to write in
// decimal.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_ko(std::int32_t move, std::int32_t generation,
                                        std::int32_t withCriticals) {
    if (!Request().Controls().Result().HasMove(static_cast<std::size_t>(move))) return kError;
    const MoveRun run = RunOfMove(static_cast<std::size_t>(move));
    const vantorel::MoveDetails& details = run.Result.Details().Moves[run.Move];
    const bool rby = generation == 0;
    const vantorel::GenerationDetails& of =
        details.Of(rby ? vantorel::Generation::RBY : vantorel::Generation::GSC);
    gOutput[0] = of.CriticalChance;
    gOutput[1] = of.HitChance;
    gTextOut.clear();
    vantorel::cli::JsonWriter writer(gTextOut);
    if (!of.InGeneration)
        writer.String(vantorel::kNotInRBY);
    else if (withCriticals == 2 && of.HitChance < 256)
        vantorel::cli::AppendKoJson(of.WithCriticalsAndMisses, writer);
    else if (withCriticals != 0)  // a move that cannot miss: the chances with critical hits
        vantorel::cli::AppendKoJson(of.WithCriticals, writer);
    else
        vantorel::cli::AppendKoJson(
            details.KoOf(rby ? vantorel::Column::RBY : vantorel::Column::GSC), writer);
    return kDone;
}

// Of the latest completed calculation: the description lines, one a line.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_description() {
    std::vector<std::string> lines;
    for (std::size_t move = 0; move < Request().Controls().Result().MoveCount(); ++move) {
        const MoveRun run = RunOfMove(move);
        std::vector<std::string> own = vantorel::DescriptionLines(run.Result);
        // A run of both moves has four lines a move.
        const std::size_t first = run.Move * own.size() / run.Result.MoveCount();
        lines.insert(lines.end(), own.begin() + static_cast<std::ptrdiff_t>(first),
                     own.begin() + static_cast<std::ptrdiff_t>(first + own.size() / run.Result.MoveCount()));
    }
    WriteNames(lines);
    return kDone;
}

// Of the latest completed calculation: the caption of the results window.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_caption() {
    gTextOut = vantorel::ResultsCaption(Request().Controls().Result());
    return kDone;
}

}  // extern "C"
