// SPDX-License-Identifier: MIT
#include "engine/chances/ko_counts.h"
#include "engine/chances/use_chain.h"

#include "engine/run/scratch_buffer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vantorel {

namespace {

using Limb = std::uint64_t;
__extension__ using Wide = unsigned __int128;

// Ten uses of five strikes, each critical by chance, each use hitting by chance, need 775 bits.
constexpr std::size_t kMostLimbs = 13;

// The counts grow to the number of outcomes of all the uses, which can pass 2^600: each count
// is L limbs of 64 bits, L chosen from that number so that no sum wraps.
template <std::size_t L>
void AddScaled(Limb* to, const Limb* from, Limb factor) {
    Limb carry = 0;
    for (std::size_t j = 0; j < L; ++j) {
        // (2^64 - 1)^2 + 2 (2^64 - 1) < 2^128: no step wraps.
        const Wide product = Wide{from[j]} * factor + to[j] + carry;
        to[j] = static_cast<Limb>(product);
        carry = static_cast<Limb>(product >> 64);
    }
}

template <std::size_t L>
void Add(Limb* to, const Limb* from) {
    Limb carry = 0;
    for (std::size_t j = 0; j < L; ++j) {
        const Wide sum = Wide{to[j]} + from[j] + carry;
        to[j] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> 64);
    }
}

template <std::size_t L>
void Scale(Limb* value, Limb factor) {
    Limb carry = 0;
    for (std::size_t j = 0; j < L; ++j) {
        const Wide product = Wide{value[j]} * factor + carry;
        value[j] = static_cast<Limb>(product);
        carry = static_cast<Limb>(product >> 64);
    }
}

// Counts per HP lost 0 ... HP - 1 of the outcomes still standing, over [Low, High] (empty
// when Low > High; what lies outside is left unspecified, and each writer zeroes the range it
// adds to first); those that knocked out together.
template <std::size_t L>
struct Standing {
    ScratchBuffer Counts;
    std::array<Limb, L> KnockedOut{};
    std::int32_t Low = 0;
    std::int32_t High = -1;

    explicit Standing(std::int32_t hp) : Counts(static_cast<std::size_t>(hp) * L) {}
    Limb* At(std::int32_t lost) { return Counts.Data() + static_cast<std::size_t>(lost) * L; }
    const Limb* At(std::int32_t lost) const {
        return Counts.Data() + static_cast<std::size_t>(lost) * L;
    }
    void Clear() {
        KnockedOut.fill(0);
        Low = 0;
        High = -1;
    }
    void Zero(std::int32_t low, std::int32_t high) {
        if (low <= high) std::fill(At(low), At(high) + L, Limb{0});
    }
};

template <std::size_t L>
class Chain {
public:
    Chain(const UseChain& chain) : chain_(chain), hp_(chain.HP), state_(hp_), from_(hp_),
                                   to_(hp_), mixed_(hp_), missed_(hp_),
                                   suffix_(static_cast<std::size_t>(hp_) * L) {
        for (const WeightedDamage& d : chain.Strike) strikeWeight_ += d.Weight;
        for (std::size_t s = 1; s < chain.StrikesWeight.size(); ++s) {
            useWeight_ += chain.StrikesWeight[s];
            if (chain.StrikesWeight[s] != 0) mostStrikes_ = static_cast<int>(s);
        }
        const std::int32_t start = std::clamp(chain.StartLost, 0, hp_ - 1);
        mixed_.Zero(start, start);
        mixed_.At(start)[0] = 1;
        mixed_.Low = mixed_.High = start;
        // One limb holds the single outcome before the first use.
        std::array<Limb, L> knockedOut{};
        ApplySteps<1>(chain.Before, knockedOut);
        state_.KnockedOut = knockedOut;
        knockedOutBefore_ = knockedOut[0] != 0;
    }

    bool KnockedOutBefore() const { return knockedOutBefore_; }

