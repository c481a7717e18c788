// SPDX-License-Identifier: MIT
#include "engine/form/form_inputs.h"

#include <bit>

namespace vantorel {
namespace {

constexpr std::size_t kCheckBoxCount = [] {
    std::size_t n = 0;
    for (const FieldInfo& info : AllFields()) n += info.Kind == FieldKind::CheckBox ? 1 : 0;
    return n;
}();

constexpr std::array<Field, kCheckBoxCount> kCheckBoxes = [] {
    std::array<Field, kCheckBoxCount> boxes{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (AllFields()[i].Kind == FieldKind::CheckBox) boxes[n++] = FieldAt(i);
    return boxes;
}();

}  // namespace

BattleInputs ToBattleInputs(const Form& form) {
    // The initial texts, then the few that the form's fields were set to since its reset.
    static constexpr BattleInputs kInitial;
    BattleInputs inputs = kInitial;
    for (unsigned long long set = form.SetSinceReset().to_ullong(); set != 0; set &= set - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(set));
        inputs.Texts[i] = form.Text(FieldAt(i));
    }
    inputs.Listed = form.ListedFields();
    for (unsigned long long listed = inputs.Listed.to_ullong(); listed != 0; listed &= listed - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(listed));
        inputs.ListedIndex[i] = form.ListedIndex(FieldAt(i));
    }
    for (const Field box : kCheckBoxes) inputs.SetTicked(box, form.Ticked(box));
    inputs.Mode = form.Game();
    inputs.Rules = form.Rules();
    return inputs;
}

}  // namespace vantorel
