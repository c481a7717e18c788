// SPDX-License-Identifier: MIT
#include "vantorel/form.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/run/battle_check.h"
#include "engine/run/calculation_run.h"
#include "engine/form/form_inputs.h"
#include "engine/form/lenient_number.h"
#include "engine/form/max_stat.h"
#include "engine/texts/shortest_number.h"

namespace vantorel {
namespace {

// The boxes that ResetConditions puts back to their initial texts in one loop.
constexpr std::array<Field, 7> kSpinnerFields = {
    Field::AttackStage, Field::SpecialAttackStage, Field::DefenseStage, Field::SpecialDefenseStage,
    Field::Repeat,      Field::Magnitude,          Field::Turn};

bool IsSpinnerBox(Field field) {
    const FieldKind kind = Info(field).Kind;
    return kind == FieldKind::StageBox || kind == FieldKind::CounterBox;
}

// Each field's initial text, "" for those that hold none, with the fields that hold a text.
struct InitialTexts {
    // Indexed by the field's position, as are the bits of HoldText: bit i belongs to Text[i].
    std::array<std::string_view, kFieldCount> Text{};
    std::uint64_t HoldText = 0;
};

// Worked out at compile time, so that Setting and Refer test one bit instead of looking the field
// up.
constexpr InitialTexts kInitialTexts = [] {
    InitialTexts initial;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (!HoldsText(FieldAt(i))) continue;
        initial.HoldText |= std::uint64_t{1} << i;
        initial.Text[i] = AllFields()[i].InitialText;
    }
    return initial;
}();

}  // namespace

static_assert(kFieldCount <= 64, "Set tests the fields holding a text in one word");

Form::Form() {
    Reset();
}

// The strings are built on the first call and live until the program ends, so a returned reference
// stays valid. The index must be below kFieldCount.
const std::string& Form::InitialText(std::size_t index) {
    static const std::array<std::string, kFieldCount> texts = [] {
        std::array<std::string, kFieldCount> initial;
        for (std::size_t i = 0; i < kFieldCount; ++i) initial[i] = kInitialTexts.Text[i];
        return initial;
    }();
    return texts[index];
}

// Clears the bits that say where each text comes from, not the strings themselves. With no written
// bit a field counts as holding its initial text, whatever its string still contains.
void Form::Reset() {
    // The texts keep their capacity for the next line's: Text() shows the initial ones again.
    written_.reset();
    referring_.reset();
    listed_.reset();
    ticked_.reset();
    game_ = GameMode::CartGame;
    result_.Clear();
    results_ = DamageResults{};
    // Both the result and the record have just been emptied, so neither is ahead of the other.
    recordBehind_ = false;
    rules_ = vantorel::Rules::Classic;
    ForgetSet(Side::Attacker);
    ForgetSet(Side::Defender);
}

// Out of line, so that setting a field without a set needs no registers saved.
[[gnu::noinline, gnu::cold]] void Form::ForgetSetsChanging(Field field, std::string_view text) {
    // Must run before the new text is stored, since it compares with the present one. Writing the
    // same text again keeps the sets.
    if (TextView(field) != text) ForgetSetsWriting(field);
}

// Fills in only the fields written since the reset and leaves the other views as they were, so the
// caller has to start from the initial texts. The views point at the form's strings or at referred
// texts and last only as long as those.
void Form::WriteSetTexts(std::span<std::string_view, kFieldCount> views) const {
    const unsigned long long referring = referring_.to_ullong();
    // set &= set - 1 drops the lowest bit, so the loop runs once for each written field: 1010
    // becomes 1000, then 0.
    for (unsigned long long set = written_.to_ullong(); set != 0; set &= set - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(set));
        views[i] = ((referring >> i) & 1) != 0 ? referred_[i] : std::string_view(texts_[i]);
    }
}