    // One use more: the knock-out count of all the uses so far, and in `byUse` those knocked
    // out before the steps after this use. The counts of n uses are below the outcomes of n
    // uses: the arithmetic takes only the limbs those need.
    WideCount NextUse(WideCount& byUse) {
        outcomes_ = outcomes_ * UseOutcomes();
        const std::size_t limbs =
            std::min<std::size_t>(static_cast<std::size_t>(outcomes_.BitLength()) / 64 + 1, L);
        ++uses_;
        return NextUseIn(limbs, byUse, std::make_index_sequence<L>());
    }

    // All the outcomes of one use.
    WideCount UseOutcomes() const {
        WideCount outcomes(useWeight_);
        for (int i = 0; i < mostStrikes_; ++i) outcomes.MultiplyBy(strikeWeight_);
        outcomes.MultiplyBy(chain_.Hit + chain_.Miss);
        return outcomes;
    }

private:
    template <std::size_t... A>
    WideCount NextUseIn(std::size_t limbs, WideCount& byUse, std::index_sequence<A...>) {
        WideCount knockedOut;
        ((limbs == A + 1 ? (void)(knockedOut = NextUseWith<A + 1>(byUse)) : void()), ...);
        return knockedOut;
    }

    template <std::size_t A>
    WideCount NextUseWith(WideCount& byUse) {
        mixed_.Clear();
        // The strikes count only what this use knocks out; the earlier knock-outs are added
        // after it.
        std::array<Limb, L> knockedOut = state_.KnockedOut;
        state_.KnockedOut.fill(0);
        if (chain_.Miss != 0) Missed<A>();
        Standing<L>* from = &state_;
        for (int s = 1; s <= mostStrikes_; ++s) {
            Standing<L>& to = s % 2 == 1 ? to_ : from_;
            Strike<A>(*from, to);
            from = &to;
            const std::uint32_t weight = chain_.StrikesWeight[static_cast<std::size_t>(s)];
            if (weight == 0) continue;
            // Every use counts (strike weight)^(most strikes) outcomes.
            Limb factor = weight;
            for (int i = s; i < mostStrikes_; ++i) factor *= strikeWeight_;
            Mix<A>(*from, factor);
        }
        if (chain_.Miss != 0) {
            ScaleStanding<A>(mixed_, chain_.Hit);
            Mix<A>(missed_, 1);
        }
        // The outcomes already knocked out go on through every outcome of this use.
        Scale<A>(knockedOut.data(), useWeight_ * (chain_.Hit + chain_.Miss));
        for (int i = 0; i < mostStrikes_; ++i) Scale<A>(knockedOut.data(), strikeWeight_);
        Add<A>(knockedOut.data(), mixed_.KnockedOut.data());
        byUse = WideCount::FromLimbs(knockedOut.data(), L);
        ApplySteps<A>(StepsAfter(uses_), knockedOut);
        state_.KnockedOut = knockedOut;
        return WideCount::FromLimbs(knockedOut.data(), L);
    }

    const std::vector<std::int32_t>& StepsAfter(int n) {
        if (chain_.After.empty()) {
            recovery_.assign(chain_.Recovery > 0 ? 1 : 0, chain_.Recovery);
            return recovery_;
        }
        const std::size_t i = std::min(static_cast<std::size_t>(n - 1), chain_.After.size() - 1);
        return chain_.After[i];
    }

    // missed_ = the standing outcomes before this use, through every outcome of a miss.
    template <std::size_t A>
    void Missed() {
        missed_.Clear();
        if (state_.Low > state_.High) return;
        missed_.Low = state_.Low;
        missed_.High = state_.High;
        std::copy(state_.At(state_.Low), state_.At(state_.High) + L, missed_.At(missed_.Low));
        ScaleStanding<A>(missed_, useWeight_ * chain_.Miss);
        for (int i = 0; i < mostStrikes_; ++i) ScaleStanding<A>(missed_, strikeWeight_);
    }

    template <std::size_t A>
    void ScaleStanding(Standing<L>& standing, Limb factor) {
        Scale<A>(standing.KnockedOut.data(), factor);
        for (std::int32_t lost = standing.Low; lost <= standing.High; ++lost)
            Scale<A>(standing.At(lost), factor);
    }

