// SPDX-License-Identifier: MIT
#include "engine/form/form_inputs.h"

#include <bit>

namespace vantorel {

BattleInputs ToBattleInputs(const Form& form) {
    // The initial texts, then the few that the form's fields were set to since its reset.
    static constexpr BattleInputs kInitial;
    BattleInputs inputs = kInitial;
    form.WriteSetTexts(inputs.Texts);
    inputs.Listed = form.ListedFields();
    for (unsigned long long listed = inputs.Listed.to_ullong(); listed != 0; listed &= listed - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(listed));
        inputs.ListedIndex[i] = form.ListedIndex(FieldAt(i));
    }
    inputs.Ticks = form.TickedFields();  // by field too, the check boxes' bits alone
    inputs.Mode = form.Game();
    inputs.Rules = form.Rules();
    return inputs;
}

}  // namespace vantorel
