// SPDX-License-Identifier: MIT
#include "vantorel/setup/calc_request.h"

#include <algorithm>
#include <span>

#include "setup/closest_names.h"
#include "setup/quoted_text.h"
#include "vantorel/between_uses.h"
#include "vantorel/ids.h"
#include "vantorel/names.h"

namespace vantorel::cli {
namespace {

// Every text a spinner box can show, so that a checked value can point at constant storage.
constexpr std::array<std::string_view, 17> kSpinnerTexts = {
    "-6", "-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
};

// The spinner's text for `text`, or "" when no click of the spinner writes it: the spinner
// writes the shortest decimal form only ("+1", "01" and " 1" never appear).
std::string_view SpinnerText(std::string_view text, const InputKeyInfo& info) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Two digits at most also keeps the value within 99, so the sum below cannot overflow.
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits.front() == '0')) {
        return {};
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
        value = value * 10 + (c - '0');
    }
    if (negative) {
        if (value == 0) return {};  // "-0"
        value = -value;
    }
    // This test has to come before the table is read: it keeps the index inside kSpinnerTexts as
    // long as each spinner's range lies within -6 ... 10.
    if (value < info.Low || value > info.High) return {};
    // The table starts at "-6", so -6 is entry 0, 0 is entry 6 and 10 is entry 16.
    return kSpinnerTexts[static_cast<std::size_t>(value + 6)];
}

// "-12", "0", "7": a whole number as the spinner would write it, whatever its size.
bool IsShortestInteger(std::string_view text) {
    // No number is computed here, so a text of any length can be judged. Only the message of a
    // refused spinner text depends on the answer.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || (text.front() == '0' && text.size() > 1)) return false;
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An entry of the attacker's held-item list, exactly as written.
std::optional<std::string_view> HeldItemNamed(std::string_view text) {
    const std::optional<ItemId> item = FindItem(text);
    // The held-item list is taken to be the front of the item numbering: an index at or past its
    // size is a known item that the attacker's list does not offer.
    if (!item || item->Index >= ListNames(NameList::HeldItems).size()) return std::nullopt;
    return ItemName(*item);
}

// Taken from the modes themselves, so the allowed names in a message and the names FindGameMode is
// asked for are the same texts.
constexpr std::array<std::string_view, 2> kModeNames = {GameModeName(kGameModes[0]),
                                                        GameModeName(kGameModes[1])};
// Built at compile time from kAllRules, in its order, so an added rule set shows up here without a
// second list to maintain.
constexpr std::array<std::string_view, kAllRules.size()> kRulesNames = [] {
    std::array<std::string_view, kAllRules.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = RulesName(kAllRules[i]);
    return names;
}();
// Runs parallel to kSides below: the position of a name here picks the entry there, so the two
// must change together.
constexpr std::array<std::string_view, 3> kSideNames = {"attacker", "defender", "both"};
constexpr std::array<MaxStatSides, 3> kSides = {MaxStatSides::Attacker, MaxStatSides::Defender,
                                                MaxStatSides::Both};

// What is wrong with a value: the texts after the key's name.
std::string NotInList(std::string_view text, std::string_view what,
                      std::span<const std::string_view> names) {
    // Meant for long lists, where only the closest names are quoted; OneOf quotes a short list in
    // full.
    return Quoted(text) + " is not " + std::string(what) +
           " (closest: " + QuotedClosestNames(text, names) + ")";
}

// A list entry typed in other letter case ("pikachu") chooses the entry as the list spells it;
// a text that matches several entries so, or none, is not in the list.
template <typename Choose, typename Refuse>
bool ChooseIgnoringCase(std::string_view text, std::string_view what,
                        std::span<const std::string_view> names, const Choose& choose,
                        const Refuse& refuse) {
    // Both callbacks return the setter's own result, true for stored and false for refused, so the
    // caller can return this directly.
    if (const auto name = FindIgnoringCase(text, names)) return choose(*name);
    return refuse(NotInList(text, what, names));
}

std::string OneOf(std::string_view text, std::span<const std::string_view> names) {
    return Quoted(text) + " is not allowed; allowed: " + QuotedList(names);
}

}  // namespace