    // `to` = `from` after one more strike. Its knock-outs count those of `from` through every
    // outcome of the strike, and those this strike makes.
    template <std::size_t A>
    void Strike(const Standing<L>& from, Standing<L>& to) {
        to.Clear();
        to.KnockedOut = from.KnockedOut;
        Scale<A>(to.KnockedOut.data(), strikeWeight_);
        if (from.Low > from.High) return;
        const std::int32_t least = chain_.Strike.front().Damage;
        const std::int32_t most = chain_.Strike.back().Damage;
        // Outcomes from `lost` up to High, for the strikes that reach the HP from there on.
        const std::int32_t reach = std::max(from.Low, hp_ - most);
        if (reach <= from.High) {
            Limb* sum = suffix_.Data() + static_cast<std::size_t>(from.High) * L;
            std::copy(from.At(from.High), from.At(from.High) + L, sum);
            for (std::int32_t lost = from.High; lost-- > reach;) {
                Limb* below = suffix_.Data() + static_cast<std::size_t>(lost) * L;
                std::copy(from.At(lost), from.At(lost) + L, below);
                Add<A>(below, below + L);
            }
        }
        to.Low = from.Low + least;
        to.High = std::min(from.High + most, hp_ - 1);
        to.Zero(to.Low, to.High);
        for (const WeightedDamage& d : chain_.Strike) {
            // Standing before the strike at `lost` >= hp - Damage: knocked out by it.
            const std::int32_t first = std::max(from.Low, hp_ - d.Damage);
            if (first <= from.High)
                AddScaled<A>(to.KnockedOut.data(),
                             suffix_.Data() + static_cast<std::size_t>(first) * L, d.Weight);
            const std::int32_t last = std::min(from.High, hp_ - 1 - d.Damage);
            for (std::int32_t lost = from.Low; lost <= last; ++lost)
                AddScaled<A>(to.At(lost + d.Damage), from.At(lost), d.Weight);
        }
        if (to.Low > to.High) {
            to.Low = 0;
            to.High = -1;
        }
    }

    // Adds `strikes` x factor to the use's outcomes.
    template <std::size_t A>
    void Mix(const Standing<L>& strikes, Limb factor) {
        AddScaled<A>(mixed_.KnockedOut.data(), strikes.KnockedOut.data(), factor);
        if (strikes.Low > strikes.High) return;
        if (mixed_.Low > mixed_.High) {
            mixed_.Low = strikes.Low;
            mixed_.High = strikes.Low - 1;
        }
        // The ranges of more strikes lie higher: widen, keeping the counts outside at zero.
        if (strikes.Low < mixed_.Low) {
            mixed_.Zero(strikes.Low, mixed_.Low - 1);
            mixed_.Low = strikes.Low;
        }
        if (strikes.High > mixed_.High) {
            mixed_.Zero(mixed_.High + 1, strikes.High);
            mixed_.High = strikes.High;
        }
        for (std::int32_t lost = strikes.Low; lost <= strikes.High; ++lost)
            AddScaled<A>(mixed_.At(lost), strikes.At(lost), factor);
    }

