// SPDX-License-Identifier: MIT
#include "data/closest_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace vantorel {
namespace {

constexpr std::size_t kCompareLimit = 32;

unsigned char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Bit-parallel Levenshtein distance (Myers, in Hyyro's form for whole texts): the text, at most
// 32 bytes, is one column of bits, so each character of a name costs a dozen word operations.
// An unknown name is compared with every list entry, and a line with one should not cost many
// times a calculation; so four names are compared side by side, whose independent chains of
// operations the processor overlaps.
class TextPattern {
public:
    explicit TextPattern(std::string_view text) : length_(std::min(text.size(), kCompareLimit)) {
        for (std::size_t i = 0; i < length_; ++i) {
            positions_[FoldCase(text[i])] |= std::uint64_t{1} << i;
        }
    }

    // distances[i] = distance to names[i].
    void DistancesTo(std::span<const std::string_view> names,
                     std::span<std::size_t> distances) const {
        if (length_ == 0) {  // every character of a name is an insertion
            for (std::size_t i = 0; i < names.size(); ++i) distances[i] = names[i].size();
            return;
        }
        std::size_t i = 0;
        for (; i + 4 <= names.size(); i += 4) {
            // Four locals rather than an array, so that the columns stay in registers.
            Column a(length_), b(length_), c(length_), d(length_);
            const std::size_t longest = std::max(
                {names[i].size(), names[i + 1].size(), names[i + 2].size(), names[i + 3].size()});
            for (std::size_t k = 0; k < longest; ++k) {
                Advance(a, names[i], k);
                Advance(b, names[i + 1], k);
                Advance(c, names[i + 2], k);
                Advance(d, names[i + 3], k);
            }
            distances[i] = a.Score;
            distances[i + 1] = b.Score;
            distances[i + 2] = c.Score;
            distances[i + 3] = d.Score;
        }
        for (; i < names.size(); ++i) {
            Column a(length_);
            for (std::size_t k = 0; k < names[i].size(); ++k) Advance(a, names[i], k);
            distances[i] = a.Score;
        }
    }

private:
    // The column of vertical differences after some characters of a name, and the distance.
    struct Column {
        explicit Column(std::size_t length) : Score(length) {}
        std::uint64_t Plus = ~std::uint64_t{0};
        std::uint64_t Minus = 0;
        std::size_t Score;
    };

    // Takes in character k of the name; nothing once the name has ended.
    void Advance(Column& column, std::string_view name, std::size_t k) const {
        if (k >= name.size()) return;
        const std::uint64_t equal = positions_[FoldCase(name[k])];
        const std::uint64_t last = std::uint64_t{1} << (length_ - 1);
        const std::uint64_t xVertical = equal | column.Minus;
        const std::uint64_t xHorizontal =
            (((equal & column.Plus) + column.Plus) ^ column.Plus) | equal;
        std::uint64_t plusHorizontal = column.Minus | ~(xHorizontal | column.Plus);
        std::uint64_t minusHorizontal = column.Plus & xHorizontal;
        column.Score += (plusHorizontal & last) ? 1 : 0;
        column.Score -= (minusHorizontal & last) ? 1 : 0;
        plusHorizontal = (plusHorizontal << 1) | 1;  // the top row counts up: whole texts
        minusHorizontal <<= 1;
        column.Plus = minusHorizontal | ~(xVertical | plusHorizontal);
        column.Minus = plusHorizontal & xVertical;
    }

    std::size_t length_;
    std::array<std::uint64_t, 256> positions_{};
};

}  // namespace

std::size_t EditDistance(std::string_view text, std::string_view name) {
    std::size_t distance = 0;
    TextPattern(text).DistancesTo({&name, 1}, {&distance, 1});
    return distance;
}

std::vector<std::string_view> ClosestNames(std::string_view text,
                                           std::span<const std::string_view> names,
                                           std::size_t count) {
    std::vector<std::size_t> distances(names.size());
    TextPattern(text).DistancesTo(names, distances);
    std::vector<std::pair<std::size_t, std::size_t>> best;  // distance, position; nearest first
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A later name must be strictly nearer to displace one of equal distance.
        if (best.size() == count && (count == 0 || distances[i] >= best.back().first)) continue;
        best.insert(std::upper_bound(best.begin(), best.end(), std::pair{distances[i], i}),
                    {distances[i], i});
        if (best.size() > count) best.pop_back();
    }
    std::vector<std::string_view> closest;
    for (const auto& [distance, position] : best) closest.push_back(names[position]);
    return closest;
}

}  // namespace vantorel