// Makes the request ready for the next set of keys. applied_ is not cleared: AppliedSet shows an
// entry only while that side's set is held, and reading a new set overwrites the entry.
void CalcRequest::Reset() {
    form_.Reset();
    referTexts_ = false;
    given_.fill(false);
    skipped_.fill(false);
    fill_ = MaxStatSides::None;
    details_ = false;
    against_.clear();
    attackers_.clear();
    bestOnly_ = false;
    matchup_.clear();
    sets_[0].reset();
    sets_[1].reset();
    notes_.clear();
}

// Returns false in every case, so a setter or check can store the error, write its message and
// stop in one return statement. The error is kept in lastError_ apart from its text.
bool CalcRequest::Refuse(RequestError refused, std::string& error, const KeyNaming& naming) const {
    lastError_ = std::move(refused);
    error = Message(lastError_, naming);
    return false;
}

// Called before the value is looked at, so a key whose value is then refused still counts as
// given, and a second attempt at it is refused as a repeat.
bool CalcRequest::MarkGiven(InputKey key, std::string& error) {
    if (given_[Index(key)]) return Refuse({RequestErrorKind::GivenTwice, key, {}}, error);
    given_[Index(key)] = true;
    return true;
}

bool CalcRequest::SetText(InputKey key, std::string_view text, std::string& error) {
    // referTexts_ decides whether a box's text is referred to or stored by the form; when it is
    // referred to, the caller's text has to stay in place while the form is in use.
    return StoreText(key, text, error, referTexts_);
}

bool CalcRequest::StoreText(InputKey key, std::string_view text, std::string& error,
                            bool refer) {
    const InputKeyInfo& info = KeyInfo(key);
    // Most keys of a line are boxes that take any text: no more to it than storing it.
    if (info.Kind == ValueKind::Box && !given_[Index(key)]) {
        // Marked here because this path skips MarkGiven. A box that was given already does not
        // enter this branch but goes on to SetChoice, where MarkGiven refuses it.
        given_[Index(key)] = true;
        if (refer)
            form_.Refer(*FieldOf(key), text);
        else
            form_.Set(*FieldOf(key), text);
        return true;
    }
    return SetChoice(key, info, text, error);
}

