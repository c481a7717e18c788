// SPDX-License-Identifier: MIT
#include "data/weather.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantorel {
namespace {

// Checks the weather names and the damage factors that weather gives. Names and enum values must
// share one order, since the first test turns each index into a Weather and finds it again by
// name. WeatherFactor is asked with weather and move type alone, while CartridgeWeatherFactor also
// takes the move's name, which decides the Solar Beam case. A value outside the enum has an empty
// name and a factor of 1.
TEST(WeatherList, NamesInListOrder) {
    // A larger kWeatherCount would leave the added entries empty and fail the comparison; a
    // smaller one would not compile.
    const std::string_view names[kWeatherCount] = {"None", "Sunny Day", "Rain Dance"};
    for (std::size_t i = 0; i < kWeatherCount; ++i) {
        const auto weather = static_cast<Weather>(i);
        EXPECT_EQ(WeatherList()[i], names[i]);
        EXPECT_EQ(WeatherName(weather), names[i]);
        EXPECT_EQ(FindWeather(names[i]), weather);
    }
    for (std::string_view name : {"", "Sunny day", "Rain Dance ", "Sun", "Rain"}) {
        EXPECT_FALSE(FindWeather(name).has_value()) << '"' << name << '"';
    }
    // The list's last index is 2, so 3 is the first value past it.
    EXPECT_EQ(WeatherName(static_cast<Weather>(3)), "");
}

TEST(WeatherFactor, FireAndWaterMovesOnly) {
    struct Case {
        Weather Sky;
        Type MoveType;
        float Factor;
    };
    // The factors 0.5, 1 and 1.5 are exact in binary floating point, so plain equality needs no
    // tolerance.
    const Case cases[] = {
        {Weather::None, Type::Fire, 1.0f},           {Weather::None, Type::Water, 1.0f},
        {Weather::SunnyDay, Type::Fire, 1.5f},       {Weather::SunnyDay, Type::Water, 0.5f},
        {Weather::SunnyDay, Type::Grass, 1.0f},      {Weather::SunnyDay, Type::None, 1.0f},
        {Weather::RainDance, Type::Fire, 0.5f},      {Weather::RainDance, Type::Water, 1.5f},
        {Weather::RainDance, Type::Electric, 1.0f},  {Weather::RainDance, Type::Typeless, 1.0f},
        {static_cast<Weather>(7), Type::Fire, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeatherFactor(c.Sky, c.MoveType), c.Factor)
            << static_cast<int>(c.Sky) << ' ' << TypeName(c.MoveType);
    }
}

TEST(CartridgeWeatherFactor, TypeRowsFirstThenSolarBeamInRain) {
    struct Case {
        Weather Sky;
        Type MoveType;
        std::string_view Move;
        float Factor;
    };
    // Solar Beam in rain gets 1 from its Grass type and 0.5 from its name. Razor Leaf has the same
    // type and stays at 1, which shows that the name decides.
    const Case cases[] = {
        {Weather::RainDance, Type::Grass, "Solar Beam", 0.5f},
        {Weather::SunnyDay, Type::Grass, "Solar Beam", 1.0f},
        {Weather::None, Type::Grass, "Solar Beam", 1.0f},
        {Weather::RainDance, Type::Grass, "Razor Leaf", 1.0f},
        {Weather::RainDance, Type::Water, "Surf", 1.5f},
        {Weather::RainDance, Type::Fire, "Flamethrower", 0.5f},
        {Weather::SunnyDay, Type::Fire, "Flamethrower", 1.5f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CartridgeWeatherFactor(c.Sky, c.MoveType, c.Move), c.Factor) << c.Move;
}

}  // namespace
}  // namespace vantorel
