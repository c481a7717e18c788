// SPDX-License-Identifier: MIT
#include "engine/chances/hit_sums.h"

#include <algorithm>

namespace vantorel {

namespace {

// out[i] = the sum over the rolls of from[i - shift]: each total of the next level gathers
// the ways of the totals one roll below it. Sixteen totals at a time stay in registers; `from`
// has zeros for `shifts.back()` places below its first total and above its last.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void Gather(const std::uint64_t* from, const std::int32_t* shifts, std::size_t width,
            std::uint64_t* out) {
    constexpr std::size_t kBlock = 16;
    std::size_t i = 0;
    for (; i + kBlock <= width; i += kBlock) {
        std::uint64_t sums[kBlock] = {};
        for (std::size_t r = 0; r < kRollCount; ++r) {
            const std::uint64_t* at = from + i - shifts[r];
            for (std::size_t k = 0; k < kBlock; ++k) sums[k] += at[k];
        }
        for (std::size_t k = 0; k < kBlock; ++k) out[i + k] = sums[k];
    }
    for (; i < width; ++i) {
        std::uint64_t sum = 0;
        // Signed: a shift beyond i reaches into the zeros before `from`, not past the end.
        for (std::size_t r = 0; r < kRollCount; ++r)
            sum += from[static_cast<std::ptrdiff_t>(i) - shifts[r]];
        out[i] = sum;
    }
}

}  // namespace

