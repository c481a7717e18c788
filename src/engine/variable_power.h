#pragma once
// The generation-2 power of every move, the eight battle-dependent ones included.

#include <cstdint>
#include <string_view>

#include "data/moves.h"

namespace vantorel {

// Preconditions: for "Flail" and "Reversal" HP is not 0, for "Frustration" Happiness is not 0;
// the calculation run refuses those inputs with a message before it calls this. Broken
// preconditions still give a defined answer (never a division by zero), as do counters
// outside the window's ranges (power 0).
float GetGSCBasePow(MoveId Skill, std::int16_t CurrentHP, std::int16_t HP,
                    std::int16_t Happiness, std::int16_t Repeat, std::int16_t DefCurl,
                    std::int16_t Magnitude, std::int16_t Turn);

// By name; 0 for a name outside the catalogue.
float GetGSCBasePow(std::string_view Skill, std::int16_t CurrentHP, std::int16_t HP,
                    std::int16_t Happiness, std::int16_t Repeat, std::int16_t DefCurl,
                    std::int16_t Magnitude, std::int16_t Turn);

}  // namespace vantorel
