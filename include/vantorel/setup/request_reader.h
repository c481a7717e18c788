// SPDX-License-Identifier: MIT
#pragma once
// Reads one JSON line into a CalcRequest with simdjson's On-Demand parser: no document is built,
// each member goes straight to the request's setters. The whole line is checked as JSON, nested
// values and the members after a refused one included, so that malformed JSON is always
// reported as such.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"

namespace vantorel::cli {

enum class ReadOutcome {
    Read,       // every member was accepted
    Refused,    // well-formed JSON that the request refused; `error` names the key and value
    Malformed,  // not one JSON value; `error` says what is wrong and where
};

class RequestReader {
public:
    RequestReader();
    ~RequestReader();
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    // Fills `request` (which the caller has reset) from `line`. Keeps the parser's buffers for
    // the next line. A text may span lines; `firstLine` is the input's number of its first line,
    // so that an error names the line as the input counts it.
    ReadOutcome Read(std::string_view line, CalcRequest& request, std::string& error,
                     std::size_t firstLine = 1);

    // After a refusal: the input's number of the line where the refused member begins.
    std::size_t RefusedLine() const { return refusedLine_; }

private:
    std::size_t refusedLine_ = 0;
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace vantorel::cli
