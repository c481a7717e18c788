#include "engine/battle_setup.h"

#include <array>
#include <charconv>

#include "engine/lenient_number.h"
#include "engine/messages.h"
#include "engine/rounding.h"
#include "engine/stage_multiplier.h"

namespace vantorel {

namespace {

// A box read as a whole number, with the range it must round into and how a message names it.
struct WholeNumberBox {
    std::string_view BattleInputs::*Text;
    std::int16_t BattleSetup::*Field;
    int Low;
    int High;
    std::string_view What;
};

constexpr int kMin16 = -32768;
constexpr int kMax16 = 32767;

constexpr std::array<WholeNumberBox, 10> kStatBoxes = {{
    {&BattleInputs::Level, &BattleSetup::Level, -16384, 16383, "the attacker's Level"},
    {&BattleInputs::HP, &BattleSetup::HP, kMin16, kMax16, "the attacker's HP"},
    {&BattleInputs::CurrentHP, &BattleSetup::CurrentHP, kMin16, kMax16,
     "the attacker's Current HP"},
    {&BattleInputs::Attack, &BattleSetup::Attack, kMin16, kMax16, "the attacker's Attack"},
    {&BattleInputs::SpecialAttack, &BattleSetup::SpecialAttack, kMin16, kMax16,
     "the attacker's Special Attack"},
    {&BattleInputs::SpecialRBY, &BattleSetup::SpecialRBY, kMin16, kMax16,
     "the attacker's Special - RBY"},
    {&BattleInputs::EnemyHP, &BattleSetup::EnemyHP, kMin16, kMax16, "the defender's HP"},
    {&BattleInputs::Defense, &BattleSetup::Defense, kMin16, kMax16, "the defender's Defense"},
    {&BattleInputs::SpecialDefense, &BattleSetup::SpecialDefense, kMin16, kMax16,
     "the defender's Special Defense"},
    {&BattleInputs::EnemySpecialRBY, &BattleSetup::EnemySpecialRBY, kMin16, kMax16,
     "the defender's Special - RBY"},
}};

struct StageBox {
    std::string_view BattleInputs::*Text;
    int BattleSetup::*Field;
    std::string_view What;
};

constexpr std::array<StageBox, 4> kStageBoxes = {{
    {&BattleInputs::AttackStage, &BattleSetup::AttackStage, "the attacker's Attack Modifier"},
    {&BattleInputs::SpecialAttackStage, &BattleSetup::SpecialAttackStage,
     "the attacker's Special Attack Modifier"},
    {&BattleInputs::DefenseStage, &BattleSetup::DefenseStage, "the defender's Defense Modifier"},
    {&BattleInputs::SpecialDefenseStage, &BattleSetup::SpecialDefenseStage,
     "the defender's Special Defense Modifier"},
}};

// The counters and Happiness follow the stages, in the record's order.
constexpr std::array<WholeNumberBox, 4> kCounterBoxes = {{
    {&BattleInputs::Repeat, &BattleSetup::Repeat, 1, 5, "the Rollout/Fury Cutter Turns"},
    {&BattleInputs::Magnitude, &BattleSetup::Magnitude, 4, 10, "the Magnitude Strength"},
    {&BattleInputs::Turn, &BattleSetup::Turn, 1, 3, "the Triple Kick Hit Turn"},
    {&BattleInputs::Happiness, &BattleSetup::Happiness, kMin16, kMax16, "Happiness"},
}};

bool RoundsInto(double value, int low, int high, std::int16_t& out) {
    const double r = RoundHalfEven(value);
    if (!(r >= low && r <= high)) return false;  // NaN and infinities fail too
    out = static_cast<std::int16_t>(r);
    return true;
}

// A box's text read leniently and rounded into [low, high]. Plain whole numbers, what the
// boxes almost always hold, skip the floating-point reading: they give the same value.
bool ReadsInto(std::string_view text, int low, int high, std::int16_t& out) {
    if (const std::optional<std::int64_t> whole = ReadPlainWholeNumber(text)) {
        if (*whole < low || *whole > high) return false;
        out = static_cast<std::int16_t>(*whole);
        return true;
    }
    return RoundsInto(ReadLenient(text), low, high, out);
}

std::optional<std::string> ReadWholeNumbers(const auto& boxes, const BattleInputs& inputs,
                                            BattleSetup& setup) {
    for (const WholeNumberBox& box : boxes) {
        if (!ReadsInto(inputs.*box.Text, box.Low, box.High, setup.*box.Field))
            return RangeMessage(box.Low, box.High, box.What);
    }
    return std::nullopt;
}

bool IsFlailOrReversal(std::string_view skill) {
    return skill == "Flail" || skill == "Reversal";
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

std::optional<std::string> ReadBattleSetup(const BattleInputs& inputs, BattleSetup& setup) {
    // All eight required boxes are looked at before the one shared message is chosen.
    const bool anyMissing = inputs.Attack.empty() || inputs.SpecialAttack.empty() ||
                            inputs.SpecialRBY.empty() || inputs.Level.empty() ||
                            inputs.Defense.empty() || inputs.SpecialDefense.empty() ||
                            inputs.EnemyHP.empty() || inputs.EnemySpecialRBY.empty();
    if (anyMissing) return std::string(messages::kRequiredMissing);

    // The percentages divide by the defender's HP, so it must not round to 0 either.
    const double enemyHP = ReadLenient(inputs.EnemyHP);
    if (enemyHP == 0 || RoundHalfEven(enemyHP) == 0) return std::string(messages::kEnemyHPInvalid);

    if (inputs.AttackPokemon.empty()) return std::string(messages::kNoAttackingPokemon);
    if (inputs.DefendPokemon.empty()) return std::string(messages::kNoDefendingPokemon);
    if (inputs.Skill.empty()) return std::string(messages::kNoSkill);

    if (auto message = ReadWholeNumbers(kStatBoxes, inputs, setup)) return message;
    for (const StageBox& box : kStageBoxes) {
        const std::optional<int> stage = ParseStage(inputs.*box.Text);
        if (!stage) return RangeMessage(kMinStage, kMaxStage, box.What);
        setup.*box.Field = *stage;
    }
    if (auto message = ReadWholeNumbers(kCounterBoxes, inputs, setup)) return message;

    // RageEff = 1 + RageBuilds, rounded, is a 16-bit number.
    const double rageBuilds = ReadLenient(inputs.RageBuilds);
    std::int16_t rageEff = 0;
    if (!RoundsInto(1 + rageBuilds, kMin16, kMax16, rageEff))
        return RangeMessage(kMin16 - 1, kMax16 - 1, "# of Rage builds");
    setup.RageBuilds = rageBuilds;

    if ((IsFlailOrReversal(inputs.Skill) || IsFlailOrReversal(inputs.Skill2)) && setup.HP == 0)
        return std::string(messages::kFlailWithoutHP);
    if ((inputs.Skill == "Frustration" || inputs.Skill2 == "Frustration") && setup.Happiness == 0)
        return std::string(messages::kFrustrationWithoutHappiness);

    setup.AttackPokemon = inputs.AttackPokemon;
    setup.DefendPokemon = inputs.DefendPokemon;
    setup.Skill = inputs.Skill;
    setup.Skill2 = inputs.Skill2;
    setup.Burned = inputs.Burned;
    setup.DittoMetalPowder = inputs.DittoMetalPowder;
    setup.Reflect = inputs.Reflect;
    setup.LightScreen = inputs.LightScreen;
    setup.BadgeEffect = inputs.BadgeEffect;
    setup.DefCurl = inputs.DefCurl ? 1 : 0;
    setup.Item = inputs.Item;
    setup.Weather = inputs.Weather;
    setup.Mode = inputs.Mode;
    return std::nullopt;
}

}  // namespace vantorel
