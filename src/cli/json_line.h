// SPDX-License-Identifier: MIT
#pragma once
// The JSON Lines form: one request object in, one answer object out.

#include <cstddef>
#include <string>
#include <string_view>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/calc_run.h"
#include "vantorel/setup/request_reader.h"

namespace vantorel::cli {

// Answers one input line (without its line break) by appending one JSON object, without a line
// break, to `out`. Returns false when the line is an error (the answer is then {"error": ...}).
// Never throws; any bytes give valid JSON. Keeps buffers between calls, so a caller that answers
// many lines should keep one answerer.
class JsonLineAnswerer {
public:
    // `lineNumber` is the line's number in the input, for the errors that name a place.
    bool Answer(std::string_view line, std::string& out, std::size_t lineNumber = 1);

private:
    RequestReader reader_;
    CalcRequest request_;
    CalcOutcome outcome_;
    std::string error_;
};

// One-off convenience form of JsonLineAnswerer::Answer.
std::string AnswerJsonLine(std::string_view line, bool& hadError);

// The answer of a run: the results, or {"message": ...}; "MaxStats" when asked and filled;
// "Notes" of a completed run when the request has any.
void AppendOutcomeJson(const CalcOutcome& outcome, bool maxStatsAsked, std::string& out,
                       const std::vector<std::string>& notes = {});

}  // namespace vantorel::cli
