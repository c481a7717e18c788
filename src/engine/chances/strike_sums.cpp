// SPDX-License-Identifier: MIT
#include "engine/chances/strike_sums.h"

#include "engine/run/scratch_buffer.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace vantorel {

namespace {

// A digit below 2^32, kept in 64 bits: the products take its lane as it is.
using Digit = std::uint64_t;
using Sum = std::uint64_t;

constexpr std::size_t kBlock = 16;
// Beyond this the digits of every total would take more memory than the chain.
constexpr std::int64_t kMostReach = std::int64_t{1} << 20;

// out[i] = the sum over the strikes of from[i - damage] x weight, for i below width rounded up
// to a block: sixteen totals at a time stay in registers. Each product is below 2^32 x weight,
// and the weights sum below 2^31.
void GatherPlain(const Digit* from, const std::int32_t* damages, const Digit* weights,
                 std::size_t strikes, std::size_t width, Sum* out) {
    for (std::size_t i = 0; i < width; i += kBlock) {
        Sum sums[kBlock] = {};
        for (std::size_t d = 0; d < strikes; ++d) {
            const Digit* at = from + static_cast<std::ptrdiff_t>(i) - damages[d];
            const Sum w = weights[d];
            for (std::size_t k = 0; k < kBlock; ++k) sums[k] += Sum{at[k]} * w;
        }
        for (std::size_t k = 0; k < kBlock; ++k) out[i + k] = sums[k];
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same four totals to an instruction (each digit in the low half of its lane): the
// compilers leave these products scalar.
__attribute__((target("avx2"))) void GatherAvx2(const Digit* from, const std::int32_t* damages,
                                                const Digit* weights, std::size_t strikes,
                                                std::size_t width, Sum* out) {
    for (std::size_t i = 0; i < width; i += kBlock) {
        __m256i s0 = _mm256_setzero_si256();
        __m256i s1 = _mm256_setzero_si256();
        __m256i s2 = _mm256_setzero_si256();
        __m256i s3 = _mm256_setzero_si256();
        for (std::size_t d = 0; d < strikes; ++d) {
            const Digit* at = from + static_cast<std::ptrdiff_t>(i) - damages[d];
            const __m256i w = _mm256_set1_epi64x(static_cast<long long>(weights[d]));
            const __m256i* four = reinterpret_cast<const __m256i*>(at);
            s0 = _mm256_add_epi64(s0, _mm256_mul_epu32(_mm256_loadu_si256(four), w));
            s1 = _mm256_add_epi64(s1, _mm256_mul_epu32(_mm256_loadu_si256(four + 1), w));
            s2 = _mm256_add_epi64(s2, _mm256_mul_epu32(_mm256_loadu_si256(four + 2), w));
            s3 = _mm256_add_epi64(s3, _mm256_mul_epu32(_mm256_loadu_si256(four + 3), w));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 4), s1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), s2);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 12), s3);
    }
}
#endif

std::atomic<bool> vectorsAllowed{true};

void Gather(const Digit* from, const std::int32_t* damages, const Digit* weights,
            std::size_t strikes, std::size_t width, Sum* out) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && vectorsAllowed.load(std::memory_order_relaxed))
        return GatherAvx2(from, damages, weights, strikes, width, out);
#endif
    GatherPlain(from, damages, weights, strikes, width, out);
}

// The whole number sum over k of sums[k] x 2^(32 k).
WideCount FromDigitSums(const std::vector<Sum>& sums, std::size_t digits) {
    std::vector<std::uint64_t> limbs((digits + 3) / 2, 0);
    Sum carry = 0;
    for (std::size_t k = 0; k < 2 * limbs.size(); ++k) {
        // Each sum is below 2^63, the carry below 2^32.
        const Sum v = (k < digits ? sums[k] : 0) + carry;
        limbs[k / 2] |= (v & 0xFFFFFFFFu) << (32 * (k % 2));
        carry = v >> 32;
    }
    return WideCount::FromLimbs(limbs.data(), limbs.size());
}

std::size_t DigitsFor(const WideCount& most) {
    return static_cast<std::size_t>(most.BitLength()) / 32 + 1;
}

