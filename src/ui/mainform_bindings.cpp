/*
 * Holds fixed tables that tie the "Max Stat" buttons and the resets to the objectNames of the
 * controls they work on. The accessors hand out spans over these constant arrays, which last as
 * long as the program, so callers can keep them. The names have to match those in the window's
 * layout.
 */
#include "ui/mainform_bindings.h"

namespace vantorel::ui {

namespace {

// clang-format off
constexpr std::array kMaxStat = {
    MaxStatControls{"Command7", Side::Attacker, "attpokecombo", "Text1",
                    {"Text2", "Text3", "Text5", "Text12"}},
    MaxStatControls{"Command8", Side::Defender, "Combo7", "Text28",
                    {"Text30", "Text25", "Text24", "Text21"}},
};

// The level box first, then the four stat boxes in the order of the attacker's entry in kMaxStat.
constexpr std::array<std::string_view, 5> kAttackerEmptied = {"Text1", "Text2", "Text3", "Text5",
                                                              "Text12"};
constexpr std::array<std::string_view, 5> kDefenderEmptied = {"Text28", "Text30", "Text25",
                                                              "Text24", "Text21"};
constexpr std::array kFrameResets = {
    FrameReset{"Command1", kAttackerEmptied},
    FrameReset{"Command2", kDefenderEmptied},
};

// The boxes for happiness and for rage builds, by their places in the layout.
constexpr std::array<std::string_view, 2> kConditionsEmptied = {"Text27", "Text22"};
constexpr std::array<std::string_view, 2> kConditionsLists = {"Combo2", "Combo3"};
constexpr std::array<std::string_view, 6> kConditionsUnticked = {"Check1", "Check4", "Check5",
                                                                 "Check6", "Check7", "Check8"};
// clang-format on

}  // namespace

std::span<const MaxStatControls> MaxStatButtons() {
    return kMaxStat;
}

std::span<const FrameReset> FrameResets() {
    return kFrameResets;
}

std::span<const std::string_view> ConditionsResetEmptied() {
    return kConditionsEmptied;
}

std::span<const std::string_view> ConditionsResetLists() {
    return kConditionsLists;
}

std::span<const std::string_view> ConditionsResetUnticked() {
    return kConditionsUnticked;
}

}  // namespace vantorel::ui
