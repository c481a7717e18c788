// SPDX-License-Identifier: MIT
#include "vantorel/setup/setup_reader.h"

#include "vantorel/setup/request_reader.h"
#include "vantorel/setup/setup.h"

namespace vantorel::cli {

// Turns a setup text into a CalcRequest, or into one error text worded by how the read failed, and
// from there into a Form. Text over kMaxSetupSize is refused before any parsing.
bool ReadSetup(std::string_view text, CalcRequest& request, std::string& error) {
    if (text.size() > kMaxSetupSize) {
        error = FileProblemText(FileProblem::TooLong);
        return false;
    }
    RequestReader reader;
    switch (reader.Read(text, request, error)) {
        case ReadOutcome::Read:
            return true;
        case ReadOutcome::Malformed:
            error = "malformed JSON: " + error;
            return false;
        case ReadOutcome::Refused:
            error = "line " + std::to_string(reader.RefusedLine()) + ": " + error;
            return false;
    }
    return false;
}

bool OpenSetup(std::string_view text, Form& form, std::string& error) {
    CalcRequest request;
    // A failed read stops here, and OpenSetupRequest assigns form last, so either failure leaves
    // it unchanged.
    return ReadSetup(text, request, error) && OpenSetupRequest(request, form, error);
}

}  // namespace vantorel::cli
