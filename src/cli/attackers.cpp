// SPDX-License-Identifier: MIT
#include "cli/attackers.h"

namespace vantorel::cli {

AttackersOutcome RunAttackers(CalcRequest& request) {
    const bool roster = request.IsGiven(kAttackers);
    const std::string& team = request.Attackers();
    return RunTable(request, kAttackersKind, [roster, &team](const Form& form) {
        return AgainstEveryAttacker(form, roster ? AttackerSource::Roster : AttackerSource::Team,
                                    team);
    });
}

void AppendAttackersJson(const AttackersOutcome& outcome, const CalcRequest& request,
                         std::string& out) {
    AppendTableJson(outcome, request, kAttackersKind, out);
}

CalcReport AttackersForTerminal(CalcRequest& request, bool csv) {
    return TableForTerminal(RunAttackers(request), request, kAttackersKind, csv);
}

}  // namespace vantorel::cli
