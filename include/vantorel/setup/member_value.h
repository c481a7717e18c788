// SPDX-License-Identifier: MIT
#pragma once
// A member of a request or setup object as a JSON reader found it, and how it reaches the
// request: the same for every reader (vantorel-calc's and the window's, over simdjson, and the
// page's walk over the browser's own parse). Inline: the line reader calls it for every member.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/input_keys.h"

namespace vantorel::cli {

enum class JsonType : std::uint8_t { String, Number, Boolean, Null, Array, Object };

struct MemberValue {
    JsonType Type = JsonType::Null;
    std::string_view Text;  // a string's text, or a number's shortest decimal text
    bool Flag = false;      // a boolean's value
    // An array's elements when every one of them is a string; null for any other array.
    const std::vector<std::string>* Strings = nullptr;
};

// The key a member's name gives; nullopt, with `error`, for a name no request has.
inline std::optional<InputKey> MemberKey(std::string_view name, std::string& error) {
    const std::optional<InputKey> key = FindInputKey(name);
    if (!key) error = CalcRequest::UnknownKeyError(name);
    return key;
}

// Gives the value to the key's setter; false, with `error`, when the setter refuses it or the
// key never takes a value of its type.
inline bool GiveMember(CalcRequest& request, InputKey key, const MemberValue& value,
                       std::string& error) {
    const auto wrongType = [&](std::string_view got) {
        return request.RefuseWrongType(key, got, error);
    };
    switch (value.Type) {
        case JsonType::String:
            return request.SetText(key, value.Text, error);
        case JsonType::Number:
            return request.SetNumber(key, value.Text, error);
        case JsonType::Boolean:
            return request.SetFlag(key, value.Flag, error);
        case JsonType::Null:
            return wrongType("null");
        case JsonType::Array:
            if (KeyInfo(key).Kind != ValueKind::TwoTeams) return wrongType("an array");
            if (value.Strings == nullptr)
                return wrongType("an array holding other values than strings");
            return request.SetTeams(key, *value.Strings, error);
        case JsonType::Object:
            return wrongType("an object");
    }
    return wrongType("an object");  // not reached: every type is handled above
}

}  // namespace vantorel::cli
