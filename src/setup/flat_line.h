// SPDX-License-Identifier: MIT
#pragma once
// The common shape of a request line read without a general JSON parser: one object whose
// members are plain strings, numbers and true or false. Any other line, or anything unusual in
// one (an escape, a byte outside ASCII, a nested value, null, an unknown key, malformed JSON),
// is left to the general reader, which answers it as it always has.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/request_reader.h"

namespace vantorel::cli {

class FlatLineReader {
public:
    // nullopt when the line is not of that shape: the request was not touched. Otherwise the
    // members went to the request's setters in order, as the general reader gives them, and
    // `refusedAt` is where the refused member begins (nullptr when none was).
    std::optional<ReadOutcome> Read(std::string_view line, CalcRequest& request,
                                    std::string& error, const char*& refusedAt);

private:
    enum class Type : unsigned char { String, Number, True, False };
    struct Member {
        InputKey Key{};
        Type ValueType = Type::String;
        const char* Start = nullptr;  // the key's opening quote
        std::string_view Text;        // a string's text, or a number's shortest form
        char Number[32] = {};
    };
    static constexpr std::size_t kMaxMembers = 64;

    bool Scan(std::string_view line);

    std::array<Member, kMaxMembers> members_;
    std::size_t count_ = 0;
    std::string scratch_;  // for a long number token
};

}  // namespace vantorel::cli
