// SPDX-License-Identifier: MIT
#include "engine/battle_setup.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/lenient_number.h"
#include "engine/rounding.h"
#include "engine/stage_multiplier.h"

namespace vantorel {

namespace {

// A box read as a whole number into a field of the setup; its range and name are the table's.
struct WholeNumberBox {
    Field Input;
    std::string_view BattleInputs::*Text;
    std::int16_t BattleSetup::*Target;
};

// The stat boxes in the record's order, EnemyHP (read before them all) between the two halves.
constexpr std::array<WholeNumberBox, 6> kStatBoxesBeforeEnemyHP = {{
    {Field::Level, &BattleInputs::Level, &BattleSetup::Level},
    {Field::HP, &BattleInputs::HP, &BattleSetup::HP},
    {Field::CurrentHP, &BattleInputs::CurrentHP, &BattleSetup::CurrentHP},
    {Field::Attack, &BattleInputs::Attack, &BattleSetup::Attack},
    {Field::SpecialAttack, &BattleInputs::SpecialAttack, &BattleSetup::SpecialAttack},
    {Field::SpecialRBY, &BattleInputs::SpecialRBY, &BattleSetup::SpecialRBY},
}};

constexpr std::array<WholeNumberBox, 3> kStatBoxesAfterEnemyHP = {{
    {Field::Defense, &BattleInputs::Defense, &BattleSetup::Defense},
    {Field::SpecialDefense, &BattleInputs::SpecialDefense, &BattleSetup::SpecialDefense},
    {Field::EnemySpecialRBY, &BattleInputs::EnemySpecialRBY, &BattleSetup::EnemySpecialRBY},
}};

struct StageBox {
    Field Input;
    std::string_view BattleInputs::*Text;
    int BattleSetup::*Target;
};

constexpr std::array<StageBox, 4> kStageBoxes = {{
    {Field::AttackStage, &BattleInputs::AttackStage, &BattleSetup::AttackStage},
    {Field::SpecialAttackStage, &BattleInputs::SpecialAttackStage,
     &BattleSetup::SpecialAttackStage},
    {Field::DefenseStage, &BattleInputs::DefenseStage, &BattleSetup::DefenseStage},
    {Field::SpecialDefenseStage, &BattleInputs::SpecialDefenseStage,
     &BattleSetup::SpecialDefenseStage},
}};

// The counters and Happiness follow the stages, in the record's order.
constexpr std::array<WholeNumberBox, 4> kCounterBoxes = {{
    {Field::Repeat, &BattleInputs::Repeat, &BattleSetup::Repeat},
    {Field::Magnitude, &BattleInputs::Magnitude, &BattleSetup::Magnitude},
    {Field::Turn, &BattleInputs::Turn, &BattleSetup::Turn},
    {Field::Happiness, &BattleInputs::Happiness, &BattleSetup::Happiness},
}};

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

// A box's text read leniently and rounded into [low, high]. Plain whole numbers, what the
// boxes almost always hold, skip the floating-point reading: they give the same value.
bool ReadsInto(std::string_view text, int low, int high, std::int16_t& out) {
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

// Unrolled over the table, so that each box's members and range are constants.
template <const auto& Boxes, std::size_t... I>
std::optional<Refusal> ReadWholeNumbers(const BattleInputs& inputs, BattleSetup& setup,
                                        std::index_sequence<I...>) {
    std::optional<Refusal> refusal;
    const auto read = [&](const WholeNumberBox& box, int low, int high) {
        if (ReadsInto(inputs.*box.Text, low, high, setup.*box.Target)) return true;
        refusal = RangeRefusal(box.Input);
        return false;
    };
    (read(Boxes[I], Info(Boxes[I].Input).Low, Info(Boxes[I].Input).High) && ...);
    return refusal;
}

template <const auto& Boxes>
std::optional<Refusal> ReadWholeNumbers(const BattleInputs& inputs, BattleSetup& setup) {
    return ReadWholeNumbers<Boxes>(inputs, setup, std::make_index_sequence<Boxes.size()>{});
}

bool IsFlailOrReversal(std::string_view skill) {
    return skill == "Flail" || skill == "Reversal";
}

bool UsesHappiness(std::string_view skill) {
    return skill == "Return" || skill == "Frustration";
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

std::optional<Refusal> CheckBattleSetup(const BattleInputs& inputs, BattleSetup& setup) {
    using enum RefusalReason;
    // All eight required boxes are looked at before the one shared message is chosen.
    const bool anyMissing = inputs.Attack.empty() || inputs.SpecialAttack.empty() ||
                            inputs.SpecialRBY.empty() || inputs.Level.empty() ||
                            inputs.Defense.empty() || inputs.SpecialDefense.empty() ||
                            inputs.EnemyHP.empty() || inputs.EnemySpecialRBY.empty();
    if (anyMissing) return Refusal{RequiredMissing, std::nullopt};

    // The percentages divide by the defender's HP, so it must not round to 0 either. The box
    // is read once: a plain whole number reads as the same double either way, and rounding
    // that double into the range gives what reading the box again would.
    const std::optional<std::int64_t> wholeEnemyHP = ReadPlainWholeNumber(inputs.EnemyHP);
    const double enemyHP =
        wholeEnemyHP ? static_cast<double>(*wholeEnemyHP) : ReadLenient(inputs.EnemyHP);
    if (enemyHP == 0 || RoundHalfEven(enemyHP) == 0) return Refusal{EnemyHPInvalid, Field::EnemyHP};

    if (inputs.AttackPokemon.empty()) return Refusal{NoAttackingPokemon, Field::AttackPokemon};
    if (inputs.DefendPokemon.empty()) return Refusal{NoDefendingPokemon, Field::DefendPokemon};
    if (inputs.Skill.empty()) return Refusal{NoSkill, Field::Skill};

    if (auto refusal = ReadWholeNumbers<kStatBoxesBeforeEnemyHP>(inputs, setup)) return refusal;
    if (!RoundsInto(enemyHP, Info(Field::EnemyHP).Low, Info(Field::EnemyHP).High, setup.EnemyHP))
        return RangeRefusal(Field::EnemyHP);
    if (auto refusal = ReadWholeNumbers<kStatBoxesAfterEnemyHP>(inputs, setup)) return refusal;
    for (const StageBox& box : kStageBoxes) {
        const std::optional<int> stage = ParseStage(inputs.*box.Text);
        if (!stage) return RangeRefusal(box.Input);
        setup.*box.Target = *stage;
    }
    if (auto refusal = ReadWholeNumbers<kCounterBoxes>(inputs, setup)) return refusal;

    // RageEff = 1 + RageBuilds, rounded, is a 16-bit number.
    const double rageBuilds = ReadLenient(inputs.RageBuilds);
    std::int16_t rageEff = 0;
    if (!RoundsInto(1 + rageBuilds, kMin16, kMax16, rageEff))
        return RangeRefusal(Field::RageBuilds);
    setup.RageBuilds = rageBuilds;

    if ((IsFlailOrReversal(inputs.Skill) || IsFlailOrReversal(inputs.Skill2)) && setup.HP == 0)
        return Refusal{FlailWithoutHP, Field::HP};
    if (inputs.Rules == Rules::Cartridge) {
        // The cartridge keeps happiness in a byte; Frustration at 0 is its 102.
        if ((UsesHappiness(inputs.Skill) || UsesHappiness(inputs.Skill2)) &&
            (setup.Happiness < 0 || setup.Happiness > 255))
            return Refusal{OutOfRange, Field::Happiness, 0, 255};
    } else if ((inputs.Skill == "Frustration" || inputs.Skill2 == "Frustration") &&
               setup.Happiness == 0) {
        return Refusal{FrustrationWithoutHappiness, Field::Happiness};
    }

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
    setup.Rules = inputs.Rules;
    setup.DefenderItem = inputs.DefenderItem;
    setup.AttackerDVs = inputs.AttackerDVs;
    return std::nullopt;
}

}  // namespace vantorel
