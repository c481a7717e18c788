// SPDX-License-Identifier: MIT
#include "engine/formulas/variable_power.h"

#include <array>
#include <cstddef>

namespace vantorel {
namespace {

// A table indexed by a counter that starts at `first`; 0 for a counter outside it.
template <std::size_t N>
float ByCounter(const std::array<float, N>& powers, int first, std::int16_t counter) {
    const int index = counter - first;
    if (index < 0 || index >= static_cast<int>(N)) return 0;
    return powers[static_cast<std::size_t>(index)];
}

// The bands are closed by their upper bounds as floats, so a share between two bands (5 of
// 119 HP is 4.2016...) falls into the higher one. A negative or NaN share counts as nothing
// left, a share above 100 as full HP; HP 0 also as nothing left.
float FlailPower(std::int16_t CurrentHP, std::int16_t HP) {
    if (HP == 0) return 200;
    const float share = static_cast<float>(static_cast<double>(CurrentHP) / HP * 100);
    if (!(share > 4.2f)) return 200;
    if (share <= 10.4f) return 150;
    if (share <= 20.8f) return 100;
    if (share <= 35.4f) return 80;
    if (share <= 68.8f) return 40;
    return 20;
}

float FrustrationPower(std::int16_t Happiness) {
    if (Happiness == 0) return 0;
    return static_cast<float>(255.0 / Happiness / 2.5);
}

float RolloutPower(std::int16_t Repeat, std::int16_t DefCurl) {
    static constexpr std::array<float, 5> kPowers{30, 60, 120, 240, 480};
    if (DefCurl != 0 && DefCurl != 1) return 0;
    return ByCounter(kPowers, 1, Repeat) * static_cast<float>(DefCurl + 1);
}

}  // namespace

float GetGSCBasePow(MoveId Skill, std::int16_t CurrentHP, std::int16_t HP, std::int16_t Happiness,
                    std::int16_t Repeat, std::int16_t DefCurl, std::int16_t Magnitude,
                    std::int16_t Turn) {
    static constexpr std::array<float, 5> kFuryCutter{10, 20, 40, 80, 160};
    static constexpr std::array<float, 7> kMagnitude{10, 30, 50, 70, 90, 110, 150};
    static constexpr std::array<float, 3> kTripleKick{10, 20, 30};
    const MoveEntry& move = Move(Skill);
    switch (move.Rule) {
        case PowerRule::Fixed:
            return static_cast<float>(move.GSCPower);
        case PowerRule::FlailReversal:
            return FlailPower(CurrentHP, HP);
        case PowerRule::Return:
            return static_cast<float>(Happiness / 2.5);
        case PowerRule::Frustration:
            return FrustrationPower(Happiness);
        case PowerRule::Rollout:
            return RolloutPower(Repeat, DefCurl);
        case PowerRule::FuryCutter:
            return ByCounter(kFuryCutter, 1, Repeat);
        case PowerRule::Magnitude:
            return ByCounter(kMagnitude, 4, Magnitude);
        case PowerRule::TripleKick:
            return ByCounter(kTripleKick, 1, Turn);
    }
    return 0;
}

float CartridgeHappinessPower(PowerRule rule, std::int16_t Happiness) {
    const int happiness = rule == PowerRule::Frustration ? 255 - Happiness : Happiness;
    return static_cast<float>(happiness * 10 / 25);
}

float GetGSCBasePow(std::string_view Skill, std::int16_t CurrentHP, std::int16_t HP,
                    std::int16_t Happiness, std::int16_t Repeat, std::int16_t DefCurl,
                    std::int16_t Magnitude, std::int16_t Turn) {
    const auto move = FindMove(Skill);
    if (!move) return 0;
    return GetGSCBasePow(*move, CurrentHP, HP, Happiness, Repeat, DefCurl, Magnitude, Turn);
}

}  // namespace vantorel
