// SPDX-License-Identifier: MIT
#pragma once
// The weather list that the window offers, in list order, and its generation-2 factors.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/type.h"
#include "vantorel/ids.h"

namespace vantorel {

inline constexpr std::size_t kWeatherCount = 3;


const std::array<std::string_view, kWeatherCount>& WeatherList();

// FindWeather and WeatherName: vantorel/ids.h.

// 0.5, 1 or 1.5 by the generation-2 move type.
float WeatherFactor(Weather weather, Type moveType);

// The cartridge's weather factor: the type rows above, and when none of them matched, its
// rows of moves: "Solar Beam" in "Rain Dance" x 0.5.
float CartridgeWeatherFactor(Weather weather, Type moveType, std::string_view move);

}  // namespace vantorel