bool CalcRequest::SetChoice(InputKey key, const InputKeyInfo& info, std::string_view text,
                            std::string& error) {
    // Tested before MarkGiven, so a value of the wrong type does not use up the key.
    if (info.Kind == ValueKind::Flag)
        return Refuse({RequestErrorKind::WrongType, key, "a string"}, error);
    if (!MarkGiven(key, error)) return false;
    // Every choice is a text of constant storage: a list's or a spinner's.
    const auto choose = [this, key](std::string_view chosen) {
        // Referring without a copy is sound only because of that: the text passed in by the caller
        // must not reach this, only the list's own spelling of it.
        form_.Refer(*FieldOf(key), chosen);
        return true;
    };
    // Each case below supplies only the words on the value; the key and the error kind are added
    // here.
    const auto refuse = [&](std::string what) {
        return Refuse({RequestErrorKind::Value, key, std::move(what)}, error);
    };
    switch (info.Kind) {
        case ValueKind::Box:
            form_.Set(*FieldOf(key), text);
            return true;
        case ValueKind::Stage:
        case ValueKind::Counter:
            // An empty result covers two failures, which the message tells apart. With a range of
            // -6 to 6, "9" is a whole number outside the range, while "+1" is a text the spinner
            // does not show.
            if (const std::string_view chosen = SpinnerText(text, info); !chosen.empty())
                return choose(chosen);
            return refuse(Quoted(text) +
                          (IsShortestInteger(text) ? " is outside its spinner's range"
                                                   : " is not a text its spinner shows") +
                          "; allowed: \"" + std::to_string(info.Low) + "\" to \"" +
                          std::to_string(info.High) + "\"");
        case ValueKind::Species:
            // The key still counts as given, but the form's box is left as it was.
            if (text.empty()) return true;  // nothing chosen
            // Three attempts, strictest first: the list's exact entry, which also hands its index
            // to the form, then whatever ResolveName accepts, and last a refusal with the closest
            // names.
            if (const auto id = FindSpecies(text)) {
                form_.ReferListed(*FieldOf(key), SpeciesName(*id), id->Index);
                return true;
            }
            if (const auto name = ResolveName(NameKind::Species, text)) return choose(*name);
            return refuse(NotInList(text, "a species", ListNames(NameList::Species)));
        case ValueKind::Move:
            // Handled as for a species: empty text is accepted and leaves the box alone, and the
            // exact entry is tried before ResolveName.
            if (text.empty()) return true;
            if (const auto id = FindMove(text)) {
                form_.ReferListed(*FieldOf(key), MoveName(*id), id->Index);
                return true;
            }
            if (const auto name = ResolveName(NameKind::Move, text)) return choose(*name);
            return refuse(NotInList(text, "a move", ListNames(NameList::Moves)));
        case ValueKind::Item:
            // The exact entry goes first, so a correct name does not depend on the looser lookups.
            if (const auto item = HeldItemNamed(text)) return choose(*item);
            // A resolved name is checked against the held-item list once more, since being a known
            // item is not enough for this box.
            if (const auto name = ResolveName(NameKind::Item, text); name && HeldItemNamed(*name))
                return choose(*name);
            return ChooseIgnoringCase(text, "a held item", ListNames(NameList::HeldItems), choose,
                                      refuse);
        case ValueKind::Weather:
            // The exact name goes first; only a text that FindWeather does not know is compared
            // without regard to letter case.
            if (const auto weather = FindWeather(text)) return choose(WeatherName(*weather));
            return ChooseIgnoringCase(text, "a weather", ListNames(NameList::Weathers), choose,
                                      refuse);
        case ValueKind::Status:
            return ChooseIgnoringCase(text, "a status", kDefenderStatusNames, choose, refuse);
        case ValueKind::Mode:
            if (const auto name = FindIgnoringCase(text, kModeNames)) {
                // The dereference relies on FindGameMode knowing each name in kModeNames; the same
                // holds for FindRules and kRulesNames below.
                form_.SetGame(*FindGameMode(*name));
                return true;
            }
            return refuse(OneOf(text, kModeNames));
        case ValueKind::MaxStats:
            if (const auto name = FindIgnoringCase(text, kSideNames)) {
                const auto at = std::find(kSideNames.begin(), kSideNames.end(), *name);
                // Only remembered here. The boxes are filled when the request runs, so the order
                // in which the keys arrive does not matter.
                fill_ = kSides[static_cast<std::size_t>(at - kSideNames.begin())];
                return true;
            }
            return refuse(OneOf(text, kSideNames));
        case ValueKind::Set: {
            // The set is read at once, so that its errors name this key, but it is written to the
            // form only by ApplySets, when all the boxes given are known.
            SetReading reading = ReadSet(text);
            if (!reading.Error.empty()) return refuse(std::move(reading.Error));
            const std::size_t side = key == kAttackerSet ? 0 : 1;
            sets_[side] = std::move(reading.Set);
            // Starts the side's outcome afresh with the notes of the reading; ApplySets appends
            // its own notes and fills in Written.
            applied_[side] = {{}, std::move(reading.Notes), {}};
            return true;
        }
        case ValueKind::Rules:
            if (const auto name = FindIgnoringCase(text, kRulesNames)) {
                form_.SetRules(*FindRules(*name));
                return true;
            }
            return refuse(OneOf(text, kRulesNames));
        case ValueKind::DefenderItem:
            return SetDefenderItem(info, text, error);
        case ValueKind::Against:
            // Other text is stored as it stands, without reading the team here.
            if (text.empty()) return refuse("empty; allowed: \"all\" or a team's text");
            against_.assign(text);
            return true;
        case ValueKind::Attackers:
            if (text != "all")
                return refuse(Quoted(text) + " is not \"all\" (a team: AttackersTeam)");
            // Shares attackers_ with the Team case below, which is why CheckTables refuses the two
            // keys together.
            attackers_.assign(text);
            return true;
        case ValueKind::Team:
            if (text.empty()) return refuse("empty; allowed: a team's text");
            attackers_.assign(text);
            return true;
        case ValueKind::TwoTeams:
            // One text cannot hold two teams; they come through SetTeams.
            return Refuse({RequestErrorKind::WrongType, key, "a string"}, error);
        case ValueKind::Flag:
            break;
    }
    return false;  // not reached: flags were refused above
}

