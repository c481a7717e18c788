// SPDX-License-Identifier: MIT
#pragma once
// Why a request (or a setup) was refused: a kind and the keys it names, its message made in one
// place, where each key is named as the request was given it (its JSON name, or the option typed).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vantorel/fields.h"
#include "vantorel/setup/input_keys.h"

namespace vantorel::cli {

// How a message names each key: by its JSON name, or, for a key given as an option, as the
// option was typed.
struct KeyNaming {
    std::array<bool, kInputKeyCount> AsOption{};
};

// A setup file is one request; no real one comes near this size. Files an option reads are
// held to it too, so that memory never follows a runaway file (/dev/zero).
inline constexpr std::size_t kMaxSetupSize = std::size_t{1} << 20;

// Why a file could not be read in.
enum class FileProblem : std::uint8_t {
    CannotOpen,
    CannotRead,
    TooLong,  // beyond kMaxSetupSize
};

// "cannot be opened", "cannot be read", "longer than 1 MiB (1048576 bytes)".
std::string_view FileProblemText(FileProblem problem);

enum class RequestErrorKind : std::uint8_t {
    UnknownKey,        // Text: the name given
    WrongType,         // Key; Text: the type of value given ("null", "an array", ...)
    GivenTwice,        // Key
    Value,             // Key; Text: what is wrong with its value
    File,              // Key; Text: the file's name; Problem
    Excludes,          // Key excludes Other: two tables asked for
    NeedsTable,        // Key (BestOnly) without the table it needs
    MaxStatWritesBox,  // Key, a stat box of Which, given beside "Max Stat"; Text: "both" or the
                       // side
    SetWritesMaxStat,  // Key (FillMaxStats) asked of Which, whose set (Other) writes those boxes
    SetGivesItem,      // Key (DefenderItem) given beside the defender's set (Other)
    SetWritesBox,      // Key, a box that the set (Other) of Which writes
};

struct RequestError {
    RequestErrorKind Kind = RequestErrorKind::Value;
    InputKey Key{};
    std::string Text;
    InputKey Other{};
    Side Which = Side::Attacker;
    FileProblem Problem = FileProblem::CannotRead;
};

// The error's message, each key named as `naming` says.
std::string Message(const RequestError& error, const KeyNaming& naming = {});

}  // namespace vantorel::cli
