// SPDX-License-Identifier: MIT
#pragma once
// The common shape of a request line read without a general JSON parser: one object whose
// members are plain strings, numbers and true or false. Any other line, or anything unusual in
// one (an escape, a byte outside ASCII, a nested value, null, an unknown key, malformed JSON),
// is left to the general reader, which answers it as it always has.

#include <optional>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/request_reader.h"

namespace vantorel::cli {

class FlatLineReader {
public:
    // nullopt when the line is not of that shape: the request is as the caller gave it (reset,
    // perhaps with keys to skip). Otherwise the members went to the request's setters in order
    // up to the first it refused, as the general reader gives them, and `refusedAt` is where the
    // refused member begins (nullptr when none was).
    std::optional<ReadOutcome> Read(std::string_view line, CalcRequest& request,
                                    std::string& error, const char*& refusedAt);

private:
    char number_[32] = {};  // a number's shortest form
    std::string scratch_;   // for a long number token
};

}  // namespace vantorel::cli
