// SPDX-License-Identifier: MIT
#pragma once
// The entries of the window's lists, in their order, as owning strings.

#include <string>
#include <vector>

namespace vantorel {

std::vector<std::string> SpeciesNames();
std::vector<std::string> MoveNames();
std::vector<std::string> HeldItemNames();
std::vector<std::string> WeatherNames();
// The defender's item between uses: "None", then every item a set may name.
std::vector<std::string> DefenderItemNames();
// "None", "Poison", "Toxic", "Burn".
std::vector<std::string> DefenderStatusNames();

}  // namespace vantorel
