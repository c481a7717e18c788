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

}  // namespace vantorel
