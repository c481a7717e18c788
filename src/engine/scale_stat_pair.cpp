#include "engine/scale_stat_pair.h"

#include "engine/rounding.h"

namespace vantorel {

namespace {

std::int64_t Quarter(std::int64_t value) {
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(value) / 4));
}

// Taking 256 as long as the value is above 255 leaves its remainder modulo 256.
std::int64_t WrapBelow256(std::int64_t value) { return value > 255 ? value % 256 : value; }

std::int64_t AtLeastOne(std::int64_t value) { return value < 1 ? 1 : value; }

}  // namespace

StatPair ScaleStatPair(StatPair pair, GameMode mode) {
    if (pair.Attacking > 255 || pair.Defending > 255) {
        pair.Attacking = Quarter(pair.Attacking);
        pair.Defending = Quarter(pair.Defending);
        if (mode == GameMode::CartGame) {
            pair.Attacking = WrapBelow256(pair.Attacking);
            pair.Defending = WrapBelow256(pair.Defending);
        }
    }
    return {AtLeastOne(pair.Attacking), AtLeastOne(pair.Defending)};
}

}  // namespace vantorel
