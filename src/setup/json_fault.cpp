// SPDX-License-Identifier: MIT
#include "setup/json_fault.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vantorel::cli {
namespace {

// Walks a JSON text once from left to right, building no values, until a token does not fit.
// FindJsonFault keeps a stack of open brackets and an Expect state for what may come next; each
// token moves the state on, and a finished value consults the stack to choose between a comma or
// close and the end. NameOfCharacter then words the character at such an offset for a message,
// with SequenceLength and Hex as its helpers.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Takes true, null and -1.5e+3 as one run each, but also 1.2.3, since the spelling of a scalar is
// not judged here.
bool IsScalarCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '+' || c == '.';
}

// What may come next.
enum class Expect {
    Value,  // a value (after "[" a "]" too)
    Key,    // a key string (after "{" a "}" too)
    Colon,
    CommaOrClose,
    Nothing,  // the value is complete
};

// The length of the UTF-8 sequence that begins with `lead`, 0 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 could begin only overlong forms, and 0xF5 upward would pass U+10FFFF, so both
    // fall through to 0, as continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Fills from the last digit back, so unused places keep their '0': Hex(9, 4) gives "0009".
std::string Hex(unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

}  // namespace

JsonFault FindJsonFault(std::string_view json) {
    std::vector<char> open;  // '{' or '[' of each container not yet closed
    Expect expect = Expect::Value;
    bool justOpened = false;  // an empty container may close at once
    std::size_t i = 0;
    const auto unexpected = [&i] { return JsonFault{JsonFaultKind::UnexpectedCharacter, i}; };
    const auto afterValue = [&] { expect = open.empty() ? Expect::Nothing : Expect::CommaOrClose; };
    const auto closing = [&open](char c) {
        return !open.empty() && c == (open.back() == '{' ? '}' : ']');
    };
    while (i < json.size()) {
        const char c = json[i];
        if (IsBlank(c)) {
            ++i;
            continue;
        }
        // The first character after an opening bracket that is not blank clears the flag, whatever
        // it is. In "[1,]" a value is expected again but the flag is gone, so the "]" is reported
        // at offset 3.
        if (std::exchange(justOpened, false) && closing(c)) {  // an empty container
            open.pop_back();
            afterValue();
            ++i;
            continue;
        }
        switch (expect) {
            case Expect::Nothing:
                return {JsonFaultKind::ContentAfterValue, i};
            case Expect::Colon:
                if (c != ':') return unexpected();
                expect = Expect::Value;
                ++i;
                continue;
            case Expect::CommaOrClose:
                if (c == ',') {
                    // The stack is not empty here, because afterValue chooses CommaOrClose only
                    // while a container is open.
                    expect = open.back() == '{' ? Expect::Key : Expect::Value;
                } else if (closing(c)) {
                    open.pop_back();
                    afterValue();
                } else {
                    return unexpected();
                }
                ++i;
                continue;
            case Expect::Key:
                if (c != '"') return unexpected();
                break;
            case Expect::Value:
                break;
        }
        // A value, or the string of a key.
        if (c == '"') {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') ++i;
            }
            // A backslash as the last byte leaves i one past the size, hence the >= and the size
            // itself as the offset.
            if (i >= json.size()) return {JsonFaultKind::EndOfInput, json.size()};
            ++i;
            if (expect == Expect::Key) {
                expect = Expect::Colon;
            } else {
                afterValue();
            }
        } else if (expect == Expect::Key) {
            return unexpected();
        } else if (c == '{' || c == '[') {
            open.push_back(c);
            expect = c == '{' ? Expect::Key : Expect::Value;
            justOpened = true;
            ++i;
        } else if (IsScalarCharacter(c)) {
            while (i < json.size() && IsScalarCharacter(json[i])) ++i;
            afterValue();
        } else {
            return unexpected();
        }
    }
    // An empty or blank text still expects its value and so ends as EndOfInput.
    if (expect == Expect::Nothing) return {};
    return {JsonFaultKind::EndOfInput, json.size()};
}

// The offset must be below json.size(); that of an EndOfInput fault equals it and must not be
// passed here.
std::string NameOfCharacter(std::string_view json, std::size_t offset) {
    const auto byte = static_cast<unsigned char>(json[offset]);
    if (byte == '"') return "'\"'";
    if (byte > ' ' && byte < 0x7F) return std::string("\"") + static_cast<char>(byte) + "\"";
    if (byte <= ' ' || byte == 0x7F) return "U+" + Hex(byte, 4);
    const std::size_t length = SequenceLength(byte);
    // The length is tested before any later byte is read, so a sequence cut off by the end of the
    // text is named by its first byte.
    bool valid = length != 0 && offset + length <= json.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
        valid = (static_cast<unsigned char>(json[offset + k]) & 0xC0) == 0x80;
    }
    if (!valid) return "byte 0x" + Hex(byte, 2);
    return "\"" + std::string(json.substr(offset, length)) + "\"";
}

}  // namespace vantorel::cli
