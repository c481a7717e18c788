// SPDX-License-Identifier: MIT
#pragma once
// One calculation request as the main window could hold it: every key checked against what its
// control can show, with the freshly opened window's content for the keys not given.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/form.h"
#include "vantorel/setup/input_keys.h"
#include "vantorel/setup/request_error.h"

namespace vantorel::cli {

enum class MaxStatSides : std::uint8_t { None, Attacker, Defender, Both };

class CalcRequest {
public:
    CalcRequest() { Reset(); }

    // Back to the freshly opened window; keeps the text buffers' capacity for the next request.
    void Reset();

    // Each setter answers false and describes the problem in `error` (naming the key and what it
    // allows) for a value that the window could never produce. A key may be given only once.
    // Every refusal (the checks' below too) is kept as LastError(), for naming its keys otherwise.
    bool SetText(InputKey key, std::string_view text, std::string& error);
    // The texts SetText is given from now on stay as they are until the next Reset (the line
    // being answered): the form refers to them instead of copying each. Reset ends it.
    void ReferToTexts() { referTexts_ = true; }
    // A JSON number, already written as its shortest decimal text.
    bool SetNumber(InputKey key, std::string_view shortestText, std::string& error);
    bool SetFlag(InputKey key, bool value, std::string& error);
    // The "Matchup" key: exactly two non-empty teams' texts.
    bool SetTeams(InputKey key, const std::vector<std::string>& teams, std::string& error);
    // Refuses a JSON value of a type that the key never takes ("null", "an array", ...): false,
    // with its message in `error`.
    bool RefuseWrongType(InputKey key, std::string_view gotType, std::string& error) const {
        return Refuse({RequestErrorKind::WrongType, key, std::string(gotType)}, error);
    }
    // For a key that no request has, with the closest ones.
    static std::string UnknownKeyError(std::string_view name);

    // False, with `error` naming the key and the side, when a box is given with a text that the
    // asked-for "Max Stat" would replace: its stat boxes. A level box is no such box: "Max Stat"
    // writes it only when it is empty, and an empty given box is the fresh window's.
    bool CheckMaxStatBoxes(std::string& error, const KeyNaming& naming = {}) const;

    // Applies the given sets to their sides, as if before every other key. False, with `error`
    // naming the key and the side, when a field that a set writes is given too, or "Max Stat"
    // is asked of a side that has a set: the rule and message form of CheckMaxStatBoxes. A box
    // (or the defender's item) given as an option while the set is not (it came from a setup
    // file) is no error: the option's value replaces what the set wrote, with a note in the
    // set's notes, and the form forgets the set as it does when a person edits such a box;
    // likewise a set given as an option writes over a setup file's boxes, with a note.
    bool ApplySets(std::string& error, const KeyNaming& naming = {});
    // What applying the side's set did; nullptr when no set was given for it.
    const SetOutcome* AppliedSet(Side side) const;

    bool IsGiven(InputKey key) const { return given_[Index(key)]; }
    // Lets `key` be given once more, the new value replacing the old: an option replaces that
    // key of a setup file.
    void AllowReplacing(InputKey key) { given_[Index(key)] = false; }
    // The keys whose members a reader checks as JSON but does not take, so that their values
    // are neither set nor refused: a setup file's keys that the options given beside it replace.
    void SkipKeys(const std::array<bool, kInputKeyCount>& keys) { skipped_ = keys; }
    bool IsSkipped(InputKey key) const { return skipped_[Index(key)]; }
    MaxStatSides FillMaxStats() const { return fill_; }
    bool WantsDetails() const { return details_; }
    // The "Against" text: "all" for the roster, otherwise a team; empty when not given.
    const std::string& Against() const { return against_; }
    // The table against every attacker: "all" for the roster, otherwise a team; empty when
    // neither "Attackers" nor "AttackersTeam" is given.
    const std::string& Attackers() const { return attackers_; }
    bool BestOnly() const { return bestOnly_; }
    // Team against team: the two texts, empty when not given.
    const std::vector<std::string>& Matchup() const { return matchup_; }
    // Which table the request asks for instead of one run, if any; `error` when it names more
    // than one, or "BestOnly" without the table against every attacker.
    bool CheckTables(std::string& error, const KeyNaming& naming = {}) const;
    // What the answer should tell beside its numbers ("DefenderItem: ... changes no chance").
    const std::vector<std::string>& Notes() const { return notes_; }
    // The notes from `first` on that begin with the key's name begin with `as` instead (the
    // options form names the option as typed).
    void RenameInNotes(std::size_t first, std::string_view name, std::string_view as);

    // The latest refusal, typed: its message names keys as `Message(LastError(), naming)` says.
    const RequestError& LastError() const { return lastError_; }

    // The window's content as the request sets it; running commands on it changes it.
    Form& Controls() { return form_; }
    const Form& Controls() const { return form_; }

private:
    static std::size_t Index(InputKey key) { return static_cast<std::size_t>(key); }
    // Keeps `refused` as the latest refusal and writes its message; false.
    bool Refuse(RequestError refused, std::string& error, const KeyNaming& naming = {}) const;
    bool MarkGiven(InputKey key, std::string& error);
    // SetText; `refer` when the form may refer to `text` (ReferToTexts).
    bool StoreText(InputKey key, std::string_view text, std::string& error, bool refer);
    // SetText of every key but a box not given yet.
    bool SetChoice(InputKey key, const InputKeyInfo& info, std::string_view text,
                   std::string& error);
    bool SetDefenderItem(const InputKeyInfo& info, std::string_view text, std::string& error);
    // Writes the field's value in `given` over what a set wrote; the note, or nullopt when the
    // two are the same.
    std::optional<std::string> Replace(Field field, const Form& given, std::string_view option);
    // The note for a setup file's box that an option's set wrote over; nullopt when the set
    // wrote what the box held.
    std::optional<std::string> Displaced(Field field, const Form& before) const;

    Form form_;
    bool referTexts_ = false;
    std::array<bool, kInputKeyCount> given_{};
    std::array<bool, kInputKeyCount> skipped_{};
    MaxStatSides fill_ = MaxStatSides::None;
    bool details_ = false;
    std::string against_;
    std::string attackers_;
    bool bestOnly_ = false;
    std::vector<std::string> matchup_;
    // The sets as read (their notes first), for the attacker and the defender.
    std::array<std::optional<vantorel::Set>, 2> sets_;
    std::array<SetOutcome, 2> applied_;
    std::vector<std::string> notes_;
    mutable RequestError lastError_;
};

}  // namespace vantorel::cli
