// SPDX-License-Identifier: MIT
// The team-export reader on arbitrary text. Checks that an error names a line, that every set
// read is within a set's bounds, and that writing a set read and reading it back gives it again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "vantorel/set.h"

namespace {

using namespace vantorel;
using fuzz::Require;

void CheckSet(const Set& set) {
    Require(set.Level >= 1 && set.Level <= 100);
    Require(set.Moves.size() <= kMaxSetMoves);
    Require(set.DVs.Attack <= 15 && set.DVs.Defense <= 15 && set.DVs.Speed <= 15 &&
            set.DVs.Special <= 15);
    const SetReading again = ReadSet(WriteSet(set));
    Require(again.Error.empty() && again.Set == set);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const TeamReading team = ReadTeam(text);
    if (!team.Error.empty()) {
        Require(team.Error.starts_with("line ") && team.Sets.empty());
    } else {
        for (const SetReading& reading : team.Sets) CheckSet(reading.Set);
    }

    const SetReading one = ReadSet(text);
    if (one.Error.empty()) {
        Require(team.Error.empty() && team.Sets.size() == 1 && team.Sets[0].Set == one.Set);
        CheckSet(one.Set);
    } else {
        Require(one.Error.starts_with("line ") || one.Error == "no set in the text");
    }
    return 0;
}
