// "Calculate Damage" on arbitrary control texts and flags. Checks that every answer is one of
// the program's own messages, that a message changes nothing, and that completed results are
// consistent with the inputs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "engine/battle_inputs.h"
#include "engine/calculation_run.h"
#include "engine/damage_results.h"
#include "fuzz_input.h"
#include "known_messages.h"

namespace {

using namespace vantorel;
using fuzz::Require;

DamageResults Sentinel() {
    DamageResults r;
    std::int32_t value = -1000;
    for (const DamageField& field : kDamageFields) r.*field.Member = value--;
    r.EnemyHP = -7;
    r.AttackPokemon = "previous attacker";
    r.DefendPokemon = "previous defender";
    r.Skill = "previous move";
    r.Skill2 = "previous second move";
    return r;
}

// Minimum, average and maximum come from one value times 217, 236 and 255 / 255, so they are
// ordered (the other way round for a negative value).
bool Ordered(const DamageResults& r, std::size_t first) {
    const std::int32_t lo = r.*kDamageFields[first].Member;
    const std::int32_t mid = r.*kDamageFields[first + 1].Member;
    const std::int32_t hi = r.*kDamageFields[first + 2].Member;
    return (lo <= mid && mid <= hi) || (lo >= mid && mid >= hi);
}

bool IsCellText(std::string_view text) {
    // "<integer>, <integer>%"
    const std::size_t comma = text.find(", ");
    if (comma == std::string_view::npos || text.empty() || text.back() != '%') return false;
    auto isInteger = [](std::string_view n) {
        if (!n.empty() && n.front() == '-') n.remove_prefix(1);
        if (n.empty()) return false;
        for (char c : n) {
            if (c < '0' || c > '9') return false;
        }
        return true;
    };
    return isInteger(text.substr(0, comma)) &&
           isInteger(text.substr(comma + 2, text.size() - comma - 3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const std::string attacker = input.Choice(SpeciesRoster());
    const std::string defender = input.Choice(SpeciesRoster());
    const std::string skill = input.Choice(MoveCatalogue());
    const std::string skill2 = input.Choice(MoveCatalogue());
    const std::string item = input.Choice(HeldItemList());
    const std::string weather = input.Choice(WeatherList());
    std::array<std::string, 19> boxes;
    for (std::string& box : boxes) box = input.Text();

    BattleInputs in;
    in.AttackPokemon = attacker;
    in.DefendPokemon = defender;
    in.Skill = skill;
    in.Skill2 = skill2;
    in.Item = item;
    in.Weather = weather;
    std::string_view BattleInputs::*const kBoxes[] = {
        &BattleInputs::Level,          &BattleInputs::HP,
        &BattleInputs::CurrentHP,      &BattleInputs::Attack,
        &BattleInputs::SpecialAttack,  &BattleInputs::SpecialRBY,
        &BattleInputs::EnemyHP,        &BattleInputs::Defense,
        &BattleInputs::SpecialDefense, &BattleInputs::EnemySpecialRBY,
        &BattleInputs::AttackStage,    &BattleInputs::SpecialAttackStage,
        &BattleInputs::DefenseStage,   &BattleInputs::SpecialDefenseStage,
        &BattleInputs::Repeat,         &BattleInputs::Magnitude,
        &BattleInputs::Turn,           &BattleInputs::Happiness,
        &BattleInputs::RageBuilds,
    };
    static_assert(std::size(kBoxes) == std::tuple_size_v<decltype(boxes)>);
    for (std::size_t i = 0; i < boxes.size(); ++i) in.*kBoxes[i] = boxes[i];
    in.Burned = (flags & 0x01) != 0;
    in.DittoMetalPowder = (flags & 0x02) != 0;
    in.Reflect = (flags & 0x04) != 0;
    in.LightScreen = (flags & 0x08) != 0;
    in.BadgeEffect = (flags & 0x10) != 0;
    in.DefCurl = (flags & 0x20) != 0;
    in.Mode = (flags & 0x40) != 0 ? GameMode::Stadium : GameMode::CartGame;

    const DamageResults before = Sentinel();
    DamageResults results = before;
    const std::optional<std::string> message = CalculateDamage(in, results);

    if (message) {
        Require(fuzz::IsCalculationMessage(*message));
        Require(results == before);
        return 0;
    }
    Require(results.AttackPokemon == attacker && results.DefendPokemon == defender);
    Require(results.Skill == skill && results.Skill2 == skill2);
    Require(results.EnemyHP != 0);
    const std::size_t fields = skill2.empty() ? 12 : 24;
    for (std::size_t first = 0; first < fields; first += 3) Require(Ordered(results, first));
    for (std::size_t i = 0; i < fields; ++i)
        Require(IsCellText(DamageCellText(results.*kDamageFields[i].Member, results.EnemyHP)));
    // Without a second move its numbers stay as they were.
    for (std::size_t i = fields; i < kDamageFields.size(); ++i)
        Require(results.*kDamageFields[i].Member == before.*kDamageFields[i].Member);

    // The run is a pure function of its inputs.
    DamageResults again = before;
    Require(!CalculateDamage(in, again).has_value() && again == results);
    return 0;
}
