// SPDX-License-Identifier: MIT
// The main window's tables of the other direction: its defender against every attacker, and a
// team against a team, whose cells open their pairing here.

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/attacker_sweep_form.h"
#include "vantorel/ui/mainform.h"
#include "ui/matchup_form.h"

namespace vantorel::ui {

namespace {

// One window of a kind at a time: opening it again brings it to the front.
template <typename Window>
void Raise(Window& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void Mainform::BuildTablesMenu(QMenu& sets) {
    QAction* attackers = sets.addAction(QStringLiteral("Against E&very Attacker\u2026"));
    attackers->setObjectName(QStringLiteral("AgainstEveryAttacker"));
    attackers->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_4));
    connect(attackers, &QAction::triggered, this, &Mainform::OpenAttackerSweep);
    QAction* matchup = sets.addAction(QStringLiteral("&Team Against Team\u2026"));
    matchup->setObjectName(QStringLiteral("TeamAgainstTeam"));
    matchup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_5));
    connect(matchup, &QAction::triggered, this, &Mainform::OpenMatchup);
}

// Filled afresh from the main window each time it is asked for.
void Mainform::OpenAttackerSweep() {
    if (attackerSweepForm_ == nullptr) {
        attackerSweepForm_ = new AttackerSweepForm(this, [this] {
            CopyIntoForm();
            return form_;
        });
    } else {
        attackerSweepForm_->Refresh();
    }
    Raise(*attackerSweepForm_);
}

// The teams stay as pasted; Refresh runs them under the main window's conditions.
void Mainform::OpenMatchup() {
    if (matchupForm_ == nullptr) {
        matchupForm_ = new MatchupForm(
            this,
            [this] {
                CopyIntoForm();
                return form_;
            },
            [this](const Set& attacker, const Set& defender, const std::string& move) {
                OpenPairing(attacker, defender, move);
            });
    }
    Raise(*matchupForm_);
}

// Both sets applied as the set dialogs apply them, the move alone, and the run shown.
void Mainform::OpenPairing(const Set& attacker, const Set& defender, const std::string& move) {
    CopyIntoForm();
    for (const auto& [side, set] : {std::pair<Side, const Set&>{Side::Attacker, attacker},
                                    std::pair<Side, const Set&>{Side::Defender, defender}}) {
        const SetOutcome outcome = form_.ApplySet(side, set);
        WriteBack(outcome.Written);
        appliedSets_[static_cast<std::size_t>(side)] = {form_.SetTextOf(side).Text, outcome.Notes};
    }
    CopyIntoForm();
    form_.Set(Field::Skill, move);
    form_.Set(Field::Skill2, "");
    FieldSet moves;
    moves.set(IndexOf(Field::Skill));
    moves.set(IndexOf(Field::Skill2));
    WriteBack(moves);
    raise();
    activateWindow();
    CalculateDamage();
}

}  // namespace vantorel::ui
