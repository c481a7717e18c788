// SPDX-License-Identifier: MIT
#pragma once
// The exact chance that a number of uses of a move in a row knocks the defender out from full
// HP, as a result's details hold it: a use strikes once, twice, or two to five times, and the
// defender may regain HP after every use that leaves it standing. The counting itself is the
// engine's (engine/ko_counts.h).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantorel/results.h"
#include "vantorel/wide_count.h"

namespace vantorel {

// Beyond this many hits only the bounds speak: "possible nHKO", "guaranteed nHKO".
inline constexpr int kExactHits = 10;

// Critical-hit chances are counted in 256ths.
inline constexpr std::int32_t kCriticalChanceDenominator = 256;

// Numerator / Denominator, exact; the denominator is the number of equally likely outcomes.
struct Probability {
    WideCount Numerator;
    WideCount Denominator = 1;

    bool IsZero() const { return Numerator.IsZero(); }
    bool IsCertain() const { return Numerator == Denominator; }
    // Near certainty both counts round to the same double: a chance below it stays below 1.
    double ToDouble() const {
        const double value = Numerator.ToDouble() / Denominator.ToDouble();
        return value >= 1 && !IsCertain() ? std::nextafter(1.0, 0.0) : value;
    }
    // floor(1000 x chance): tenths of a percent, exact.
    int FloorPermille() const;
};

struct KoStep {
    int Hits = 0;
    Probability Chance;
    // Some outcomes counted were knocked out by the steps after the last use (poison, a
    // sandstorm, ...), not by the uses: what the headline names depends on it.
    bool FinalStepsCount = false;
};

enum class KoKind : std::uint8_t {
    NoStatement,     // the HP is not positive
    NoDamage,        // no outcome of a hit takes any HP
    Chances,
    NeverKnocksOut,  // what the defender regains after a use is at least the most a use takes
    BeforeFirstUse,  // the steps before the first use (Spikes, ...) knock out: no use counted
};

// Hits are uses of the move: a multi-hit move's use is all its strikes.
struct KoChance {
    KoKind Kind = KoKind::NoStatement;
    int FirstHits = 0;       // the fewest hits that can knock out
    int GuaranteedHits = 0;  // the fewest hits that always knock out; 0: no number of hits does
    // Exact, for every n from FirstHits up to GuaranteedHits, but only up to kExactHits (only
    // FirstHits when asked for the headline alone).
    std::vector<KoStep> Steps;
};

// How many times one use of a move strikes.
enum class Strikes : std::uint8_t {
    One,
    Two,        // always two
    TwoToFive,  // 2, 3, 4 or 5 with chances 3/8, 3/8, 1/8, 1/8
};

// What one use of a move does, beyond drawing one roll.
struct UseRule {
    Strikes Count = Strikes::One;
    // Generation 1 works a use out once: one roll and one critical-hit decision, and every
    // strike deals that damage. Generation 2 draws both afresh for every strike.
    bool OneRollPerUse = false;
    // HP the defender regains after every use that leaves it standing, never above its full HP.
    std::int32_t Recovery = 0;
    friend bool operator==(const UseRule&, const UseRule&) = default;
};

// Leftovers: floor(max HP / 16), at least 1.
constexpr std::int32_t LeftoversRecovery(std::int32_t maxHp) {
    return maxHp / 16 > 1 ? maxHp / 16 : 1;
}

// The lowest and highest total of one use: for a multi-hit move the fewest strikes of the
// lowest roll and the most of the highest (as computed: no clamp at 0).
struct UseRange {
    std::int64_t Lowest = 0;
    std::int64_t Highest = 0;
};

// Steps for the whole ladder, or for the headline alone (quicker: FirstHits only).
enum class KoDepth : std::uint8_t { Ladder, Headline };

}  // namespace vantorel
