// SPDX-License-Identifier: MIT
#pragma once
// The main window without a toolkit: the content of its inputs (texts where a person types or
// picks a name, ticks, the game choice), its commands ("Max Stat", the spinners' steps, the
// three resets, "Calculate Damage") and the result of the latest run. A front end copies its
// controls in (Set, SetTicked, SetGame), runs a command, and writes back the fields the command
// changed.

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/fields.h"
#include "vantorel/game_mode.h"
#include "vantorel/refusal.h"
#include "vantorel/results.h"
#include "vantorel/rules.h"
#include "vantorel/run_result.h"
#include "vantorel/set.h"

namespace vantorel {

enum class StepDirection { Up, Down };

// The fields a command wrote, whether or not their texts differ from before.
using FieldSet = std::bitset<kFieldCount>;

struct FormOutcome {
    std::optional<vantorel::Refusal> Refusal;  // set when the command stopped; nothing changed
    FieldSet Written;
};

// What applying a set did: on an error (the reader's, "line 4: IVs: 32 is above 31") nothing
// changed; otherwise the fields it wrote and its notes, the reader's first.
struct SetOutcome {
    std::string Error;
    std::vector<std::string> Notes;
    FieldSet Written;
};

// A side's set as text: the remembered set, or one made of the window's boxes.
struct SideSetText {
    std::string Text;
    std::vector<std::string> Notes;
};

class Form {
public:
    // The freshly opened window: every field at its initial text, results all zero.
    Form();

    // Back to the freshly opened window, results included; keeps the texts' capacity.
    void Reset();

    // The boxes and lists (HoldsText): any text is taken as it is, as the window lets a box
    // hold anything. For a check box or the game choice, Set does nothing and Text is "".
    void Set(Field field, std::string_view text);
    // Set without a copy: the form refers to `text`, which must stay as it is until the field
    // is set again or the form is reset (vantorel-calc's line, or a list's constant name).
    void Refer(Field field, std::string_view text);
    // A referred text is copied into the form when Text first asks for it, so Text is not for
    // threads that share a form; TextView never copies.
    const std::string& Text(Field field) const {
        const std::size_t i = IndexOf(field);
        if (referring_.test(i)) [[unlikely]]
            TakeReferredText(i);
        return written_.test(i) ? texts_[i] : InitialText(i);
    }
    std::string_view TextView(Field field) const {
        const std::size_t i = IndexOf(field);
        if (!written_.test(i)) return InitialText(i);
        return referring_.test(i) ? referred_[i] : std::string_view(texts_[i]);
    }
    // The fields set since the last reset; every other field shows its initial text.
    FieldSet SetSinceReset() const { return written_; }
    // Writes the TextView of each of those fields into `views`, by field; the others' views
    // are left as they are.
    void WriteSetTexts(std::span<std::string_view, kFieldCount> views) const;
    // The check boxes ticked.
    FieldSet TickedFields() const { return ticked_; }
    // Set, for a list's entry whose position in its list the caller has just found (the
    // Index of a SpeciesId or MoveId), so that the run does not look the name up again.
    void SetListed(Field field, std::string_view name, std::uint8_t index);
    // The same for a name of constant storage, referred to as Refer does.
    void ReferListed(Field field, std::string_view name, std::uint8_t index);
    // The fields set by SetListed and not set since, and their positions.
    FieldSet ListedFields() const { return listed_; }
    std::uint8_t ListedIndex(Field field) const { return listedIndex_[IndexOf(field)]; }

    // The check boxes; for any other field SetTicked does nothing and Ticked is false.
    void SetTicked(Field field, bool ticked);
    bool Ticked(Field field) const { return ticked_.test(IndexOf(field)); }

    // The game choice (Field::GameMode): the cartridges or the Stadium games.
    void SetGame(GameMode mode) { game_ = mode; }
    GameMode Game() const { return game_; }

    // Which arithmetic "Calculate Damage" and "Max Stat" follow. Not a field: the window holds
    // it in a menu, and none of the three resets changes it; Reset() returns it to Classic.
    void SetRules(vantorel::Rules rules) { rules_ = rules; }
    vantorel::Rules Rules() const { return rules_; }

