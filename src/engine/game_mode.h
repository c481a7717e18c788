// SPDX-License-Identifier: MIT
#pragma once

namespace vantorel {

// Which games' stat scaling applies: the cartridges let a scaled stat wrap below 256.
enum class GameMode { CartGame, Stadium };

}  // namespace vantorel
