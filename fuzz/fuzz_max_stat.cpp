// SPDX-License-Identifier: MIT
// "Max Stat" on arbitrary species and level texts, for both sides and both rules. Checks that a
// message is the side's own and that a fill writes plain decimal integers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/species.h"
#include "engine/form/max_stat.h"
#include "engine/form/messages.h"
#include "fuzz_input.h"

namespace {

using namespace vantorel;
using fuzz::Require;

// The shortest decimal form: an optional minus sign, no leading zeros, no "-0".
bool IsShortestInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || (text.front() == '0' && (text.size() > 1 || negative))) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    const Side side = (choice & 1) != 0 ? Side::Defender : Side::Attacker;
    const Rules rules = (choice & 2) != 0 ? Rules::Cartridge : Rules::Classic;
    const std::string species = input.Choice(SpeciesRoster());
    const std::string level = input.Text();

    const MaxStatOutcome outcome = MaxStat(side, species, level, rules);
    const bool attacker = side == Side::Attacker;
    if (outcome.Refusal) {
        const std::string message = RefusalMessage(*outcome.Refusal);
        const std::string_view m = message;
        if (species.empty()) {
            Require(m ==
                    (attacker ? messages::kNoAttackingPokemon : messages::kNoDefendingPokemon));
        } else {
            Require(m == (attacker ? messages::kLevelNotNumber : messages::kEnemyLevelNotNumber) ||
                    m == (attacker ? messages::kLevelOutOfRange : messages::kEnemyLevelOutOfRange));
        }
        return 0;
    }
    Require(!species.empty());
    Require(outcome.Fill.LevelText == (level.empty() ? std::string("100") : level));
    for (const std::string& stat : outcome.Fill.StatTexts) Require(IsShortestInteger(stat));

    // The same texts give the same fill.
    const MaxStatOutcome again = MaxStat(side, species, level, rules);
    Require(!again.Refusal && again.Fill.LevelText == outcome.Fill.LevelText &&
            again.Fill.StatTexts == outcome.Fill.StatTexts);
    // Both rules refuse the same texts, and at levels 50 and 100 both formulas agree.
    const Rules other = rules == Rules::Classic ? Rules::Cartridge : Rules::Classic;
    const MaxStatOutcome otherRules = MaxStat(side, species, level, other);
    Require(!otherRules.Refusal);
    if (level == "50" || level == "100" || level.empty())
        Require(otherRules.Fill.StatTexts == outcome.Fill.StatTexts);
    return 0;
}
