// SPDX-License-Identifier: MIT
#include "engine/texts/shortest_number.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vantorel {

namespace {

using Buffer = std::array<char, 400>;  // the longest fixed text of a double is 327 characters

std::string_view Scientific(Buffer& buffer, int decimals, double value) {
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, value);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

std::string_view Fixed(Buffer& buffer, int decimals, double value) {
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

}  // namespace

std::string ShortestNumberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";

    // The fewest significant digits that read back exactly; printf rounds correctly.
    Buffer scientific{};
    std::string_view shortest;
    int digits = 1;
    for (; digits <= 17; ++digits) {
        shortest = Scientific(scientific, digits - 1, value);
        if (std::strtod(scientific.data(), nullptr) == value) break;
    }
    const int exponent = std::atoi(scientific.data() + shortest.find('e') + 1);

    // The same digits in fixed notation: as many decimals as they reach below the point.
    Buffer fixed{};
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    const std::string_view plain = Fixed(fixed, decimals, value);
    return std::string(plain.size() <= shortest.size() ? plain : shortest);
}

}  // namespace vantorel
