// SPDX-License-Identifier: MIT
#include "cli/against.h"

namespace vantorel::cli {

AgainstOutcome RunAgainst(CalcRequest& request) {
    const std::string& against = request.Against();
    return RunTable(request, kAgainstKind, [&against](const Form& form) {
        return against == kAgainstRoster
                   ? AgainstEveryDefender(form, TableSource::Roster)
                   : AgainstEveryDefender(form, TableSource::Team, against);
    });
}

void AppendAgainstJson(const AgainstOutcome& outcome, const CalcRequest& request,
                       std::string& out) {
    AppendTableJson(outcome, request, kAgainstKind, out);
}

CalcReport AgainstForTerminal(CalcRequest& request, bool csv) {
    return TableForTerminal(RunAgainst(request), request, kAgainstKind, csv);
}

}  // namespace vantorel::cli