namespace {

std::array<std::int32_t, kRollCount> SortedClamped(const Rolls& rolls, std::int32_t hp) {
    std::array<std::int32_t, kRollCount> sorted{};
    for (std::size_t i = 0; i < kRollCount; ++i) sorted[i] = std::clamp(rolls[i], 0, hp);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The limbs every level of up to `full` hits takes: its ways between zeros and its suffixes.
std::size_t StorageFor(std::int32_t least, std::int32_t most, std::int32_t hp, int full) {
    const std::size_t pad = static_cast<std::size_t>(most - least);
    std::size_t size = pad + 1 + pad + 1;
    for (int j = 1; j <= full; ++j) {
        const std::int64_t low = std::int64_t{least} * j;
        const std::int64_t high = std::min<std::int64_t>(std::int64_t{most} * j, hp - 1);
        if (low > high) break;
        size += pad + static_cast<std::size_t>(high - low + 1) * 2 + pad;
    }
    return size;
}

}  // namespace

HitSums::HitSums(const Rolls& rolls, std::int32_t hp, int full)
    : HitSums(Sorted{SortedClamped(rolls, hp)}, hp, full) {}

HitSums::HitSums(const Sorted& sorted, std::int32_t hp, int full)
    : hp_(hp),
      least_(sorted.Rolls.front()),
      most_(sorted.Rolls.back()),
      storage_(StorageFor(least_, most_, hp, full)),
      free_(storage_.Data()) {
    for (std::size_t i = 0; i < kRollCount; ++i) shifts_[i] = sorted.Rolls[i] - least_;
    levels_.reserve(static_cast<std::size_t>(full) + 2);
    LevelCounts none;  // no hit: a total of 0, below any positive HP
    none.Low = none.High = 0;
    const std::size_t pad = static_cast<std::size_t>(most_ - least_);
    std::fill(free_, free_ + pad + 1 + pad, 0);
    none.Ways = free_ + pad;
    none.Suffix = free_ + pad + 1 + pad;
    free_ += pad + 1 + pad + 1;
    none.Ways[0] = none.Suffix[0] = 1;
    levels_.push_back(none);
    for (int j = 1; j <= full + 1; ++j) AddLevel(j <= full);
}

void HitSums::AddLevel(bool totals) {
    const LevelCounts& last = levels_.back();
    LevelCounts next;
    next.Outcomes = last.Outcomes * kRollCount;
    next.KnockedOut = last.KnockedOut * kRollCount;
    const std::size_t from = last.Width();
    if (from != 0) {
        // Totals from hp - roll on reach the HP.
        for (const std::int32_t shift : shifts_) {
            const std::int64_t kept =
                std::clamp<std::int64_t>(std::int64_t{hp_} - least_ - shift - last.Low, 0,
                                         static_cast<std::int64_t>(from));
            if (static_cast<std::size_t>(kept) < from)
                next.KnockedOut += last.Suffix[static_cast<std::size_t>(kept)];
        }
    }
    // In 64 bits: the sums pass 2^31 for an HP near it.
    const std::int64_t low = std::int64_t{last.Low} + least_;
    const std::int64_t high = std::min<std::int64_t>(std::int64_t{last.High} + most_, hp_ - 1);
    if (totals && from != 0 && low <= high) {
        next.Low = static_cast<std::int32_t>(low);
        next.High = static_cast<std::int32_t>(high);
        const std::size_t width = next.Width();
        // The next level reads up to `pad` places before the first total and after the last.
        const std::size_t pad = static_cast<std::size_t>(most_ - least_);
        std::fill(free_, free_ + pad, 0);
        next.Ways = free_ + pad;
        std::fill(next.Ways + width, next.Ways + width + pad, 0);
        next.Suffix = next.Ways + width + pad;
        free_ = next.Suffix + width;
        // `last` has zeros above its totals up to `pad` places beyond them: width <= from + pad.
        Gather(last.Ways, shifts_.data(), width, next.Ways);
        std::uint64_t sum = 0;
        for (std::size_t i = width; i-- > 0;) next.Suffix[i] = sum += next.Ways[i];
    }
    levels_.push_back(next);
}

std::uint64_t HitSums::KnockedOutAt(int j, std::int32_t reach) const {
    const LevelCounts& level = Level(j);
    if (j == Full() + 1 && j > 0 && reach < hp_) {
        // The level one further has no totals: one more hit on each of the last level's.
        const LevelCounts& last = Level(j - 1);
        std::uint64_t ways = last.KnockedOut * kRollCount;
        const std::size_t from = last.Width();
        if (from == 0) return ways;
        for (const std::int32_t shift : shifts_) {
            const std::int64_t kept =
                std::clamp<std::int64_t>(std::int64_t{reach} - least_ - shift - last.Low, 0,
                                         static_cast<std::int64_t>(from));
            if (static_cast<std::size_t>(kept) < from) ways += last.Suffix[static_cast<std::size_t>(kept)];
        }
        return ways;
    }
    if (reach > level.High || level.Width() == 0) return level.KnockedOut;
    return level.KnockedOut + level.Suffix[static_cast<std::size_t>(std::max(reach - level.Low, 0))];
}

std::uint64_t HitSums::PairsReaching(const HitSums& critical, int j, int m) const {
    if (m == 0) return critical.KnockedOut(j);
    if (j == 0) return KnockedOut(m);
    return PairsReaching(critical, j, m, hp_);
}

std::uint64_t HitSums::PairsReaching(const HitSums& critical, int j, int m,
                                     std::int32_t reach) const {
    if (m == 0) return critical.KnockedOutAt(j, reach);
    if (j == 0) return KnockedOutAt(m, reach);
    const LevelCounts& c = critical.Level(j);
    const LevelCounts& n = Level(m);
    // Knocked out by the critical hits alone, whatever follows.
    std::uint64_t ways = c.KnockedOut * n.Outcomes;
    const std::size_t width = c.Width();
    if (width == 0) return ways;
    if (n.Width() == 0) return ways + c.Suffix[0] * n.KnockedOut;  // m hits always reach it
    // A critical total t needs reach - t more: only the knocked-out outcomes of m hits when that
    // is above n.High, all of them when it is at most n.Low, else those from hp - t on.
    const std::int64_t low = c.Low;
    const auto index = [&](std::int64_t t) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(t - low, 0,
                                                                 static_cast<std::int64_t>(width)));
    };
    const std::size_t some = index(std::int64_t{reach} - n.High);  // from here on: some reach it
    const std::size_t all = index(std::int64_t{reach} - n.Low);    // from here on: all do
    const auto tail = [&](std::size_t i) { return i < width ? c.Suffix[i] : std::uint64_t{0}; };
    ways += (tail(0) - tail(some)) * n.KnockedOut;
    ways += tail(all) * n.Outcomes;
    const std::uint64_t* cw = c.Ways;
    const std::uint64_t* ns = n.Suffix;
    const std::int64_t offset = std::int64_t{reach} - low - n.Low;  // ns index of cw[i]: offset - i
    std::uint64_t middle = 0;
    std::uint64_t middleWays = 0;
    for (std::size_t i = some; i < all; ++i) {
        middle += cw[i] * ns[offset - static_cast<std::int64_t>(i)];
        middleWays += cw[i];
    }
    return ways + middle + middleWays * n.KnockedOut;
}

}  // namespace vantorel
