// SPDX-License-Identifier: MIT
// The package's calls beside a calculation, built for size: the tables against every defender
// and every attacker and team against team, as vantorel-calc answers them, and sets read and
// written.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "buffers.h"
#include "cli/against.h"
#include "cli/attackers.h"
#include "cli/matchup_answer.h"
#include "request_entries.h"
#include "vantorel/matchup.h"
#include "vantorel/refusal.h"
#include "vantorel/set.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/json_writer.h"

using vantorel::cli::CalcRequest;
using namespace vantorel::npm;

namespace {

vantorel::SetReading gSetReading;

void AppendSet(const vantorel::Set& set, vantorel::cli::JsonWriter& writer) {
    writer.BeginObject();
    writer.Member("nickname", set.Nickname);
    writer.Member("species", set.Species);
    writer.Member("level", set.Level);
    writer.Member("item", set.Item);
    if (set.Happiness) writer.Member("happiness", *set.Happiness);
    writer.Key("moves");
    writer.BeginArray();
    for (const std::string& move : set.Moves) writer.String(move);
    writer.EndArray();
    writer.Key("dvs");
    writer.BeginObject();
    writer.Member("attack", set.DVs.Attack);
    writer.Member("defense", set.DVs.Defense);
    writer.Member("speed", set.DVs.Speed);
    writer.Member("special", set.DVs.Special);
    writer.EndObject();
    writer.Key("statExperience");
    writer.BeginObject();
    writer.Member("hp", set.StatExperience.HP);
    writer.Member("attack", set.StatExperience.Attack);
    writer.Member("defense", set.StatExperience.Defense);
    writer.Member("speed", set.StatExperience.Speed);
    writer.Member("special", set.StatExperience.Special);
    writer.EndObject();
    writer.EndObject();
}

void AppendReading(const vantorel::SetReading& reading, vantorel::cli::JsonWriter& writer) {
    writer.BeginObject();
    writer.Key("set");
    AppendSet(reading.Set, writer);
    writer.Key("notes");
    writer.BeginArray();
    for (const std::string& note : reading.Notes) writer.String(note);
    writer.EndArray();
    writer.EndObject();
}

}  // namespace

extern "C" {

// The attacker of the request against the roster (the request's "Against": "all") or a team:
// vantorel-calc's answer to the "Against" key.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_against(std::int32_t first, std::int32_t count) {
    if (const std::int32_t status = ReadRequest(first, count); status != kDone) return status;
    if (auto refusal = FillMaxStats(false)) return Refused(*refusal);
    CalcRequest& request = Request();
    vantorel::cli::AgainstOutcome outcome = vantorel::cli::RunAgainst(request);
    if (outcome.Error) return Error(-2, *outcome.Error);
    if (outcome.Table.Refusal) return Refused(*outcome.Table.Refusal);
    gTextOut.clear();
    vantorel::cli::AppendAgainstJson(outcome, request, gTextOut);
    return kDone;
}

// The request's defender against the roster (its "Attackers": "all") or a team (its
// "AttackersTeam"): vantorel-calc's answer to those keys.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_attackers(std::int32_t first, std::int32_t count) {
    if (const std::int32_t status = ReadRequest(first, count); status != kDone) return status;
    CalcRequest& request = Request();
    // The defender's "Max Stat" first, for its refusal's field; the run repeats it unchanged.
    using vantorel::cli::MaxStatSides;
    if (request.FillMaxStats() == MaxStatSides::Defender)
        if (auto refusal = request.Controls().MaxStat(vantorel::Side::Defender).Refusal)
            return Refused(*refusal);
    const vantorel::cli::AttackersOutcome outcome = vantorel::cli::RunAttackers(request);
    if (outcome.Error) return Error(-2, *outcome.Error);
    if (outcome.Table.Refusal) return Refused(*outcome.Table.Refusal);
    if (outcome.Message) return Error(-1, vantorel::JoinedLines(*outcome.Message, "\n"));
    gTextOut.clear();
    vantorel::cli::AppendAttackersJson(outcome, request, gTextOut);
    return kDone;
}

// The request's two teams ("Matchup") against each other under its conditions:
// vantorel-calc's answer to that key.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_matchup(std::int32_t first, std::int32_t count) {
    if (const std::int32_t status = ReadRequest(first, count); status != kDone) return status;
    CalcRequest& request = Request();
    const std::vector<std::string>& teams = request.Matchup();
    if (teams.size() != 2) return Error(-1, "two teams are needed");
    const vantorel::Matchup matchup = vantorel::TeamAgainstTeam(request.Controls(), teams[0], teams[1]);
    if (!matchup.Error.empty()) return Error(-2, matchup.Error);
    if (matchup.Refusal) return Refused(*matchup.Refusal);
    gTextOut.clear();
    vantorel::cli::AppendMatchupJson(matchup, gTextOut);
    return kDone;
}

// A set's text (in the text buffer, `size` bytes): kError with the reader's message, or kDone
// with {set, notes} as JSON.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_read_set(std::int32_t size) {
    gSetReading = vantorel::ReadSet(std::string_view(gTextIn).substr(0, static_cast<std::size_t>(size)));
    if (!gSetReading.Error.empty()) return Error(-1, gSetReading.Error);
    return JsonAnswer([](vantorel::cli::JsonWriter& writer) { AppendReading(gSetReading, writer); });
}

// A team's text: kError with the reader's message, or kDone with the sets as a JSON array.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_read_team(std::int32_t size) {
    const vantorel::TeamReading team =
        vantorel::ReadTeam(std::string_view(gTextIn).substr(0, static_cast<std::size_t>(size)));
    if (!team.Error.empty()) return Error(-1, team.Error);
    return JsonAnswer([&](vantorel::cli::JsonWriter& writer) {
        writer.BeginArray();
        for (const vantorel::SetReading& reading : team.Sets) AppendReading(reading, writer);
        writer.EndArray();
    });
}

// A set in team-export text. The texts (nickname, species, item, then the moves) are lines
// of the text buffer; the numbers in the number buffer: level, happiness (-1: none), the
// four DVs (attack, defense, speed, special), the five stat experiences (hp, attack, defense,
// speed, special). The caller checks the ranges.
EMSCRIPTEN_KEEPALIVE std::int32_t vt_write_set(std::int32_t size, std::int32_t moves) {
    std::vector<std::string> lines;
    std::string_view text = std::string_view(gTextIn).substr(0, static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < 3 + static_cast<std::size_t>(moves); ++i) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    vantorel::Set set;
    set.Nickname = lines[0];
    set.Species = lines[1];
    set.Item = lines[2];
    set.Moves.assign(lines.begin() + 3, lines.end());
    const auto number = [](std::size_t at) { return static_cast<int>(gNumbers[at]); };
    set.Level = static_cast<std::int16_t>(number(0));
    if (number(1) >= 0) set.Happiness = static_cast<std::uint8_t>(number(1));
    set.DVs = {static_cast<std::uint8_t>(number(2)), static_cast<std::uint8_t>(number(3)),
               static_cast<std::uint8_t>(number(4)), static_cast<std::uint8_t>(number(5))};
    set.StatExperience = {static_cast<std::uint16_t>(number(6)), static_cast<std::uint16_t>(number(7)),
                          static_cast<std::uint16_t>(number(8)), static_cast<std::uint16_t>(number(9)),
                          static_cast<std::uint16_t>(number(10))};
    gTextOut = vantorel::WriteSet(set);
    return kDone;
}

}  // extern "C"
