// SPDX-License-Identifier: MIT
#pragma once
// What the package's calls share: the request, read from the buffers' entries as vantorel-calc's
// reader reads its keys, and its answers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "buffers.h"
#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/refusal.h"

namespace vantorel::npm {

// False, with the reader's message in `error`, when the request does not take the entry.
bool ApplyEntry(cli::CalcRequest& request, std::size_t at, std::string& error);

// kRefused, with the refused field's index (or -1) in the output and the message as text.
std::int32_t Refused(const Refusal& refusal);

// kError, with the failing entry's index (or -1, or -2 for a team that does not read) in the
// output and the message as text.
std::int32_t Error(std::int32_t entry, std::string message);

// kDone, with what `write` writes with a JsonWriter as the answer's text.
template <typename Write>
std::int32_t JsonAnswer(Write&& write) {
    gTextOut.clear();
    cli::JsonWriter writer(gTextOut);
    write(writer);
    return kDone;
}

// The one request the calls read their entries into.
cli::CalcRequest& Request();

// The request from the entries: the first `first` of them, then the sets applied, then the
// rest (the moves, which choose among a set's moves). kDone, or an error naming its entry.
std::int32_t ReadRequest(std::int32_t first, std::int32_t count);

// The asked-for "Max Stat" operations, the attacker's first (the defender's too when asked),
// as vantorel-calc runs them.
std::optional<Refusal> FillMaxStats(bool defenderToo);

}  // namespace vantorel::npm