    // "Max Stat" of one side: writes its level box ("100" when empty) and its four stats; the
    // side's set is forgotten, and with the defender's its item.
    FormOutcome MaxStat(Side side);
    // A spinner's arrow: moves its box by 1 within the spinner's bounds.
    FieldSet Step(Field field, StepDirection direction);
    // The attacker's and the defender's "Reset": their level and stat boxes emptied; the
    // defender's also clears what acts on it between uses, its item among it.
    FieldSet ResetAttacker();
    FieldSet ResetDefender();
    // The battle conditions' "Reset": boxes emptied, lists on their first entry, spinners on
    // their initial texts, the cartridge games, check boxes unticked (the sandstorm too), the
    // defender's item "None".
    FieldSet ResetConditions();

    // A set on a side, as the window can hold it: species, level and the four stat boxes (by
    // the cartridge's formula); for the attacker "Skill"/"Skill2" from its first two moves that
    // the move list has, the held item when the list has it ("None" otherwise) and "Happiness"
    // when the set gives it; for the defender the "Ditto + Metal Powder" box (ticked for a
    // Ditto holding Metal Powder) and Field::DefenderItem. The form remembers the set until a
    // field it wrote changes (by Set, "Max Stat", a reset or a step).
    SetOutcome ApplySet(Side side, std::string_view text);
    SetOutcome ApplySet(Side side, const vantorel::Set& set);
    // The side's remembered set; null when none was applied or it was forgotten. A run's
    // battle shares it (Battle's sides).
    const vantorel::Set* SideSet(Side side) const;
    // The notes that applying the remembered set gives ("Swords Dance: not a damaging move
    // here", an item that changes nothing), as a table that runs the set's moves shows them;
    // none without a set.
    std::vector<std::string> SetNotes(Side side) const;
    // The remembered set in team-export form; without one, a set made of the window's boxes
    // (species, level, moves, item, happiness) with the default DVs and stat experience, and a
    // note that the typed stats are not a set's.
    SideSetText SetTextOf(Side side) const;

    // "Calculate Damage", the one call of a front end's click: validates the texts once and
    // on success makes a new Result() and rewrites the record Results() from it (the second
    // move's numbers only when one is chosen); on a refusal leaves both as they were.
    std::optional<vantorel::Refusal> Calculate();
    // The latest completed run, from which every text shown is made (report.h).
    const RunResult& Result() const { return result_; }
    // The results window's record, as the window keeps it across runs.
    // The record is written from the latest run when first asked for (vantorel-calc never
    // asks), so that a Form's const calls are not for threads that share it.
    const DamageResults& Results() const {
        if (recordBehind_) {
            result_.WriteRecord(results_);
            recordBehind_ = false;
        }
        return results_;
    }

private:
    FieldSet Write(Field field, std::string_view text);

    FieldSet WriteTicked(Field field, bool ticked);

    void ForgetSet(Side side);
    void ForgetSetsWriting(Field field);
    // Set's path when the text of a field a remembered set wrote changes.
    void ForgetSetsChanging(Field field, std::string_view text);

    // The freshly opened window's text of the field; "" for those that hold none.
    static const std::string& InitialText(std::size_t index);
    // Copies the referred text of the field into texts_.
    void TakeReferredText(std::size_t index) const;
    // Set and Refer up to where they store the text: false for a field that holds none.
    bool Setting(Field field, std::string_view text);
    // Refer on a form that remembers a set.
    void ReferForgettingSets(Field field, std::string_view text);

    // A field's text while written_ has it; a reset only forgets which were written, so that a
    // line of vantorel-calc copies only the texts it sets.
    // With referring_: texts_ holds the field's text unless referring_ has it (referred_ then).
    mutable std::array<std::string, kFieldCount> texts_;
    FieldSet written_;
    mutable FieldSet referring_;
    std::array<std::string_view, kFieldCount> referred_{};
    FieldSet listed_;
    std::array<std::uint8_t, kFieldCount> listedIndex_{};
    FieldSet ticked_;                             // the check boxes by Field
    GameMode game_ = GameMode::CartGame;
    RunResult result_;
    std::shared_ptr<const vantorel::Set> attackerSet_;
    std::shared_ptr<const vantorel::Set> defenderSet_;
    FieldSet attackerSetWrote_;
    FieldSet defenderSetWrote_;
    mutable DamageResults results_;
    mutable bool recordBehind_ = false;  // the latest run is not in results_ yet
    vantorel::Rules rules_ = vantorel::Rules::Classic;
};

}  // namespace vantorel