// The counts of S strikes, S = 0 ... levels, that reach each threshold: Reaching(S, i).
class StrikeLevels {
public:
    StrikeLevels(const std::vector<WeightedDamage>& strike, std::int32_t reach,
                 const std::vector<std::int32_t>& thresholds, int levels)
        : thresholds_(thresholds), reaching_((static_cast<std::size_t>(levels) + 1) * thresholds.size()),
          all_(static_cast<std::size_t>(levels) + 1, false) {
        for (const WeightedDamage& d : strike) {
            damages_.push_back(d.Damage);
            weights_.push_back(d.Weight);
            total_ += d.Weight;
        }
        const std::int32_t least = damages_.front();
        const std::int32_t most = damages_.back();
        const std::size_t span = static_cast<std::size_t>(most - least);
        // Totals t at base + t, with zeros for the span (and a block) on either side.
        base_ = span + kBlock;
        row_ = base_ + static_cast<std::size_t>(reach) + span + 2 * kBlock;
        // The standing totals run out after reach / least strikes.
        int standing = levels;
        if (least > 0) standing = std::min<int>(levels, (reach + least - 1) / least);
        WideCount power = 1;
        for (int s = 0; s < standing; ++s) power.MultiplyBy(total_);
        const std::size_t mostDigits = DigitsFor(power) + 1;
        // Each row's totals and the zeros around them are written before they are read, but
        // for the single outcome of no strike.
        const std::size_t accRow = static_cast<std::size_t>(reach) + span + 2 * kBlock;
        digits_[0].emplace(mostDigits * row_);
        digits_[1].emplace(mostDigits * row_);
        accumulated_.emplace(mostDigits * accRow);
        std::fill(digits_[0]->Data(), digits_[0]->Data() + row_, Digit{0});
        Run(reach, levels, mostDigits, accRow);
    }

    const WideCount& Reaching(int level, std::size_t i) const {
        return reaching_[static_cast<std::size_t>(level) * thresholds_.size() + i];
    }
    // Whether every outcome of `level` strikes reaches every threshold.
    bool AllReach(int level) const { return all_[static_cast<std::size_t>(level)]; }
    std::uint64_t Total() const { return total_; }

private:
    void Run(std::int32_t reach, int levels, std::size_t mostDigits, std::size_t accRow) {
        const std::int32_t least = damages_.front();
        const std::int32_t most = damages_.back();
        const std::int32_t span = most - least;
        std::size_t digits = 1;
        std::int32_t low = 0;
        std::int32_t high = 0;  // standing totals low ... high; empty when low > high
        digits_[0]->Data()[base_] = 1;
        WideCount knockedOut;
        WideCount power = 1;  // total^S
        std::vector<Sum> sums(mostDigits + 1);
        const std::size_t t = thresholds_.size();
        for (int s = 1; s <= levels; ++s) {
            const auto level = static_cast<std::size_t>(s);
            power.MultiplyBy(total_);
            knockedOut.MultiplyBy(total_);
            if (low > high) {
                all_[level] = true;
                for (std::size_t i = 0; i < t; ++i) reaching_[level * t + i] = knockedOut;
                continue;
            }
            ScratchBuffer& from = *digits_[static_cast<std::size_t>(s - 1) % 2];
            ScratchBuffer& to = *digits_[level % 2];
            const std::int32_t nextLow = low + least;
            const std::int32_t nextHigh = std::min(high + most, reach - 1);
            // The totals that reach `reach` join the knocked-out ones: for each damage, the
            // standing totals from reach - damage on, by sums from the top.
            if (high + most >= reach) {
                std::fill(sums.begin(), sums.end(), Sum{0});
                const std::int32_t bottom = std::max(low, reach - most);
                for (std::size_t k = 0; k < digits; ++k) {
                    const Digit* row = from.Data() + k * row_ + base_;
                    Sum* suffix = accumulated_->Data() + k * accRow;  // free until the strike
                    Sum sum = 0;
                    for (std::int32_t x = high; x >= bottom; --x)
                        suffix[x - bottom] = sum += row[x];
                    for (std::size_t d = damages_.size(); d-- > 0;) {
                        const std::int32_t first = std::max(reach - damages_[d], bottom);
                        if (first > high) break;
                        sums[k] += suffix[first - bottom] * weights_[d];
                    }
                }
                knockedOut += FromDigitSums(sums, digits);
            }
            if (nextLow <= nextHigh) {
                const auto width = static_cast<std::size_t>(nextHigh - nextLow + 1);
                for (std::size_t k = 0; k < digits; ++k)
                    Gather(from.Data() + k * row_ + base_ + static_cast<std::size_t>(nextLow),
                           damages_.data(), weights_.data(), damages_.size(), width,
                           accumulated_->Data() + k * accRow);
            }
            const std::size_t nextDigits = std::min(DigitsFor(power), mostDigits);
            low = nextLow;
            high = nextHigh;
            if (low <= high) {
                const auto standing = static_cast<std::size_t>(high - low + 1);
                // Carries from digit to digit, all totals at once.
                std::vector<Sum>& carry = carry_;
                carry.assign(standing, 0);
                for (std::size_t k = 0; k < nextDigits; ++k) {
                    Digit* out = to.Data() + k * row_ + base_ + static_cast<std::size_t>(low);
                    const Sum* in = accumulated_->Data() + k * accRow;
                    for (std::size_t i = 0; i < standing; ++i) {
                        const Sum v = (k < digits ? in[i] : 0) + carry[i];
                        out[i] = v & 0xFFFFFFFFu;
                        carry[i] = v >> 32;
                    }
                    // Zeros around the totals for the next strike's reads.
                    Digit* row = to.Data() + k * row_ + base_;
                    std::fill(row + low - span, row + low, Digit{0});
                    std::fill(row + high + 1, row + high + 1 + span + kBlock, Digit{0});
                }
                digits = nextDigits;
            }
            all_[level] = low > high;
            // Those reaching each threshold: the knocked-out ones and the standing totals from it.
            std::fill(sums.begin(), sums.end(), Sum{0});
            std::int32_t top = high;  // totals above `top` are summed into `sums`
            for (std::size_t i = t; i-- > 0;) {
                const std::int32_t bottom = std::max(thresholds_[i], low);
                if (low <= high && bottom <= top) {
                    for (std::size_t k = 0; k < digits; ++k) {
                        const Digit* row = to.Data() + k * row_ + base_;
                        Sum sum = 0;
                        for (std::int32_t x = bottom; x <= top; ++x) sum += row[x];
                        sums[k] += sum;
                    }
                    top = bottom - 1;
                }
                reaching_[level * t + i] = knockedOut + FromDigitSums(sums, digits);
            }
        }
    }

