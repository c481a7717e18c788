// SPDX-License-Identifier: MIT
#pragma once
// The exact chance that a number of hits in a row knocks the defender out from full HP.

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
};

enum class KoKind : std::uint8_t {
    NoStatement,  // the HP is not positive
    NoDamage,     // no outcome of a hit takes any HP
    Chances,
};

struct KoChance {
    KoKind Kind = KoKind::NoStatement;
    int FirstHits = 0;       // the fewest hits that can knock out
    int GuaranteedHits = 0;  // the fewest hits that always knock out; 0: no number of hits does
    // Exact, for every n from FirstHits up to GuaranteedHits, but only up to kExactHits.
    std::vector<KoStep> Steps;
};

// `hp` is the defender's full HP, a 16-bit game number as its box holds it: the counts keep one
// entry per total below it. Each hit draws one of `rolls`; a damage below 0 takes no HP.
KoChance KnockOutChance(const Rolls& rolls, std::int16_t hp);

// Each hit is a critical hit with chance criticalChance / 256 (clamped to 0 ... 256) and then
// draws one of `criticalRolls`, else one of `rolls`.
KoChance KnockOutChanceWithCriticals(const Rolls& rolls, const Rolls& criticalRolls,
                                     std::int32_t criticalChance, std::int16_t hp);

// The three knock-out chances of one generation, sharing their counts: every hit normal,
// every hit critical, each hit critical by chance.
struct GenerationKo {
    KoChance Normal;
    KoChance Critical;
    KoChance WithCriticals;
};
GenerationKo KnockOutChances(const Rolls& rolls, const Rolls& criticalRolls,
                             std::int32_t criticalChance, std::int16_t hp);

}  // namespace vantorel
