// SPDX-License-Identifier: MIT
#include "vantorel/setup/request_error.h"

#include "setup/closest_names.h"
#include "setup/quoted_text.h"

namespace vantorel::cli {
namespace {

// Builds the text of an error line from a RequestError. Message first turns the key into its
// option or its plain name, as the naming asks, then switches on the error's kind to join it with
// the other fields, so what Text stands for depends on that kind. ExpectedType words a wrong type,
// and FileProblemText a file that is too long.
std::string_view ExpectedType(ValueKind kind) {
    switch (kind) {
        case ValueKind::Box:
        case ValueKind::Stage:
        case ValueKind::Counter:
            return "a string or a number";
        case ValueKind::Flag:
            return "true or false";
        case ValueKind::TwoTeams:
            return "an array of two teams' texts";
        default:
            return "a string";
    }
}

}  // namespace

std::string_view FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::CannotOpen:
            return "cannot be opened";
        case FileProblem::CannotRead:
            return "cannot be read";
        case FileProblem::TooLong:
            return "longer than 1 MiB (1048576 bytes)";
    }
    // Reached only by a value outside the enumerators above.
    return "cannot be read";
}

std::string Message(const RequestError& error, const KeyNaming& naming) {
    // The key's number is the index into AsOption, so two keys in one message can be named
    // differently.
    const auto asOption = [&naming](InputKey key) {
        return naming.AsOption[static_cast<std::size_t>(key)];
    };
    const auto name = [&](InputKey key) {
        return std::string(asOption(key) ? KeyInfo(key).Option : KeyInfo(key).Name);
    };
    // Built before the switch, so Key and Which must be valid for every kind, even UnknownKey,
    // which uses neither.
    const std::string key = name(error.Key);
    const std::string side(FieldsOf(error.Which).Name);
    switch (error.Kind) {
        case RequestErrorKind::UnknownKey:
            // Quoted may cut a long name, but the search for the closest ones gets it whole.
            return "unknown key " + Quoted(error.Text) +
                   " (closest: " + QuotedClosestNames(error.Text, InputKeyNames()) + ")";
        case RequestErrorKind::WrongType:
            return key + ": expected " + std::string(ExpectedType(KeyInfo(error.Key).Kind)) +
                   ", got " + error.Text;
        case RequestErrorKind::GivenTwice:
            return key + ": given more than once";
        case RequestErrorKind::Value:
            return key + ": " + error.Text;
        case RequestErrorKind::File:
            // Only TooLong has its own wording; the other problems share "cannot read".
            if (error.Problem == FileProblem::TooLong)
                return key + ": \"" + error.Text + "\" is " +
                       std::string(FileProblemText(error.Problem));
            return key + ": cannot read \"" + error.Text + "\"";
        case RequestErrorKind::Excludes:
            return key + " excludes " + name(error.Other);
        case RequestErrorKind::NeedsTable: {
            // The keys it needs are named as it was: an option, or a key.
            const auto needed = [&](InputKey table) {
                // Asks about error.Key, not table, so both alternatives follow the spelling of the
                // key that needs them.
                return std::string(asOption(error.Key) ? KeyInfo(table).Option
                                                       : KeyInfo(table).Name);
            };
            return key + " needs " + needed(kAttackers) + " or " + needed(kAttackersTeam);
        }
        case RequestErrorKind::MaxStatWritesBox: {
            // An option is followed by its bare value, a key by its value in quotes; this follows
            // kFillMaxStats's own naming, not that of error.Key.
            const std::string fill =
                asOption(kFillMaxStats)
                    ? std::string(KeyInfo(kFillMaxStats).Option) + " " + error.Text
                    : std::string(KeyInfo(kFillMaxStats).Name) + " \"" + error.Text + "\"";
            return key + ": given, but \"Max Stat\" of the " + side + " writes this box (" + fill +
                   ")";
        }
        case RequestErrorKind::SetWritesMaxStat:
            return key + ": given, but the " + side +
                   "'s set writes the boxes of its \"Max Stat\" (" + name(error.Other) + ")";
        case RequestErrorKind::SetGivesItem:
            return key + ": given, but the defender's set gives its item (" + name(error.Other) +
                   ")";
        case RequestErrorKind::SetWritesBox:
            return key + ": given, but the " + side + "'s set writes this box (" +
                   name(error.Other) + ")";
    }
    // For a kind outside the cases above, worded like Value.
    return key + ": " + error.Text;
}

}  // namespace vantorel::cli
