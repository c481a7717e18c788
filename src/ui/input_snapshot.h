#pragma once
// What "Calculate Damage" hands the engine: the current content of the main window's input
// controls as one BattleInputs.

#include <array>
#include <string>

#include "engine/battle_inputs.h"

class QWidget;

namespace vantorel::ui {

class InputSnapshot {
public:
    // The box and list texts that the inputs view.
    static constexpr std::size_t kTextFields = 25;

    // Reads the controls of `window` by their objectNames.
    explicit InputSnapshot(const QWidget& window);

    // The views point into this snapshot: it must outlive every use of them.
    InputSnapshot(const InputSnapshot&) = delete;
    InputSnapshot& operator=(const InputSnapshot&) = delete;

    const BattleInputs& Inputs() const { return inputs_; }

private:
    std::array<std::string, kTextFields> texts_;
    BattleInputs inputs_;
};

}  // namespace vantorel::ui