bool CalcRequest::SetDefenderItem(const InputKeyInfo& info, std::string_view text,
                                  std::string& error) {
    // "None" is tried ahead of the item lookup, in any letter case, and stored as the literal so
    // that the form can refer to it.
    if (FindIgnoringCase(text, std::array<std::string_view, 1>{"None"})) {
        form_.Refer(Field::DefenderItem, "None");
        return true;
    }
    const std::optional<std::string_view> name = ResolveName(NameKind::Item, text);
    if (!name) {
        // "None" is put in front of the items so that a misspelling of it can find it among the
        // closest names.
        std::vector<std::string_view> names = {"None"};
        const std::span<const std::string_view> items = ListNames(NameList::SetItems);
        names.insert(names.end(), items.begin(), items.end());
        return Refuse(
            {RequestErrorKind::Value, kDefenderItem, NotInList(text, "a held item", names)}, error);
    }
    form_.Refer(Field::DefenderItem, *name);  // the list's own name
    // An item without effect on the result is accepted with a note instead of being refused. The
    // note starts with the key's name, which is the part RenameInNotes exchanges.
    if (*name != "Leftovers" && *name != "Bright Powder")
        notes_.push_back(std::string(info.Name) + ": " + Quoted(*name) +
                         " changes no knock-out chance here; only \"Leftovers\" and \"Bright "
                         "Powder\" do");
    return true;
}

// Lets a caller put another name for the key, such as an option's, in front of notes already
// written. Only notes from `first` on that begin with `name` change, and only at their start;
// later mentions in the text stay.
void CalcRequest::RenameInNotes(std::size_t first, std::string_view name, std::string_view as) {
    for (std::size_t i = first; i < notes_.size(); ++i) {
        if (notes_[i].starts_with(name)) notes_[i].replace(0, name.size(), as);
    }
}

bool CalcRequest::SetNumber(InputKey key, std::string_view shortestText, std::string& error) {
    // Boxes and spinners are the kinds that can take a number, as its text; for the others it is
    // the wrong type, refused before the key is marked as given.
    const ValueKind kind = KeyInfo(key).Kind;
    if (kind != ValueKind::Box && kind != ValueKind::Stage && kind != ValueKind::Counter)
        return Refuse({RequestErrorKind::WrongType, key, "a number"}, error);
    // The reader writes each number's text over the last one's: the form keeps a copy.
    return StoreText(key, shortestText, error, false);
}

bool CalcRequest::SetFlag(InputKey key, bool value, std::string& error) {
    if (KeyInfo(key).Kind != ValueKind::Flag)
        return Refuse({RequestErrorKind::WrongType, key, value ? "true" : "false"}, error);
    if (!MarkGiven(key, error)) return false;
    // These two flags belong to the request itself; any other flag is a check box on the form.
    if (key == kDetails)
        details_ = value;
    else if (key == kBestOnly)
        bestOnly_ = value;
    else
        form_.SetTicked(*FieldOf(key), value);
    return true;
}

bool CalcRequest::SetTeams(InputKey key, const std::vector<std::string>& teams,
                            std::string& error) {
    const InputKeyInfo& info = KeyInfo(key);
    if (info.Kind != ValueKind::TwoTeams)
        return Refuse({RequestErrorKind::WrongType, key, "an array"}, error);
    if (!MarkGiven(key, error)) return false;
    // The size is tested first, so the two elements are read only when they exist. One text gives
    // "got 1 value", and two with a blank among them give "got 2 values with an empty one".
    if (teams.size() != 2 || teams[0].empty() || teams[1].empty()) {
        return Refuse({RequestErrorKind::Value, key,
                       "expected two teams' texts, got " + std::to_string(teams.size()) +
                           (teams.size() == 1 ? " value" : " values") +
                           (teams.size() == 2 ? " with an empty one" : "")},
                      error);
    }
    matchup_ = teams;
    return true;
}

