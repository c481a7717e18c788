// SPDX-License-Identifier: MIT
#pragma once
// The game choice of the battle conditions: the cartridges or the Stadium games.

#include <array>
#include <optional>
#include <string_view>

namespace vantorel {

// Which games' stat scaling applies: the cartridges let a scaled stat wrap below 256.
enum class GameMode { CartGame, Stadium };

inline constexpr std::array<GameMode, 2> kGameModes = {GameMode::CartGame, GameMode::Stadium};

// "CartGame", "Stadium": the names vantorel-calc reads (the GameMode key).
constexpr std::string_view GameModeName(GameMode mode) {
    return mode == GameMode::Stadium ? "Stadium" : "CartGame";
}

// The mode of an exact name; nullopt for any other text.
constexpr std::optional<GameMode> FindGameMode(std::string_view name) {
    for (const GameMode mode : kGameModes)
        if (GameModeName(mode) == name) return mode;
    return std::nullopt;
}

}  // namespace vantorel
