// SPDX-License-Identifier: MIT
#include "engine/form/max_stat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/base_stats.h"
#include "engine/form/lenient_number.h"
#include "engine/formulas/rounding.h"
#include "engine/formulas/stat_formulas.h"
#include "vantorel/cell_text.h"
#include "vantorel/set.h"

namespace vantorel {
namespace {

constexpr std::int16_t kMaxStatDV = 15;
constexpr std::int32_t kMaxStatExp = 65025;

// The side's stats in its order (SideFields::Stats).
constexpr std::array<StatColumn, 4> kAttackerColumns = {
    StatColumn::HP, StatColumn::Attack, StatColumn::SpecialAttack, StatColumn::Special};
constexpr std::array<StatColumn, 4> kDefenderColumns = {
    StatColumn::HP, StatColumn::Defense, StatColumn::SpecialDefense, StatColumn::Special};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class LevelReading { NotNumber, OutOfRange, InRange };

struct ParsedLevel {
    LevelReading Reading;
    std::int16_t Level;
};

// A level is, as a whole text, spaces, an optional sign, digits, optionally a point and more
// digits, spaces. Nothing else counts: no tabs, no exponent, no separators, no bare point.
ParsedLevel ParseLevel(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {LevelReading::NotNumber, 0};
    text.remove_prefix(first);
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));

    std::string_view number = text;
    if (number.front() == '+') number.remove_prefix(1);  // ReadDecimal takes no plus sign
    std::size_t pos = text.front() == '-' ? 1 : 0;
    const std::size_t integerStart = pos;
    while (pos < number.size() && IsDigit(number[pos])) ++pos;
    const std::string_view integerDigits = number.substr(integerStart, pos - integerStart);
    if (integerDigits.empty()) return {LevelReading::NotNumber, 0};
    if (pos < number.size() && number[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        while (pos < number.size() && IsDigit(number[pos])) ++pos;
        if (pos == fractionStart) return {LevelReading::NotNumber, 0};
    }
    if (pos != number.size()) return {LevelReading::NotNumber, 0};

    // Beyond every double the level is infinite, which is out of range, and a fraction too
    // small for one rounds to level 0.
    const auto level = RoundedInt16(ReadDecimal(number));
    if (!level) return {LevelReading::OutOfRange, 0};
    return {LevelReading::InRange, *level};
}

}  // namespace

MaxStatOutcome MaxStat(Side side, std::string_view species, std::string_view levelText,
                       Rules rules) {
    const std::array<StatColumn, 4>& columns =
        side == Side::Attacker ? kAttackerColumns : kDefenderColumns;
    const SideFields& fields = FieldsOf(side);
    MaxStatOutcome outcome;
    const auto refuse = [&outcome](RefusalReason reason, Field field) {
        outcome.Refusal = Refusal{reason, field};
        return outcome;
    };
    if (species.empty()) {
        return refuse(side == Side::Attacker ? RefusalReason::NoAttackingPokemon
                                             : RefusalReason::NoDefendingPokemon,
                      fields.Species);
    }
    const std::string_view level = levelText.empty() ? std::string_view("100") : levelText;
    const ParsedLevel parsed = ParseLevel(level);
    switch (parsed.Reading) {
        case LevelReading::NotNumber:
            return refuse(RefusalReason::LevelNotNumber, fields.Level);
        case LevelReading::OutOfRange:
            return refuse(RefusalReason::LevelOutOfRange, fields.Level);
        case LevelReading::InRange:
            break;
    }
    outcome.Fill.LevelText.assign(level);
    // The species once for the four stats; a name off the roster has base stats of 0.
    const std::optional<SpeciesId> id = FindSpecies(species);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::int32_t base = id ? BaseStat(*id, columns[i]) : 0;
        std::int64_t stat = 0;
        if (rules == Rules::Cartridge) {
            stat = i == 0 ? CartridgeHP(base, kMaxDV, kMaxStatExperience, parsed.Level)
                          : CartridgeStat(base, kMaxDV, kMaxStatExperience, parsed.Level);
        } else {
            stat = FloorToInt64(
                StatFromBase(columns[i], base, parsed.Level, kMaxStatDV, kMaxStatExp));
        }
        // No temporary string: a fill writes eight stats.
        std::array<char, 24> digits{};
        char* end = WriteWholeNumber(digits.data(), stat);
        outcome.Fill.StatTexts[i].assign(digits.data(), end);
    }
    return outcome;
}

}  // namespace vantorel