    std::vector<std::int32_t> thresholds_;
    std::vector<WideCount> reaching_;
    std::vector<bool> all_;
    std::vector<std::int32_t> damages_;
    std::vector<Digit> weights_;
    std::uint64_t total_ = 0;
    std::size_t base_ = 0;
    std::size_t row_ = 0;
    std::optional<ScratchBuffer> digits_[2];
    std::optional<ScratchBuffer> accumulated_;
    std::vector<Sum> carry_;
};

std::uint32_t Binomial(int n, int k) {
    std::uint32_t ways = 1;  // at most C(10, 5)
    for (int i = 1; i <= k; ++i)
        ways = ways * static_cast<std::uint32_t>(n - i + 1) / static_cast<std::uint32_t>(i);
    return ways;
}

}  // namespace

void AllowVectorSums(bool allowed) { vectorsAllowed.store(allowed, std::memory_order_relaxed); }

bool AddStrikeSteps(const UseChain& chain, const UseThresholds& thresholds, int allFrom, int last,
                    KoChance& ko) {
    if (chain.Strike.empty() || thresholds.KnockedOutBefore || last > kExactHits) return false;
    int mostStrikes = 0;
    std::uint32_t useWeight = 0;
    for (std::size_t s = 1; s < chain.StrikesWeight.size(); ++s) {
        useWeight += chain.StrikesWeight[s];
        if (chain.StrikesWeight[s] != 0) mostStrikes = static_cast<int>(s);
    }
    std::uint64_t total = 0;
    for (const WeightedDamage& d : chain.Strike) total += d.Weight;
    if (mostStrikes == 0 || total == 0 || total >= (std::uint64_t{1} << 31)) return false;
    // The thresholds counted: each number of uses' own, and for the fewest uses that can knock
    // out the one before the steps after them (what the headline names).
    const int counted = std::min(last, allFrom - 1);
    std::vector<std::int32_t> reaches;
    const auto add = [&reaches](std::int64_t reach) {
        if (reach < 1 || reach > kMostReach) return false;
        reaches.push_back(static_cast<std::int32_t>(reach));
        return true;
    };
    for (int n = ko.FirstHits; n <= counted; ++n)
        if (!add(thresholds.Reach[static_cast<std::size_t>(n)])) return false;
    const auto first = static_cast<std::size_t>(ko.FirstHits);
    const bool finalSteps = ko.FirstHits <= last && thresholds.ReachByUse[first] != thresholds.Reach[first];
    if (finalSteps && !add(thresholds.ReachByUse[first])) return false;
    std::sort(reaches.begin(), reaches.end());
    reaches.erase(std::unique(reaches.begin(), reaches.end()), reaches.end());
    const auto index = [&reaches](std::int64_t reach) {
        return static_cast<std::size_t>(std::lower_bound(reaches.begin(), reaches.end(), reach) -
                                        reaches.begin());
    };
    const std::int32_t reach = reaches.empty() ? 1 : reaches.back();
    // Every sum of a strike's products over the totals stays below 2^63.
    const std::uint64_t width = static_cast<std::uint64_t>(reach) +
                                static_cast<std::uint64_t>(std::max(chain.Strike.back().Damage, 0)) + 64;
    if (total * width >= (std::uint64_t{1} << 31)) return false;
    const int levels = reaches.empty() ? 0 : mostStrikes * std::max(counted, finalSteps ? ko.FirstHits : 0);
    std::optional<StrikeLevels> strikes;
    if (!reaches.empty()) strikes.emplace(chain.Strike, reach, reaches, levels);

    // ways[k][S]: the weight of k uses that strike S times in all, (weight of s strikes) x
    // total^(most strikes - s) a use.
    std::vector<WideCount> totalTimes(static_cast<std::size_t>(mostStrikes * kExactHits) + 1);
    totalTimes[0] = 1;
    for (std::size_t i = 1; i < totalTimes.size(); ++i) totalTimes[i] = totalTimes[i - 1] * total;
    std::vector<std::vector<std::uint64_t>> strikesOf{{1}};  // coefficients of (sum w_s x^s)^k
    const auto strikeWays = [&](int k) -> const std::vector<std::uint64_t>& {
        while (strikesOf.size() <= static_cast<std::size_t>(k)) {
            const std::vector<std::uint64_t>& before = strikesOf.back();
            std::vector<std::uint64_t> next(before.size() + static_cast<std::size_t>(mostStrikes), 0);
            for (std::size_t j = 0; j < before.size(); ++j)
                for (int s = 1; s <= mostStrikes; ++s)
                    next[j + static_cast<std::size_t>(s)] += before[j] * chain.StrikesWeight[static_cast<std::size_t>(s)];
            strikesOf.push_back(std::move(next));
        }
        return strikesOf[static_cast<std::size_t>(k)];
    };
    // The outcomes of k uses that hit whose strikes reach reaches[i].
    const auto hitWays = [&](int k, std::size_t i) {
        WideCount ways;
        if (k == 0) return ways;
        const std::vector<std::uint64_t>& c = strikeWays(k);
        std::uint64_t allReach = 0;  // the weights of the numbers of strikes that always reach
        for (std::size_t s = 1; s < c.size(); ++s) {
            if (c[s] == 0) continue;
            const int level = static_cast<int>(s);
            if (strikes->AllReach(level)) {
                allReach += c[s];
                continue;
            }
            const WideCount& reaching = strikes->Reaching(level, i);
            if (reaching.IsZero()) continue;
            WideCount weight = totalTimes[static_cast<std::size_t>(mostStrikes * k) - s];
            weight.MultiplyBy(c[s]);
            ways += weight * reaching;
        }
        if (allReach != 0) {
            WideCount all = totalTimes[static_cast<std::size_t>(mostStrikes * k)];
            all.MultiplyBy(allReach);
            ways += all;
        }
        return ways;
    };
    WideCount use = totalTimes[static_cast<std::size_t>(mostStrikes)];
    use *= useWeight;
    WideCount missed = use;
    missed *= chain.Miss;
    const auto count = [&](int n, std::int64_t threshold) {
        const std::size_t i = index(threshold);
        if (chain.Miss == 0) {
            WideCount ways = hitWays(n, i);
            for (int h = 0; h < n; ++h) ways *= chain.Hit;
            return ways;
        }
        // k uses hit, n - k miss: C(n, k) (miss x use)^(n - k) hit^k.
        WideCount ways;
        WideCount missedTimes = 1;
        for (int k = n; k >= 1; --k) {
            WideCount term = hitWays(k, i);
            if (!term.IsZero()) {
                for (int h = 0; h < k; ++h) term *= chain.Hit;
                ways += term * missedTimes * Binomial(n, k);
            }
            missedTimes = missedTimes * missed;
        }
        return ways;
    };
    WideCount perUse = use;
    perUse *= chain.Hit + chain.Miss;
    WideCount outcomes = 1;
    for (int n = 1; n <= last; ++n) {
        outcomes = outcomes * perUse;
        if (n < ko.FirstHits) continue;
        const auto i = static_cast<std::size_t>(n);
        const WideCount knockedOut = n >= allFrom ? outcomes : count(n, thresholds.Reach[i]);
        ko.Steps.push_back({n, {knockedOut, outcomes},
                            finalSteps && n == ko.FirstHits &&
                                count(n, thresholds.ReachByUse[i]) != knockedOut});
    }
    return true;
}

}  // namespace vantorel
