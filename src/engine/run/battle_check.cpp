// SPDX-License-Identifier: MIT
#include "engine/run/battle_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "data/held_items.h"
#include "data/items.h"
#include "data/moves.h"
#include "data/weather.h"
#include "engine/form/lenient_number.h"
#include "engine/formulas/rounding.h"
#include "engine/formulas/stage_multiplier.h"

namespace vantorel {

namespace {

// A box read as a whole number into one side of the battle or its conditions; its range and
// name are the table's. Member pointers, so that the unrolled reads store directly.
struct SideNumberBox {
    Field Input;
    BattleSide Battle::*Side;
    std::int16_t BattleSide::*Value;
    std::int16_t& Target(Battle& battle) const { return (battle.*Side).*Value; }
};

struct ConditionNumberBox {
    Field Input;
    std::int16_t BattleConditions::*Value;
    std::int16_t& Target(Battle& battle) const { return battle.Conditions.*Value; }
};

struct StageBox {
    Field Input;
    BattleSide Battle::*Side;
    int BattleSide::*Value;
    int& Target(Battle& battle) const { return (battle.*Side).*Value; }
};

constexpr auto kAttacker = &Battle::Attacker;
constexpr auto kDefender = &Battle::Defender;

// clang-format off
// The stat boxes in the record's order, EnemyHP (read before them all) between the two halves.
constexpr std::array<SideNumberBox, 6> kStatBoxesBeforeEnemyHP = {{
    {Field::Level,         kAttacker, &BattleSide::Level},
    {Field::HP,            kAttacker, &BattleSide::HP},
    {Field::CurrentHP,     kAttacker, &BattleSide::CurrentHP},
    {Field::Attack,        kAttacker, &BattleSide::Physical},
    {Field::SpecialAttack, kAttacker, &BattleSide::Special},
    {Field::SpecialRBY,    kAttacker, &BattleSide::SpecialRBY},
}};

constexpr std::array<SideNumberBox, 3> kStatBoxesAfterEnemyHP = {{
    {Field::Defense,         kDefender, &BattleSide::Physical},
    {Field::SpecialDefense,  kDefender, &BattleSide::Special},
    {Field::EnemySpecialRBY, kDefender, &BattleSide::SpecialRBY},
}};

constexpr std::array<StageBox, 4> kStageBoxes = {{
    {Field::AttackStage,         kAttacker, &BattleSide::PhysicalStage},
    {Field::SpecialAttackStage,  kAttacker, &BattleSide::SpecialStage},
    {Field::DefenseStage,        kDefender, &BattleSide::PhysicalStage},
    {Field::SpecialDefenseStage, kDefender, &BattleSide::SpecialStage},
}};

// The counters and Happiness follow the stages, in the record's order.
constexpr std::array<ConditionNumberBox, 4> kCounterBoxes = {{
    {Field::Repeat,    &BattleConditions::Repeat},
    {Field::Magnitude, &BattleConditions::Magnitude},
    {Field::Turn,      &BattleConditions::Turn},
    {Field::Happiness, &BattleConditions::Happiness},
}};
// clang-format on

constexpr int kMin16 = -32768;
constexpr int kMax16 = 32767;

static_assert(Info(Field::RageBuilds).Low == kMin16 - 1 &&
                  Info(Field::RageBuilds).High == kMax16 - 1,
              "1 + RageBuilds rounds into 16 bits");

static_assert(Info(Field::AttackStage).Low == kMinStage &&
                  Info(Field::AttackStage).High == kMaxStage,
              "the stage spinners cover the stage table");

Refusal RangeRefusal(Field field) {
    return {RefusalReason::OutOfRange, field, Info(field).Low, Info(field).High};
}

bool RoundsInto(double value, int low, int high, std::int16_t& out) {
    const double r = RoundHalfEven(value);
    if (!(r >= low && r <= high)) return false;  // NaN and infinities fail too
    out = static_cast<std::int16_t>(r);
    return true;
}

// What nearly every box holds: one to five digits, nothing else. Inlined into each read, so
// that the box's range is a constant there; every other text takes the general reading.
[[gnu::always_inline]] inline bool ReadDigits(std::string_view text, std::int32_t& value) {
    const std::size_t n = text.size();
    if (n - 1 >= 5) return false;  // empty (wrapping) or too long
    std::uint32_t whole = 0;
    for (std::size_t at = 0; at < n; ++at) {
        const std::uint32_t digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
        if (digit > 9) return false;
        whole = whole * 10 + digit;
    }
    value = static_cast<std::int32_t>(whole);
    return true;
}

// A box's text read leniently and rounded into [low, high]. Plain whole numbers skip the
// floating-point reading: they give the same value.
[[gnu::noinline]] bool ReadsIntoGenerally(std::string_view text, int low, int high,
                                          std::int16_t& out) {
    // An empty box, as the boxes a move doesn't use often are, reads 0.
    if (text.empty()) {
        if (low > 0 || high < 0) return false;
        out = 0;
        return true;
    }
    if (const std::optional<std::int64_t> whole = ReadPlainWholeNumber(text)) {
        if (*whole < low || *whole > high) return false;
        out = static_cast<std::int16_t>(*whole);
        return true;
    }
    return RoundsInto(ReadLenient(text), low, high, out);
}

inline bool ReadsInto(std::string_view text, int low, int high,
                                             std::int16_t& out) {
    std::int32_t whole = 0;
    if (!ReadDigits(text, whole)) return ReadsIntoGenerally(text, low, high, out);
    if (whole < low || whole > high) return false;
    out = static_cast<std::int16_t>(whole);
    return true;
}

// Unrolled over the table, so that each box's members and range are constants. Answers the
// first box out of its range, if any.
template <const auto& Boxes, std::size_t... I>
std::optional<Field> ReadWholeNumbers(const BattleInputs& inputs, Battle& battle,
                                      std::index_sequence<I...>) {
    std::optional<Field> refused;
    const auto read = [&](const auto& box, int low, int high) {
        if (ReadsInto(inputs[box.Input], low, high, box.Target(battle))) [[likely]]
            return true;
        refused = box.Input;
        return false;
    };
    (read(Boxes[I], Info(Boxes[I].Input).Low, Info(Boxes[I].Input).High) && ...);
    return refused;
}

template <const auto& Boxes>
std::optional<Field> ReadWholeNumbers(const BattleInputs& inputs, Battle& battle) {
    return ReadWholeNumbers<Boxes>(inputs, battle, std::make_index_sequence<Boxes.size()>{});
}

// A species or move by the position the form found when it was chosen, else by its name.
template <typename Id>
Id ListEntry(const BattleInputs& inputs, Field field, std::optional<Id> (*find)(std::string_view),
             Id unlisted) {
    if (inputs.Listed.test(IndexOf(field))) return Id{inputs.ListedIndex[IndexOf(field)]};
    return find(inputs[field]).value_or(unlisted);
}

bool Uses(const Battle& battle, PowerRule rule) {
    return Move(battle.Move).Rule == rule ||
           (battle.SecondMove && Move(*battle.SecondMove).Rule == rule);
}

// The checks that follow the numbers' ranges.
std::optional<Refusal> CheckMoves(const Battle& battle) {
    using enum RefusalReason;
    if (Uses(battle, PowerRule::FlailReversal) && battle.Attacker.HP == 0)
        return Refusal{FlailWithoutHP, Field::HP};
    const std::int16_t happiness = battle.Conditions.Happiness;
    if (battle.Rules == Rules::Cartridge) {
        // The cartridge keeps happiness in a byte; Frustration at 0 is its 102.
        if ((Uses(battle, PowerRule::Return) || Uses(battle, PowerRule::Frustration)) &&
            (happiness < 0 || happiness > 255))
            return Refusal{OutOfRange, Field::Happiness, 0, 255};
    } else if (Uses(battle, PowerRule::Frustration) && happiness == 0) {
        return Refusal{FrustrationWithoutHappiness, Field::Happiness};
    }
    return std::nullopt;
}

bool InRange(Field field, long long value) {
    return value >= Info(field).Low && value <= Info(field).High;
}

// One weather at a time, and no HP now above the defender's HP.
std::optional<Refusal> CheckTurnRanges(const Battle& battle) {
    const BetweenUses& turns = battle.Conditions.Turns;
    if (turns.Sandstorm && battle.Conditions.Weather != Weather::None)
        return Refusal{RefusalReason::SandstormWithWeather, Field::Sandstorm};
    if (turns.HPNow != 0 && (turns.HPNow < 1 || turns.HPNow > battle.Defender.HP))
        return Refusal{RefusalReason::OutOfRange, Field::DefenderHPNow, 1,
                       std::max<std::int32_t>(battle.Defender.HP, 1)};
    return std::nullopt;
}

// The steps between uses. The HP before the first use is a whole number up to the defender's
// HP box; empty is that HP.
std::optional<Refusal> CheckTurns(const BattleInputs& inputs, Battle& battle) {
    BetweenUses& turns = battle.Conditions.Turns;
    turns.Status = FindDefenderStatus(inputs[Field::DefenderStatus]).value_or(DefenderStatus::None);
    turns.LeechSeed = inputs.Ticked(Field::LeechSeed);
    turns.Sandstorm = inputs.Ticked(Field::Sandstorm);
    turns.Spikes = inputs.Ticked(Field::Spikes);
    turns.DefenderFirst = inputs.Ticked(Field::DefenderFirst);
    turns.HPNow = 0;
    if (const std::string_view now = inputs[Field::DefenderHPNow]; !now.empty()) {
        const std::optional<std::int64_t> hp = ReadPlainWholeNumber(now);
        if (!hp || *hp < 1 || *hp > battle.Defender.HP)
            return Refusal{RefusalReason::OutOfRange, Field::DefenderHPNow, 1,
                           std::max<std::int32_t>(battle.Defender.HP, 1)};
        turns.HPNow = static_cast<std::int16_t>(*hp);
    }
    return CheckTurnRanges(battle);
}

}  // namespace

std::string RangeMessage(long long low, long long high, std::string_view what) {
    char numbers[48];
    char* end = std::to_chars(numbers, numbers + sizeof numbers, low).ptr;
    const std::string_view lowText(numbers, static_cast<std::size_t>(end - numbers));
    char* highEnd = std::to_chars(end, numbers + sizeof numbers, high).ptr;
    const std::string_view highText(end, static_cast<std::size_t>(highEnd - end));

    std::string message = "Please enter a number from ";
    message.append(lowText).append(" to ").append(highText).append(" for ").append(what);
    message += '.';
    return message;
}

std::int16_t DefenderLevel(std::string_view text) {
    const std::optional<std::int64_t> level = ReadPlainWholeNumber(text);
    return level && *level >= 1 && *level <= 100 ? static_cast<std::int16_t>(*level) : 0;
}

std::optional<Refusal> CheckBattle(const BattleInputs& inputs, Battle& battle) {
    using enum RefusalReason;
    // All eight required boxes are looked at before the one shared message is chosen.
    const bool anyMissing =
        inputs[Field::Attack].empty() || inputs[Field::SpecialAttack].empty() ||
        inputs[Field::SpecialRBY].empty() || inputs[Field::Level].empty() ||
        inputs[Field::Defense].empty() || inputs[Field::SpecialDefense].empty() ||
        inputs[Field::EnemyHP].empty() || inputs[Field::EnemySpecialRBY].empty();
    if (anyMissing) return Refusal{RequiredMissing, std::nullopt};

    // The percentages divide by the defender's HP, so it must not round to 0 either. The box
    // is read once: a plain whole number reads as the same double either way, and rounding
    // that double into the range gives what reading the box again would.
    std::int32_t digitsEnemyHP = 0;
    const bool plainEnemyHP = ReadDigits(inputs[Field::EnemyHP], digitsEnemyHP);
    double enemyHP = digitsEnemyHP;
    if (!plainEnemyHP) [[unlikely]] {
        const std::optional<std::int64_t> whole = ReadPlainWholeNumber(inputs[Field::EnemyHP]);
        enemyHP = whole ? static_cast<double>(*whole) : ReadLenient(inputs[Field::EnemyHP]);
    }
    if (plainEnemyHP ? digitsEnemyHP == 0 : enemyHP == 0 || RoundHalfEven(enemyHP) == 0)
        return Refusal{EnemyHPInvalid, Field::EnemyHP};

    if (inputs[Field::AttackPokemon].empty())
        return Refusal{NoAttackingPokemon, Field::AttackPokemon};
    if (inputs[Field::DefendPokemon].empty())
        return Refusal{NoDefendingPokemon, Field::DefendPokemon};
    if (inputs[Field::Skill].empty()) return Refusal{NoSkill, Field::Skill};

    if (const auto refused = ReadWholeNumbers<kStatBoxesBeforeEnemyHP>(inputs, battle))
        return RangeRefusal(*refused);
    if (plainEnemyHP && digitsEnemyHP <= Info(Field::EnemyHP).High) [[likely]]
        battle.Defender.HP = static_cast<std::int16_t>(digitsEnemyHP);
    else if (!RoundsInto(enemyHP, Info(Field::EnemyHP).Low, Info(Field::EnemyHP).High,
                         battle.Defender.HP))
        return RangeRefusal(Field::EnemyHP);
    if (const auto refused = ReadWholeNumbers<kStatBoxesAfterEnemyHP>(inputs, battle))
        return RangeRefusal(*refused);
    for (const StageBox& box : kStageBoxes) {
        const std::optional<int> stage = ParseStage(inputs[box.Input]);
        if (!stage) return RangeRefusal(box.Input);
        box.Target(battle) = *stage;
    }
    if (const auto refused = ReadWholeNumbers<kCounterBoxes>(inputs, battle))
        return RangeRefusal(*refused);

    // RageEff = 1 + RageBuilds, rounded, is a 16-bit number.
    // Empty and plain digits, the usual texts, read without floating point.
    const std::string_view rageText = inputs[Field::RageBuilds];
    std::int32_t digitsRage = 0;
    double rageBuilds = 0;
    if (rageText.empty() || ReadDigits(rageText, digitsRage)) [[likely]] {
        if (digitsRage > kMax16 - 1) return RangeRefusal(Field::RageBuilds);
        rageBuilds = digitsRage;
    } else {
        rageBuilds = ReadLenient(rageText);
        std::int16_t rageEff = 0;
        if (!RoundsInto(1 + rageBuilds, kMin16, kMax16, rageEff))
            return RangeRefusal(Field::RageBuilds);
    }

    battle.Attacker.Species =
        ListEntry(inputs, Field::AttackPokemon, FindSpecies, kUnlistedSpecies);
    battle.Defender.Species =
        ListEntry(inputs, Field::DefendPokemon, FindSpecies, kUnlistedSpecies);
    battle.Move = ListEntry(inputs, Field::Skill, FindMove, kUnlistedMove);
    battle.SecondMove.reset();
    if (!inputs[Field::Skill2].empty())
        battle.SecondMove = ListEntry(inputs, Field::Skill2, FindMove, kUnlistedMove);
    battle.Rules = inputs.Rules;  // the happiness moves' check depends on them
    if (auto refusal = CheckMoves(battle)) return refusal;

    battle.Defender.Level = DefenderLevel(inputs[Field::EnemyLevel]);
    battle.Defender.CurrentHP = 0;
    // The attacker's list ends where the set items' own begin.
    const std::optional<HeldItem> held = FindHeldItem(inputs[Field::Item]);
    battle.Attacker.Item = ItemId{static_cast<std::uint8_t>(held.value_or(HeldItem::None))};
    // Most defenders hold nothing: "None" without the look-up.
    const std::string_view defenderItem = inputs[Field::DefenderItem];
    constexpr std::string_view kNone = "None";
    // Four bytes compared in place: as `==` the compiler may call out to memcmp.
    const bool none = defenderItem.size() == kNone.size() &&
                      std::equal(kNone.begin(), kNone.end(), defenderItem.begin());
    battle.Defender.Item = none ? kNoItem : FindItem(defenderItem).value_or(kNoItem);
    BattleConditions& c = battle.Conditions;
    c.RageBuilds = rageBuilds;
    c.Burned = inputs.Ticked(Field::Burned);
    c.DittoMetalPowder = inputs.Ticked(Field::DittoMetalPowder);
    c.Reflect = inputs.Ticked(Field::Reflect);
    c.LightScreen = inputs.Ticked(Field::LightScreen);
    c.BadgeEffect = inputs.Ticked(Field::BadgeEffect);
    c.DefenseCurl = inputs.Ticked(Field::DefCurl);
    c.Weather = FindWeather(inputs[Field::Weather]).value_or(Weather::None);
    if (std::optional<Refusal> refusal = CheckTurns(inputs, battle)) return refusal;
    battle.Mode = inputs.Mode;
    return std::nullopt;
}

std::optional<Refusal> CheckRanges(const Battle& battle) {
    using enum RefusalReason;
    if (battle.Defender.HP == 0) return Refusal{EnemyHPInvalid, Field::EnemyHP};
    if (FindSpecies(SpeciesName(battle.Attacker.Species)) != battle.Attacker.Species)
        return Refusal{NoAttackingPokemon, Field::AttackPokemon};
    if (FindSpecies(SpeciesName(battle.Defender.Species)) != battle.Defender.Species)
        return Refusal{NoDefendingPokemon, Field::DefendPokemon};
    if (MoveName(battle.Move).empty()) return Refusal{NoSkill, Field::Skill};
    const BattleSide& a = battle.Attacker;
    const BattleSide& d = battle.Defender;
    const BattleConditions& c = battle.Conditions;
    // clang-format off
    const std::array<std::pair<Field, long long>, 17> numbers = {{
        {Field::Level, a.Level}, {Field::HP, a.HP}, {Field::CurrentHP, a.CurrentHP},
        {Field::Attack, a.Physical}, {Field::SpecialAttack, a.Special},
        {Field::SpecialRBY, a.SpecialRBY}, {Field::EnemyHP, d.HP}, {Field::Defense, d.Physical},
        {Field::SpecialDefense, d.Special}, {Field::EnemySpecialRBY, d.SpecialRBY},
        {Field::AttackStage, a.PhysicalStage}, {Field::SpecialAttackStage, a.SpecialStage},
        {Field::DefenseStage, d.PhysicalStage}, {Field::SpecialDefenseStage, d.SpecialStage},
        {Field::Repeat, c.Repeat}, {Field::Magnitude, c.Magnitude}, {Field::Turn, c.Turn},
    }};
    // clang-format on
    for (const auto& [field, value] : numbers)
        if (!InRange(field, value)) return RangeRefusal(field);
    const double rageEff = RoundHalfEven(1 + c.RageBuilds);
    if (!(rageEff >= kMin16 && rageEff <= kMax16)) return RangeRefusal(Field::RageBuilds);
    if (battle.SecondMove && MoveName(*battle.SecondMove).empty())
        return Refusal{NoSkill, Field::Skill2};
    // The lists by their positions.
    if (a.Item.Index >= kHeldItemCount)
        return Refusal{OutOfRange, Field::Item, 0, static_cast<std::int32_t>(kHeldItemCount - 1)};
    if (ItemName(d.Item).empty())
        return Refusal{OutOfRange, std::nullopt, 0, static_cast<std::int32_t>(kItemCount - 1)};
    if (WeatherName(c.Weather).empty())
        return Refusal{OutOfRange, Field::Weather, 0, static_cast<std::int32_t>(kWeatherCount - 1)};
    if (std::optional<Refusal> refusal = CheckTurnRanges(battle)) return refusal;
    return CheckMoves(battle);
}

}  // namespace vantorel
