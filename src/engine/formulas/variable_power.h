// SPDX-License-Identifier: MIT
#pragma once
// The generation-2 power of every move, the eight battle-dependent ones included.

#include <cstdint>
#include <string_view>

#include "data/moves.h"

namespace vantorel {

// Fixed-power moves answer their table power whatever the other arguments hold.
//
// "Flail" and "Reversal": the share CurrentHP / HP x 100 as a float picks 200 up to 4.2,
// 150 up to 10.4, 100 up to 20.8, 80 up to 35.4, 40 up to 68.8 and 20 above; a share between
// two of those bands takes the higher band, a negative share gives 200, one above 100 gives 20.
//
// Preconditions: for "Flail" and "Reversal" HP is not 0, for "Frustration" Happiness is not 0;
// the calculation run refuses those inputs with a message before it calls this. Broken, they
// still give a defined answer without dividing by zero: HP 0 counts as no HP left (200) and
// Happiness 0 gives 0. Counters outside the window's ranges give power 0: Repeat outside 1-5
// ("Rollout", "Fury Cutter"), Magnitude outside 4-10, Turn outside 1-3, and for "Rollout" a
// DefCurl other than 0 or 1 ("Fury Cutter" ignores DefCurl).
float GetGSCBasePow(MoveId Skill, std::int16_t CurrentHP, std::int16_t HP,
                    std::int16_t Happiness, std::int16_t Repeat, std::int16_t DefCurl,
                    std::int16_t Magnitude, std::int16_t Turn);

// The cartridge's powers of the happiness moves, whole numbers from 0 to 102: "Return"
// floor(Happiness x 10 / 25), "Frustration" floor((255 - Happiness) x 10 / 25). Precondition:
// Happiness 0-255 (the run refuses others under these rules); `rule` Return or Frustration.
float CartridgeHappinessPower(PowerRule rule, std::int16_t Happiness);

// By name; 0 for a name outside the catalogue.
float GetGSCBasePow(std::string_view Skill, std::int16_t CurrentHP, std::int16_t HP,
                    std::int16_t Happiness, std::int16_t Repeat, std::int16_t DefCurl,
                    std::int16_t Magnitude, std::int16_t Turn);

}  // namespace vantorel
