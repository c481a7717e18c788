// SPDX-License-Identifier: MIT
#pragma once
// The weather list that the window offers, in list order, and its generation-2 factors.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/type.h"

namespace vantorel {

inline constexpr std::size_t kWeatherCount = 3;

enum class Weather : std::uint8_t { None, SunnyDay, RainDance };

const std::array<std::string_view, kWeatherCount>& WeatherList();

// Exact match; nullopt for any other text.
std::optional<Weather> FindWeather(std::string_view name);

std::string_view WeatherName(Weather weather);

// 0.5, 1 or 1.5 by the generation-2 move type.
float WeatherFactor(Weather weather, Type moveType);

// The cartridge's weather factor: the type rows above, and when none of them matched, its
// rows of moves: "Solar Beam" in "Rain Dance" x 0.5.
float CartridgeWeatherFactor(Weather weather, Type moveType, std::string_view move);

}  // namespace vantorel
