#pragma once
// Which controls of the main window the "Max Stat" buttons and the three resets work on.

#include <array>
#include <span>
#include <string_view>

#include "engine/max_stat.h"

namespace vantorel::ui {

struct MaxStatControls {
    std::string_view Button;
    vantorel::Side Side;
    std::string_view Species;
    std::string_view Level;
    std::array<std::string_view, 4> Stats;  // in the order of MaxStatFill::StatTexts
};
std::span<const MaxStatControls> MaxStatButtons();

// The boxes that a frame's reset empties.
struct FrameReset {
    std::string_view Button;
    std::span<const std::string_view> Emptied;
};
std::span<const FrameReset> FrameResets();

// The battle-conditions reset: these boxes emptied, these lists on their first entry, these
// check boxes unticked; it also returns the spinners' boxes and the game option.
inline constexpr std::string_view kConditionsResetButton = "Command6";
std::span<const std::string_view> ConditionsResetEmptied();
std::span<const std::string_view> ConditionsResetLists();
std::span<const std::string_view> ConditionsResetUnticked();

}  // namespace vantorel::ui
