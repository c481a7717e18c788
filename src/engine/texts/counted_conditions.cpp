// SPDX-License-Identifier: MIT
#include "engine/texts/counted_conditions.h"

#include "data/items.h"
#include "data/moves.h"
#include "engine/formulas/damage_class.h"
#include "engine/formulas/generation2_factors.h"

namespace vantorel {
namespace {

// Builds the attacker's and the defender's half of a description line from the battle a result
// holds. Each half starts empty and gains a part only when its condition holds, so the order of
// the appends is the order of the words. The chosen move is classed as physical or special in one
// helper, which decides both the attacker's stage and the screen that is named. Items and weather
// are written for GSC only.
constexpr std::int16_t kUsualLevel = 100;

// Index 0 is the battle's own move. Another index dereferences SecondMove, so the caller must ask
// only for a second move that is set.
MoveId MoveOf(const Battle& battle, std::size_t move) {
    return move == 0 ? battle.Move : *battle.SecondMove;
}

bool IsPhysical(const Battle& battle, std::size_t move) {
    const MoveId id = MoveOf(battle, move);
    return DecideDamageClass(MoveName(id), Move(id).MoveType) == DamageClass::Physical;
}

// Items act in generation 2 only, and then only where their rule holds.
bool AttackerItemCounts(const Battle& battle, std::size_t move) {
    const BattleSide& attacker = battle.Attacker;
    const ItemEffect& item = EffectOf(attacker.Item);
    const MoveId id = MoveOf(battle, move);
    switch (item.Rule) {
        case ItemRule::BoostsType:
            return item.Boosted == Gen2MoveType(MoveName(id), Move(id).MoveType);
        case ItemRule::DoublesAttack:
            return IsPhysical(battle, move) && WorksFor(item, attacker.Species);
        case ItemRule::DoublesSpecialAttack:
            return !IsPhysical(battle, move) && WorksFor(item, attacker.Species);
        case ItemRule::Nothing:
        case ItemRule::RaisesDefenses:
        case ItemRule::RecoversAfterEachUse:
        case ItemRule::LowersAccuracy:
            break;
    }
    return false;
}

// Leftovers and Bright Powder by the item; Metal Powder by the box it goes with.
bool DefenderItemCounts(const Battle& battle) {
    const ItemRule rule = EffectOf(battle.Defender.Item).Rule;
    return rule == ItemRule::RecoversAfterEachUse || rule == ItemRule::LowersAccuracy ||
           (rule == ItemRule::RaisesDefenses && battle.Conditions.DittoMetalPowder);
}

// Levels 0 and 100 both write nothing; 50 writes "Lv. 50 " with the space that parts it from the
// species.
void AppendLevel(std::string& text, std::int16_t level) {
    if (level != 0 && level != kUsualLevel)
        text.append("Lv. ").append(std::to_string(level)) += ' ';
}

void AppendItem(std::string& text, ItemId item) {
    text.append(" @ ").append(ItemName(item));
}

}  // namespace

std::string CountedAttacker(const RunResult& result, std::size_t move, Generation generation) {
    const Battle& battle = result.Battle();
    const BattleSide& attacker = battle.Attacker;
    std::string text;
    const int stage = IsPhysical(battle, move) ? attacker.PhysicalStage : attacker.SpecialStage;
    // std::to_string brings its own minus sign, so only a positive stage needs one added: 1 gives
    // "+1 ", -2 gives "-2 ".
    if (stage != 0) text.append(stage > 0 ? "+" : "").append(std::to_string(stage)) += ' ';
    AppendLevel(text, attacker.Level);
    text.append(result.AttackPokemon());
    if (generation == Generation::GSC && AttackerItemCounts(battle, move))
        AppendItem(text, attacker.Item);
    text.append(" ").append(result.MoveName(move));
    return text;
}

std::string CountedDefender(const RunResult& result, std::size_t move, Generation generation) {
    const Battle& battle = result.Battle();
    const BattleSide& defender = battle.Defender;
    const bool gsc = generation == Generation::GSC;
    std::string text;
    AppendLevel(text, defender.Level);
    text.append(result.DefendPokemon());
    if (gsc && DefenderItemCounts(battle)) AppendItem(text, defender.Item);
    // A current HP of 0 or below leaves the clause out; 120 of 703 gives " at 120/703 HP".
    if (result.Turns().HPNow > 0)
        text.append(" at ")
            .append(std::to_string(result.Turns().HPNow))
            .append("/")
            .append(std::to_string(result.EnemyHP()))
            .append(" HP");
    const bool physical = IsPhysical(battle, move);
    // With both screens up, a physical move names Reflect alone and a special one Light Screen
    // alone.
    if (physical ? battle.Conditions.Reflect : battle.Conditions.LightScreen)
        text.append(physical ? " behind Reflect" : " behind Light Screen");
    if (gsc && battle.Conditions.Weather != Weather::None)
        text.append(" in ").append(WeatherName(battle.Conditions.Weather));
    return text;
}

}  // namespace vantorel
