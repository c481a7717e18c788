// SPDX-License-Identifier: MIT
#pragma once
// The options of the single-calculation form: one per request key, named for people.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/input_keys.h"

namespace vantorel::cli {

struct CalcOption {
    InputKey Key;
    std::string_view Name;  // with its leading "--"
    std::string Help;
    bool IsFlag;             // takes no value
    std::string_view Group;  // heading in the help text
    bool TakesFile = false;  // the value names a file whose text is the key's ("-": standard input)
};

// In the order of the help text, named and explained by the field table. "--stadium" stands
// for GameMode "Stadium"; every other option sets its key as typed.
const std::array<CalcOption, kInputKeyCount>& CalcOptions();

// Every request key with its option, "AttackPokemon (--attacker), Level (--level), ...", in the
// help text's order, as lines of at most `width` columns, each beginning with `indent`.
std::string KeysHelp(std::string_view indent, std::size_t width);

// What the single-calculation form prints and how it ends.
struct CalcReport {
    std::string Out;  // standard output
    std::string Err;  // standard error
    int ExitStatus = 0;
};

// Runs the request and renders it for a terminal: the table (after the filled boxes when "Max
// Stat" was asked) with status 0, or the message on standard error with status 1.
// With `rolls` each column's 39 rolls follow the table, and with the request's "Details" the
// description lines.
CalcReport RunForTerminal(CalcRequest& request, bool rolls = false);

}  // namespace vantorel::cli