bool CalcRequest::CheckTables(std::string& error, const KeyNaming& naming) const {
    if (!bestOnly_ && !IsGiven(kAgainst) && !IsGiven(kAttackers) && !IsGiven(kAttackersTeam) &&
        !IsGiven(kMatchup))
        return true;  // most requests: one run
    // Collected in a fixed order, so the message does not depend on the order of the keys: with
    // kMatchup and kAgainst both given, kAgainst is named first.
    std::vector<InputKey> tables;
    for (const InputKey key : {kAgainst, kAttackers, kAttackersTeam, kMatchup})
        if (IsGiven(key)) tables.push_back(key);
    if (tables.size() > 1) {
        return Refuse({RequestErrorKind::Excludes, tables[0], {}, tables[1]}, error, naming);
    }
    // attackers_ is filled only by the kAttackers and kAttackersTeam keys, so kBestOnly is refused
    // beside kAgainst or kMatchup as well as alone.
    if (bestOnly_ && attackers_.empty())
        return Refuse({RequestErrorKind::NeedsTable, kBestOnly, {}}, error, naming);
    return true;
}

// Has to run before the request does: the fill writes these same boxes, and afterwards they would
// look as if they had been given.
bool CalcRequest::CheckMaxStatBoxes(std::string& error, const KeyNaming& naming) const {
    for (const SideFields& side : kSideFields) {
        const MaxStatSides fills =
            side.Which == Side::Attacker ? MaxStatSides::Attacker : MaxStatSides::Defender;
        // Leaves out a side that is not to be filled; with no fill asked for, both sides are
        // passed over.
        if (fill_ != fills && fill_ != MaxStatSides::Both) continue;
        for (const Field field : side.Stats) {
            // The text counts, not whether the key was given, so a box given as empty does not
            // stand in the way.
            if (form_.Text(field).empty()) continue;
            const std::string sides(fill_ == MaxStatSides::Both ? "both" : side.Name);
            return Refuse({RequestErrorKind::MaxStatWritesBox, KeyOf(field), sides, {}, side.Which},
                          error, naming);
        }
    }
    return true;
}

std::string CalcRequest::UnknownKeyError(std::string_view name) {
    // An unknown name has no InputKey, so the name itself travels as the error's text.
    return Message({RequestErrorKind::UnknownKey, {}, std::string(name)});
}