// Const because the field reads the same before and after; only the place its text is kept
// changes. The bit is cleared after the copy, and from then on the referred characters are no
// longer needed for this field.
void Form::TakeReferredText(std::size_t index) const {
    texts_[index].assign(referred_[index]);
    referring_.reset(index);
}

// The bookkeeping before a text is stored. Answers false, with nothing changed, for a field that
// holds no text.
bool Form::Setting(Field field, std::string_view text) {
    const std::size_t i = IndexOf(field);
    if (((kInitialTexts.HoldText >> i) & 1) == 0) return false;
    // Only a change forgets a set: front ends copy every control in before each command.
    if (attackerSet_ || defenderSet_) [[unlikely]]
        ForgetSetsChanging(field, text);
    // Comes after the forgetting, which can clear this very bit: a new DefenderItem forgets the
    // defender's set, and ForgetSet then unmarks the item as written.
    written_.set(i);
    listed_.reset(i);
    return true;
}

// Copies the text, so the caller's characters may go away afterwards; Refer keeps only a view.
void Form::Set(Field field, std::string_view text) {
    if (!Setting(field, text)) return;
    // Appending to the emptied string skips assign's general path for overlapping texts.
    std::string& current = texts_[IndexOf(field)];
    current.clear();
    current.append(text);
    referring_.reset(IndexOf(field));
}

// Stores no copy. The characters must stay alive and unchanged until the field is set anew, its
// text is taken over by TakeReferredText, or the form is reset.
void Form::Refer(Field field, std::string_view text) {
    const std::size_t i = IndexOf(field);
    // Setting's checks, with its rare path a tail call: most lines set twenty fields this way.
    if (((kInitialTexts.HoldText >> i) & 1) == 0) return;
    if (attackerSet_ || defenderSet_) [[unlikely]]
        return ReferForgettingSets(field, text);
    written_.set(i);
    listed_.reset(i);
    referred_[i] = text;
    referring_.set(i);
}

[[gnu::noinline]] void Form::ReferForgettingSets(Field field, std::string_view text) {
    // Passes its test for certain, as Refer has already made the same one, so the answer is not
    // needed.
    Setting(field, text);
    referred_[IndexOf(field)] = text;
    referring_.set(IndexOf(field));
}

// The order matters: Set clears the listed bit, since a plain text has no known list position, and
// only then are the bit and the index put in.
void Form::SetListed(Field field, std::string_view name, std::uint8_t index) {
    Set(field, name);
    listed_.set(IndexOf(field));
    listedIndex_[IndexOf(field)] = index;
}

void Form::ReferListed(Field field, std::string_view name, std::uint8_t index) {
    Refer(field, name);
    listed_.set(IndexOf(field));
    listedIndex_[IndexOf(field)] = index;
}

// Other kinds of field are ignored. The old state is compared before it is overwritten, so ticking
// a ticked box again forgets no set.
void Form::SetTicked(Field field, bool ticked) {
    if (Info(field).Kind != FieldKind::CheckBox) return;
    if ((attackerSet_ || defenderSet_) && Ticked(field) != ticked) ForgetSetsWriting(field);
    ticked_.set(IndexOf(field), ticked);
}

// Answers the field as written even when its state was already the same, as Write does for texts.
FieldSet Form::WriteTicked(Field field, bool ticked) {
    SetTicked(field, ticked);
    FieldSet written;
    written.set(IndexOf(field));
    return written;
}

FieldSet Form::Write(Field field, std::string_view text) {
    Set(field, text);
    FieldSet written;
    written.set(IndexOf(field));
    return written;
}

