// SPDX-License-Identifier: MIT
#include "ui/attacker_sweep_form.h"

#include "vantorel/attacker_table.h"

namespace vantorel::ui {

namespace {

// Supplies the texts, settings and sweep function that make the shared SweepForm run against every
// attacker; the form adds no behaviour of its own.
const SweepWindowKind& AttackerKind() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static const SweepWindowKind kind{
        QStringLiteral("AttackerSweep"),
        QStringLiteral("Against Every Attacker"),
        QStringLiteral("Against every attacker"),
        QStringLiteral("Attacker or move contains…"),
        QStringLiteral("&Attackers:"),
        QStringLiteral("Attackers"),
        true,
        80,
        &AgainstEveryAttacker};
    return kind;
}

}  // namespace

AttackerSweepForm::AttackerSweepForm(QWidget* owner, std::function<Form()> currentForm)
    : SweepForm(owner, std::move(currentForm), AttackerKind()) {}

}  // namespace vantorel::ui