    // state_ = mixed_ after the fixed changes in order; what they knock out goes to
    // `knockedOut`.
    template <std::size_t A>
    void ApplySteps(const std::vector<std::int32_t>& changes, std::array<Limb, L>& knockedOut) {
        if (changes.empty()) {
            Shift<A>(mixed_, state_, 0, knockedOut);
            return;
        }
        const Standing<L>* from = &mixed_;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            Standing<L>& to = i + 1 == changes.size() ? state_ : i % 2 == 0 ? to_ : from_;
            Shift<A>(*from, to, changes[i], knockedOut);
            from = &to;
        }
    }

    // `to` = the standing outcomes of `from` after a change of HP (below 0 takes, above 0
    // gives, never above the full HP).
    template <std::size_t A>
    void Shift(const Standing<L>& from, Standing<L>& to, std::int32_t change,
               std::array<Limb, L>& knockedOut) {
        to.Clear();
        if (from.Low > from.High) return;
        if (change < 0) {
            // In 64 bits: a change of HP near 2^31 passes the width of the sums.
            const std::int64_t taken = -std::int64_t{change};
            const std::int64_t first = std::max<std::int64_t>(from.Low, hp_ - taken);
            for (std::int64_t lost = first; lost <= from.High; ++lost)
                Add<A>(knockedOut.data(), from.At(static_cast<std::int32_t>(lost)));
            if (first <= from.Low) return;
            const auto d = static_cast<std::int32_t>(taken);
            const auto end = static_cast<std::int32_t>(std::min<std::int64_t>(first, from.High + 1));
            to.Low = from.Low + d;
            to.High = end - 1 + d;
            for (std::int32_t lost = from.Low; lost < end; ++lost)
                std::copy(from.At(lost), from.At(lost) + L, to.At(lost + d));
            return;
        }
        to.Low = std::max(from.Low - change, 0);
        to.High = std::max(from.High - change, 0);
        to.Zero(to.Low, to.High);
        for (std::int32_t lost = from.Low; lost <= from.High; ++lost)
            Add<A>(to.At(std::max(lost - change, 0)), from.At(lost));
    }

    const UseChain& chain_;
    std::int32_t hp_;
    Standing<L> state_;   // after the uses so far
    Standing<L> from_;    // during a use, after an even number of strikes
    Standing<L> to_;      // after an odd one
    Standing<L> mixed_;   // the use's outcomes over its numbers of strikes
    Standing<L> missed_;  // the outcomes of a miss
    ScratchBuffer suffix_;
    Limb strikeWeight_ = 0;
    Limb useWeight_ = 0;
    int mostStrikes_ = 0;
    int uses_ = 0;
    bool knockedOutBefore_ = false;
    std::vector<std::int32_t> recovery_;
    WideCount outcomes_ = 1;  // of the uses so far
};

template <std::size_t L>
UseCounts Count(const UseChain& chain, int uses) {
    Chain<L> counter(chain);
    UseCounts counts;
    counts.KnockedOutBefore = counter.KnockedOutBefore();
    const WideCount perUse = counter.UseOutcomes();
    WideCount outcomes = 1;
    for (int n = 1; n <= uses; ++n) {
        WideCount byUse;
        counts.KnockedOut.push_back(counter.NextUse(byUse));
        counts.KnockedOutByUse.push_back(byUse);
        outcomes = outcomes * perUse;
        counts.Outcomes.push_back(outcomes);
    }
    return counts;
}

template <std::size_t... L>
UseCounts CountWithLimbs(std::size_t limbs, const UseChain& chain, int uses,
                         std::index_sequence<L...>) {
    UseCounts counts;
    ((limbs == L + 1 ? (void)(counts = Count<L + 1>(chain, uses)) : void()), ...);
    return counts;
}

}  // namespace

UseCounts CountUses(const UseChain& chain, int uses) {
    if (uses <= 0 || chain.HP <= 0 || chain.Strike.empty()) return {};
    // Every count is at most the outcomes of all the uses.
    WideCount perUse = 0;
    for (std::size_t s = 1; s < chain.StrikesWeight.size(); ++s) perUse += chain.StrikesWeight[s];
    std::uint64_t strikeWeight = 0;
    for (const WeightedDamage& d : chain.Strike) strikeWeight += d.Weight;
    for (std::size_t s = chain.StrikesWeight.size(); s-- > 1;) {
        if (chain.StrikesWeight[s] == 0) continue;
        for (std::size_t i = 0; i < s; ++i) perUse.MultiplyBy(strikeWeight);
        break;
    }
    perUse.MultiplyBy(chain.Hit + chain.Miss);
    WideCount all = 1;
    for (int n = 0; n < uses; ++n) all = all * perUse;
    const std::size_t limbs = static_cast<std::size_t>(all.BitLength()) / 64 + 1;
    return CountWithLimbs(limbs, chain, uses, std::make_index_sequence<kMostLimbs>());
}

}  // namespace vantorel