// Works everything out before it writes: a refusal returns with the boxes and the remembered set
// as they were.
FormOutcome Form::MaxStat(Side side) {
    const SideFields& fields = FieldsOf(side);
    MaxStatOutcome outcome = vantorel::MaxStat(side, Text(fields.Species), Text(fields.Level), rules_);
    if (outcome.Refusal) return {outcome.Refusal, {}};
    // Has to be read before ForgetSet clears the record of what the set wrote. Forgetting puts the
    // item back to its initial text, so the item belongs among the written fields too.
    const bool setItem = side == Side::Defender && defenderSetWrote_.test(IndexOf(Field::DefenderItem));
    ForgetSet(side);
    FormOutcome filled;
    if (setItem) filled.Written.set(IndexOf(Field::DefenderItem));
    filled.Written |= Write(fields.Level, outcome.Fill.LevelText);
    for (std::size_t i = 0; i < fields.Stats.size(); ++i)
        filled.Written |= Write(fields.Stats[i], outcome.Fill.StatTexts[i]);
    return filled;
}

// The box holds a whole number that only this step and the reset write.
FieldSet Form::Step(Field field, StepDirection direction) {
    if (!IsSpinnerBox(field)) return {};
    const FieldInfo& info = Info(field);
    const double value = ReadLenient(Text(field));
    const bool up = direction == StepDirection::Up;
    // At a limit nothing is written: with High 3, a step up from 2 writes "3", and a step up from
    // 3 answers an empty set.
    const bool canMove = up ? value < info.High : value > info.Low;
    if (!canMove) return {};
    return Write(field, ShortestNumberText(value + (up ? 1 : -1)));
}

FieldSet Form::ResetAttacker() {
    // Forgotten outright, because Write forgets a set only when a text the set wrote really
    // changes.
    ForgetSet(Side::Attacker);
    FieldSet written;
    for (const Field box : MaxStatFields(Side::Attacker)) written |= Write(box, "");
    return written;
}

FieldSet Form::ResetDefender() {
    ForgetSet(Side::Defender);
    FieldSet written;
    for (const Field box : MaxStatFields(Side::Defender)) written |= Write(box, "");
    // What acts on the defender between uses, its item among it.
    for (const Field field : {Field::DefenderItem, Field::DefenderStatus, Field::DefenderHPNow})
        written |= Write(field, Info(field).InitialText);
    for (const Field field : {Field::LeechSeed, Field::Spikes, Field::DefenderFirst})
        written |= WriteTicked(field, false);
    return written;
}

// Leaves species, levels and stats alone. A remembered set is forgotten only if one of these
// writes changes a box it wrote.
FieldSet Form::ResetConditions() {
    FieldSet written;
    for (Field field : {Field::Happiness, Field::RageBuilds, Field::Item, Field::Weather})
        written |= Write(field, Info(field).InitialText);
    SetGame(GameMode::CartGame);
    // SetGame's call adds nothing to the written fields here, so the game choice is marked by
    // hand.
    written.set(IndexOf(Field::GameMode));
    for (Field field : {Field::Burned, Field::DittoMetalPowder, Field::Reflect, Field::LightScreen,
                        Field::BadgeEffect, Field::DefCurl, Field::Sandstorm})
        written |= WriteTicked(field, false);
    written |= Write(Field::DefenderItem, Info(Field::DefenderItem).InitialText);
    for (Field field : kSpinnerFields) written |= Write(field, Info(field).InitialText);
    return written;
}

// Gathers the inputs, checks them into a battle and runs it. A battle refused by the check returns
// before the result or the record is touched.
std::optional<Refusal> Form::Calculate() {
    const BattleInputs inputs = ToBattleInputs(*this);
    Battle battle;
    if (std::optional<Refusal> refusal = CheckBattle(inputs, battle)) return refusal;
    // Plain pointers, null without a set; the form keeps the sets alive during the run.
    battle.Attacker.Set = attackerSet_.get();
    battle.Defender.Set = defenderSet_.get();
    // The record keeps what the previous run wrote that this one does not (its second move's).
    (void)Results();
    if (std::optional<Refusal> refusal = RunBattle(battle, result_, &inputs)) return refusal;
    // Reached only after a successful run, so the result is paired with the sets it was computed
    // from.
    result_.sets_ = {attackerSet_, defenderSet_};
    recordBehind_ = true;
    return std::nullopt;
}

}  // namespace vantorel
