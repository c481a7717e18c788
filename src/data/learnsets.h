// SPDX-License-Identifier: MIT
#pragma once
// The moves of the list each species can learn, per generation: what the table against every
// attacker gives each species of the roster.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/species.h"

namespace vantorel {

enum class LearnsetGeneration : std::uint8_t { Generation1, Generation2 };

// The names of a learnset, in the table's order, read off its "|"-separated text.
class LearnsetNames {
public:
    explicit constexpr LearnsetNames(std::string_view text) : text_(text) {}

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        constexpr Iterator() = default;
        constexpr explicit Iterator(std::string_view rest) : rest_(rest) { Cut(); }
        constexpr std::string_view operator*() const { return name_; }
        constexpr Iterator& operator++() {
            // Past the name and its "|" (the last name has none).
            rest_.remove_prefix(name_.size() == rest_.size() ? name_.size() : name_.size() + 1);
            Cut();
            return *this;
        }
        constexpr Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const Iterator& other) const {
            return rest_.size() == other.rest_.size();
        }

    private:
        constexpr void Cut() { name_ = rest_.substr(0, rest_.find('|')); }
        std::string_view rest_;
        std::string_view name_;
    };

    constexpr Iterator begin() const { return Iterator(text_); }
    constexpr Iterator end() const { return Iterator(text_.substr(text_.size())); }
    constexpr bool empty() const { return text_.empty(); }

private:
    std::string_view text_;
};

// Empty for Ditto, for a species generation 1 does not have in Generation1, and for an id
// outside the roster. Smeargle has every move of generation 2 but Struggle.
LearnsetNames Learnset(SpeciesId species, LearnsetGeneration generation);

// Whether `move` (a list name, exact) is in the species' learnset of that generation.
bool Learns(SpeciesId species, LearnsetGeneration generation, std::string_view move);

}  // namespace vantorel
