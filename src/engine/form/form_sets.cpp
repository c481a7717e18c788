// SPDX-License-Identifier: MIT
// Sets on the form: applied to a side through its boxes, remembered until a box they wrote
// changes, and written back as text.

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "data/held_items.h"
#include "data/items.h"
#include "data/moves.h"
#include "data/set_items.h"
#include "vantorel/form.h"

namespace vantorel {
namespace {

// A box's text as a whole number within [low, high], as a set holds it; nullopt otherwise.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "50" reads as 50, while "", " 50", "+50" and "50a" answer
    // nullopt, as does a number too large for an int.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

bool IsListMove(std::string_view move) {
    return FindMove(move).has_value();
}

// An item of these generations' games; reading a set notes any other already.
bool IsKnownItem(std::string_view item) {
    const auto& names = SetItemNames();
    return std::find(names.begin(), names.end(), item) != names.end();
}

}  // namespace

void Form::ForgetSet(Side side) {
    if (side == Side::Attacker) {
        attackerSet_.reset();
        attackerSetWrote_.reset();
    } else {
        // The item is the set's: it goes with it (a later choice of the item replaces it anyway).
        if (defenderSetWrote_.test(IndexOf(Field::DefenderItem))) {
            // With both bits cleared the item reads as its initial text again, and no view from an
            // earlier Refer stays in use. The test above needs defenderSetWrote_, so that is
            // cleared last.
            written_.reset(IndexOf(Field::DefenderItem));
            referring_.reset(IndexOf(Field::DefenderItem));
        }
        defenderSet_.reset();
        defenderSetWrote_.reset();
    }
}

// Each side is tested on its own: a change to a box that a set did not write leaves that set
// remembered.
void Form::ForgetSetsWriting(Field field) {
    if (attackerSetWrote_.test(IndexOf(field))) ForgetSet(Side::Attacker);
    if (defenderSetWrote_.test(IndexOf(field))) ForgetSet(Side::Defender);
}

// Null when the side has no set. The form owns it, so the pointer must not be kept past a change
// that forgets or replaces the set.
const Set* Form::SideSet(Side side) const {
    return (side == Side::Attacker ? attackerSet_ : defenderSet_).get();
}

std::vector<std::string> Form::SetNotes(Side side) const {
    const vantorel::Set* set = SideSet(side);
    if (set == nullptr) return {};
    // The set's text reads back as the same set, with the notes on what it holds.
    Form probe;
    // Applied to a fresh form, so asking for the notes changes no box of this one.
    return probe.ApplySet(side, WriteSet(*set)).Notes;
}

// A text that cannot be read answers its error and leaves the form untouched. Otherwise the notes
// from reading come first, followed by those from applying.
SetOutcome Form::ApplySet(Side side, std::string_view text) {
    SetReading reading = ReadSet(text);
    if (!reading.Error.empty()) return {std::move(reading.Error), {}, {}};
    SetOutcome outcome = ApplySet(side, reading.Set);
    reading.Notes.insert(reading.Notes.end(), outcome.Notes.begin(), outcome.Notes.end());
    outcome.Notes = std::move(reading.Notes);
    return outcome;
}

// Writes the set into the side's boxes as a user would, collecting the fields in outcome.Written,
// and remembers the set with that list. ForgetSetsWriting later uses the list to tell which
// changes end the set.
SetOutcome Form::ApplySet(Side side, const vantorel::Set& set) {
    const SideFields& fields = FieldsOf(side);
    const SetStats stats = StatsOf(set);
    const bool attacker = side == Side::Attacker;
    // The order has to match the side's Stats fields, as the values are paired with them by
    // position.
    const std::array<std::int32_t, 4> values =
        attacker ? std::array{stats.HP, stats.Attack, stats.SpecialAttack, stats.Special}
                 : std::array{stats.HP, stats.Defense, stats.SpecialDefense, stats.Special};

    SetOutcome outcome;
    FieldSet& written = outcome.Written;
    written |= Write(fields.Species, set.Species);
    written |= Write(fields.Level, std::to_string(set.Level));
    for (std::size_t i = 0; i < values.size(); ++i)
        written |= Write(fields.Stats[i], std::to_string(values[i]));

    if (attacker) {
        // Takes the first two moves that the list knows: if only the first of four is unknown, the
        // second and third are chosen. A skill not filled stays empty and clears its box. The
        // views point into the set's own moves.
        std::array<std::string_view, 2> skills{};
        std::size_t chosen = 0;
        for (const std::string& move : set.Moves) {
            if (chosen < skills.size() && IsListMove(move)) skills[chosen++] = move;
        }
        written |= Write(Field::Skill, skills[0]);
        written |= Write(Field::Skill2, skills[1]);
        const bool listed = FindHeldItem(set.Item).has_value();
        // An item outside the list shows as "None" in the box, while the remembered set keeps its
        // name.
        written |= Write(Field::Item, listed ? std::string_view(set.Item) : "None");
        if (IsKnownItem(set.Item) && !ChangesDamage(set.Item, set.Species, true))
            outcome.Notes.push_back(set.Item + ": no effect on its damage");
        // Without a happiness in the set the box keeps its text and is not counted as written, so
        // changing it later does not forget the set.
        if (set.Happiness) written |= Write(Field::Happiness, std::to_string(*set.Happiness));
    } else {
        written |= WriteTicked(Field::DittoMetalPowder, RaisesDefenses(set.Item, set.Species));
        written |= Write(Field::DefenderItem, set.Item.empty() ? "None" : set.Item);
        if (IsKnownItem(set.Item) && !ChangesDamage(set.Item, set.Species, false))
            outcome.Notes.push_back(set.Item + ": none on the damage it takes");
    }

    // Remembered last, because the writes above forget the side's earlier set as soon as they
    // change one of its boxes.
    if (attacker) {
        attackerSet_ = std::make_shared<const vantorel::Set>(set);
        attackerSetWrote_ = written;
    } else {
        defenderSet_ = std::make_shared<const vantorel::Set>(set);
        defenderSetWrote_ = written;
    }
    return outcome;
}

// A remembered set is written back whole, with what the boxes cannot show. Without one, a set is
// put together from the boxes, and a side with no species answers only a note.
SideSetText Form::SetTextOf(Side side) const {
    if (const vantorel::Set* remembered = SideSet(side)) return {WriteSet(*remembered), {}};
    const SideFields& fields = FieldsOf(side);
    if (Text(fields.Species).empty()) return {"", {"No species is chosen on this side."}};

    vantorel::Set set;
    set.Species = Text(fields.Species);
    // Anything but a whole number from 1 to 100 becomes 100: "55" gives 55, "0" and "" give 100.
    set.Level = static_cast<std::int16_t>(WholeNumber(Text(fields.Level), 1, 100).value_or(100));
    if (side == Side::Attacker) {
        for (const Field skill : {Field::Skill, Field::Skill2}) {
            if (!Text(skill).empty()) set.Moves.push_back(Text(skill));
        }
        // The box says "None" where a set leaves its item empty, the reverse of what ApplySet
        // writes.
        if (Text(Field::Item) != "None") set.Item = Text(Field::Item);
        if (const auto happiness = WholeNumber(Text(Field::Happiness), 0, 255))
            set.Happiness = static_cast<std::uint8_t>(*happiness);
        // A Hidden Power type gets the DVs a team builder would give it.
        for (const std::string& move : set.Moves) {
            // The type follows the three characters of the prefix, so "HP Fire" looks up "Fire".
            // The first such move decides, even when no DVs are found for it, as a set has only
            // one group of DVs.
            if (!move.starts_with("HP ")) continue;
            if (const auto best = BestDVsForHiddenPower(std::string_view(move).substr(3))) {
                set.DVs.Attack = best->Attack;
                set.DVs.Defense = best->Defense;
            }
            break;
        }
    } else {
        if (Text(Field::DefenderItem) != "None") set.Item = Text(Field::DefenderItem);
        // The tick stands for the item only when the box names none, so a chosen item is not
        // replaced.
        if (set.Item.empty() && set.Species == "Ditto" && Ticked(Field::DittoMetalPowder))
            set.Item = "Metal Powder";
    }
    return {WriteSet(set),
            {"The stats in the boxes are not a set's: this set has the default DVs and stat "
             "experience."}};
}

}  // namespace vantorel