bool CalcRequest::ApplySets(std::string& error, const KeyNaming& naming) {
    if (!sets_[0] && !sets_[1]) return true;  // most requests: nothing to apply or check
    static constexpr std::array<Side, 2> kSides = {Side::Attacker, Side::Defender};
    static constexpr std::array<InputKey, 2> kKeys = {kAttackerSet, kDefenderSet};
    // In the options form the command line outranks a setup file: an option's box replaces
    // what the file's set wrote, and an option's set the file's boxes. From one source (both
    // options, or keys of one line) a box beside a set that writes it is an error.
    const bool anyOption = std::any_of(naming.AsOption.begin(), naming.AsOption.end(),
                                       [](bool option) { return option; });
    // True only when the winner is an option and the loser is not. For two options, or two keys of
    // one line, it is false both ways round, which leads to the refusals below.
    const auto outranks = [&](InputKey winner, InputKey loser) {
        return anyOption && naming.AsOption[Index(winner)] && !naming.AsOption[Index(loser)];
    };
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        if (!sets_[i]) continue;
        const bool maxStat = fill_ == MaxStatSides::Both ||
                             fill_ == (i == 0 ? MaxStatSides::Attacker : MaxStatSides::Defender);
        const InputKey setKey = kKeys[i];
        // Refused whatever the sources are: a set and Max Stat would both write the same side, and
        // neither rank settles that.
        if (maxStat) {
            return Refuse(
                {RequestErrorKind::SetWritesMaxStat, kFillMaxStats, {}, setKey, kSides[i]}, error,
                naming);
        }
        // Only the defender has an item key of its own beside the set, hence the test for i == 1.
        // If one of the two outranks the other, the loop below settles the box.
        const bool itemGiven = i == 1 && given_[Index(kDefenderItem)];
        if (itemGiven && !outranks(kDefenderItem, setKey) && !outranks(setKey, kDefenderItem)) {
            return Refuse({RequestErrorKind::SetGivesItem, kDefenderItem, {}, setKey, kSides[i]},
                          error, naming);
        }
        // What the form held before the set wrote its boxes: the other source's values.
        const std::optional<Form> before = anyOption ? std::optional<Form>(form_) : std::nullopt;
        // Overwrites the form's boxes, so the copy above has to be taken first. The copy exists
        // only with anyOption, and outranks cannot be true without it, so reading *before below is
        // sound.
        SetOutcome outcome = form_.ApplySet(kSides[i], *sets_[i]);
        std::vector<std::string>& notes = applied_[i].Notes;
        notes.insert(notes.end(), outcome.Notes.begin(), outcome.Notes.end());
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            // A conflict needs both: the set wrote the box and the user gave it. given_ is read by
            // field number here, which relies on the fields' keys being numbered as the fields
            // are.
            if (!outcome.Written.test(f) || !given_[f]) continue;
            const Field field = FieldAt(f);
            const InputKey key = KeyOf(field);
            std::optional<std::string> note;
            // An option's box wins over a file's set: Replace writes the given value back into the
            // form, which holds the set's value by now.
            if (outranks(key, setKey)) {
                note =
                    Replace(field, *before,
                            naming.AsOption[Index(key)] ? KeyInfo(key).Option : KeyInfo(key).Name);
            } else if (outranks(setKey, key)) {
                // An option's set wins over a file's box. The form already holds the right value,
                // so only a note is made.
                note = Displaced(field, *before);
            } else {
                return Refuse({RequestErrorKind::SetWritesBox, key, {}, setKey, kSides[i]}, error,
                              naming);
            }
            // No note comes back when both sources agree on the value.
            if (note) notes.push_back(std::move(*note));
        }
        // Covers what the set wrote, including boxes that Replace has since given another value.
        applied_[i].Written = outcome.Written;
    }
    return true;
}

namespace {

// A box's value as a note quotes it: its text, or a check box's true or false.
std::string ValueText(const Form& form, Field field) {
    // A check box is turned into a word, so that the comparisons and notes below can treat it like
    // a text box.
    if (Info(field).Kind == FieldKind::CheckBox) return form.Ticked(field) ? "true" : "false";
    return form.Text(field);
}

}  // namespace

std::optional<std::string> CalcRequest::Displaced(Field field, const Form& before) const {
    // `before` holds the form as the setup left it and form_ what the set made of it; equal values
    // mean nothing was displaced.
    const std::string old = ValueText(before, field);
    const std::string written = ValueText(form_, field);
    if (old == written) return std::nullopt;
    return "the set's " + Quoted(written) + " replaces the setup's " +
           std::string(KeyInfo(KeyOf(field)).Name) + " " + Quoted(old);
}

std::optional<std::string> CalcRequest::Replace(Field field, const Form& given,
                                                std::string_view option) {
    const bool check = Info(field).Kind == FieldKind::CheckBox;
    const std::string wanted = ValueText(given, field);
    // Read before the form is changed below: the note quotes the set's value, which would be gone
    // afterwards.
    const std::string written = ValueText(form_, field);
    if (wanted == written) return std::nullopt;  // the set stays as it was
    if (check)
        form_.SetTicked(field, given.Ticked(field));
    else
        form_.Set(field, wanted);
    return std::string(option) + " " + Quoted(wanted) + " replaces the set's " + Quoted(written);
}

// Null means that no set was given for the side. Otherwise it points into the request, so it
// follows later changes there and must not outlive it.
const SetOutcome* CalcRequest::AppliedSet(Side side) const {
    const std::size_t i = side == Side::Attacker ? 0 : 1;
    return sets_[i] ? &applied_[i] : nullptr;
}

}  // namespace vantorel::cli
