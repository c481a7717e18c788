// SPDX-License-Identifier: MIT
#pragma once
// The exact chance that a number of uses of a move in a row knocks the defender out from full
// HP: a use strikes once, twice, or two to five times, and the defender may regain HP after
// every use that leaves it standing.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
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
    NoStatement,     // the HP is not positive
    NoDamage,        // no outcome of a hit takes any HP
    Chances,
    NeverKnocksOut,  // what the defender regains after a use is at least the most a use takes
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

// The weight of a use that strikes s times (1 ... 5): for two to five strikes out of 8, else 1.
std::uint32_t StrikesWeight(Strikes strikes, int s);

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
UseRange UseDamageRange(const Rolls& rolls, const UseRule& rule);

// Steps for the whole ladder, or for the headline alone (quicker: FirstHits only).
enum class KoDepth : std::uint8_t { Ladder, Headline };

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
// For a use of a multi-hit move, the critical column is the use in which every strike is
// critical, and "with critical hits" makes each strike critical by chance (each use, when it
// draws one roll for all its strikes).
GenerationKo KnockOutChances(const Rolls& rolls, const Rolls& criticalRolls,
                             std::int32_t criticalChance, std::int16_t hp,
                             const UseRule& rule = {}, KoDepth depth = KoDepth::Ladder);

// KnockOutChances that keeps the counts of its last call and shares them with the next when it
// has the same rolls and HP (the generations often have the same rolls): only the weighting of
// the critical-hit chance is done again.
class KnockOutCounter {
public:
    KnockOutCounter();
    ~KnockOutCounter();
    KnockOutCounter(KnockOutCounter&&) noexcept;
    KnockOutCounter& operator=(KnockOutCounter&&) noexcept;

    GenerationKo Chances(const Rolls& rolls, const Rolls& criticalRolls,
                         std::int32_t criticalChance, std::int16_t hp, const UseRule& rule = {},
                         KoDepth depth = KoDepth::Ladder);

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

}  // namespace vantorel
