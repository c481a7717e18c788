#pragma once
// "Max Stat": one side's four stats for DV 15 and stat experience 65025 at the typed level.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

enum class Side { Attacker, Defender };

struct MaxStatFill {
    std::string LevelText;                 // the level box's text to write back ("100" if empty)
    std::array<std::string, 4> StatTexts;  // HP, Attack/Defense, Sp. Attack/Sp. Defense, Special
};

struct MaxStatOutcome {
    std::optional<std::string> Message;  // set when the operation stops; then nothing changes
    MaxStatFill Fill;                    // meaningful only without a message
};

// Attacker: HP, Attack, Special Attack, Special into Text2, Text3, Text5, Text12.
// Defender: HP, Defense, Special Defense, Special into Text30, Text25, Text24, Text21.
MaxStatOutcome MaxStat(Side side, std::string_view species, std::string_view levelText);

}  // namespace vantorel
