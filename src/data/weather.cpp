// SPDX-License-Identifier: MIT
#include "data/weather.h"

#include "data/name_index.h"

namespace vantorel {
namespace {

// The order must match the values of Weather: FindWeather casts a position to the enum, and
// WeatherName indexes with the enum's value.
constexpr std::array<std::string_view, kWeatherCount> kWeatherNames = {
    "None",
    "Sunny Day",
    "Rain Dance",
};
constexpr NameIndex kWeatherIndex(kWeatherNames);
static_assert(kWeatherIndex.FindsEachAtItsPosition(kWeatherNames));

}  // namespace

const std::array<std::string_view, kWeatherCount>& WeatherList() {
    return kWeatherNames;
}

std::optional<Weather> FindWeather(std::string_view name) {
    const auto position = kWeatherIndex.Find(name);
    // "None" is itself a listed name and yields a value; only text outside the list, the empty
    // text included, gives nullopt.
    if (!position) return std::nullopt;
    return static_cast<Weather>(*position);
}

std::string_view WeatherName(Weather weather) {
    const auto index = static_cast<std::size_t>(weather);
    return index < kWeatherCount ? kWeatherNames[index] : std::string_view{};
}

float WeatherFactor(Weather weather, Type moveType) {
    const bool fire = moveType == Type::Fire;
    const bool water = moveType == Type::Water;
    switch (weather) {
        case Weather::SunnyDay:
            return fire ? 1.5f : water ? 0.5f : 1.0f;
        case Weather::RainDance:
            return fire ? 0.5f : water ? 1.5f : 1.0f;
        case Weather::None:
            break;
    }
    // Weather::None and any value outside the enumeration end here as neutral.
    return 1.0f;
}

float CartridgeWeatherFactor(Weather weather, Type moveType, std::string_view move) {
    struct MoveRow {
        Weather Sky;
        std::string_view Move;
        float Factor;
    };
    static constexpr std::array<MoveRow, 1> kMoveRows = {
        {{Weather::RainDance, "Solar Beam", 0.5f}}};
    // A type row settles the factor alone, so a move row never multiplies on top of it. In Rain
    // Dance a Water move returns 1.5 here, while a Grass-typed "Solar Beam" goes on to the move
    // rows and returns 0.5.
    const bool typeRowMatched =
        weather != Weather::None && (moveType == Type::Fire || moveType == Type::Water);
    if (typeRowMatched) return WeatherFactor(weather, moveType);
    for (const MoveRow& row : kMoveRows)
        if (row.Sky == weather && row.Move == move) return row.Factor;
    return 1.0f;
}

}  // namespace vantorel
