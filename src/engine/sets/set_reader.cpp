// SPDX-License-Identifier: MIT
// The team-export text read into sets: line by line, every fault named with its line.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/closest_names.h"
#include "data/moves.h"
#include "data/name_aliases.h"
#include "vantorel/set.h"

namespace vantorel {
namespace {

// Turns team-export text into sets, with an error for what cannot be read and notes for what is
// ignored or unknown. SplitBlocks cuts the text into trimmed, numbered lines grouped by set, and a
// BlockReader takes one group: the first line for species and item, the others by their marker or
// key. Levels, EVs and IVs are held back until Finish, because they may come in any order and the
// Hidden Power check needs both DVs and moves. The lines are views into the caller's text, which
// must outlive the reading. ReadTeam and ReadSet differ in how many sets they accept.
struct Line {
    std::string_view Text;  // trimmed
    std::size_t Number;     // from 1
};

// The carriage return is here so that lines ending in "\r\n" lose it; "\n" is not needed, as
// SplitBlocks cuts there.
constexpr std::string_view kBlanks = " \t\r\f\v";

// Text of nothing but blanks gives an empty view, which callers test for.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Changes A to Z alone, whatever the locale; bytes of accented letters must match exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because std::equal is given no end for `b` and would read past a
// shorter one.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           SameIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// Six characters at least, so that the opening and closing marks cannot overlap: "=====" is no
// header.
bool IsHeader(std::string_view line) {
    return line.size() >= 6 && line.starts_with("===") && line.ends_with("===");
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A whole number, optionally negative; a value beyond a billion saturates, which every range
// check here refuses as too large or too small.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Catches both empty text and a lone "-".
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Capped at each digit, not at the end, so the product never exceeds ten billion plus a
        // digit and any number of digits is read without overflow.
        value = std::min<std::int64_t>(value * 10 + (c - '0'), 1'000'000'000);
    }
    return negative ? -value : value;
}

// The list's entries nearest to `text`, comma-separated ("Thunderbolt, Thunder, Thunderpunch"),
// each quoted when `quoted`.
std::string Closest(NameKind kind, std::string_view text, bool quoted) {
    std::string list;
    for (const std::string_view name : ClosestNames(text, ListNames(kind))) {
        if (!list.empty()) list += ", ";
        list += quoted ? Quoted(name) : std::string(name);
    }
    return list;
}

// A name that is not in its list but within a letter or two of an entry (one in six of its
// letters at most) is a typo, and gets the nearest entries; any other is a name of its own that
// this calculator has no use for ("Swords Dance"), and gets none. Looser, the short moves
// outside the list would be taken for typos ("Spore" of "Snore", "Bide" of "Bite").
bool LooksLikeTypo(NameKind kind, std::string_view text) {
    const std::vector<std::string_view> nearest = ClosestNames(text, ListNames(kind), 1);
    if (nearest.empty()) return false;
    const std::size_t distance = EditDistance(text, nearest.front());
    // One edit needs a name of 6 letters and two need 12. "Spore" is one letter from "Snore" but
    // has 5 letters, so 6 <= 5 fails and it is no typo.
    return distance <= 2 && distance * 6 <= text.size();
}

// The statistics the EVs and IVs lines name; the three Special spellings share one slot.
enum class Slot : std::uint8_t { HP, Attack, Defense, Speed, Special };

struct StatName {
    std::string_view Name;
    Slot Target;
};
// The position in this table indexes `byName` in ReadSlots, and its order is the one StatList
// shows in errors.
constexpr std::array<StatName, 7> kStatNames = {{
    {"HP", Slot::HP}, {"Atk", Slot::Attack}, {"Def", Slot::Defense}, {"SpA", Slot::Special},
    {"SpD", Slot::Special}, {"Spe", Slot::Speed}, {"Spc", Slot::Special},
}};

// What one EVs or IVs line gives: a value per slot, or nothing for an unlisted slot.
using SlotValues = std::array<std::optional<std::int64_t>, 5>;

// Reads one block into the caller's SetReading, one reader for each block. A false answer means
// Error is set, and the set may then be half filled: ReadTeam and ReadSet discard it.
class BlockReader {
public:
    // Unknown moves and Hidden Power mismatches are noted for an attacker's set alone; a
    // defender's moves are still stored.
    BlockReader(SetReading& out, SetRole role)
        : out_(out), noteMoves_(role == SetRole::Attacking) {}

    // Needs at least one line, which SplitBlocks ensures by opening a block just when it has a
    // line to put in it.
    bool Read(std::span<const Line> lines) {
        if (!ReadFirstLine(lines.front())) return false;
        for (const Line& line : lines.subspan(1)) {
            if (!ReadLine(line)) return false;
        }
        Finish();
        return true;
    }

private:
    // Answers false so that a caller can report and stop in one return statement.
    bool Fail(const Line& line, std::string what) {
        out_.Error = "line " + std::to_string(line.Number) + ": " + what;
        return false;
    }
    void Note(std::string what) { out_.Notes.push_back(std::move(what)); }

    // The species in "Nickname (Species)", the gender after it left out; nullopt when the text
    // does not end so.
    static std::optional<std::string_view> SpeciesInParentheses(std::string_view text) {
        for (const std::string_view gender : {"(M)", "(F)"}) {
            if (EndsWithIgnoringCase(text, gender)) {
                text = Trim(text.substr(0, text.size() - gender.size()));
                break;
            }
        }
        if (text.empty() || text.back() != ')') return std::nullopt;
        // The last "(" is taken, so a nickname may hold parentheses of its own. The final ")"
        // stands after it, so the length below, which drops both, cannot go under 0.
        const std::size_t open = text.rfind('(');
        if (open == std::string_view::npos) return std::nullopt;
        return ResolveName(NameKind::Species, Trim(text.substr(open + 1, text.size() - open - 2)));
    }

    bool ReadFirstLine(const Line& line) {
        std::string_view text = line.Text;
        std::string_view item;
        // A nickname may hold "@": a line that ends in its species has no item.
        if (const std::size_t at = text.rfind('@');
            at != std::string_view::npos && !SpeciesInParentheses(text)) {
            // The item must be taken before `text` is cut on the next line, since the cut removes
            // it.
            item = Trim(text.substr(at + 1));
            text = Trim(text.substr(0, at));
            if (item.empty()) return Fail(line, "no item after \"@\"");
        }
        // Done after the item is cut off, because the gender stands before the "@": "Nick
        // (Pikachu) (M) @ Leftovers" leaves "Nick (Pikachu)".
        for (const std::string_view gender : {"(M)", "(F)"}) {
            if (EndsWithIgnoringCase(text, gender)) {
                text = Trim(text.substr(0, text.size() - gender.size()));
                break;
            }
        }
        if (text.empty()) return Fail(line, "no species");

        std::string_view named = text;  // the species as written, for the error
        std::optional<std::string_view> species;
        if (text.back() == ')') {
            if (const std::size_t open = text.rfind('('); open != std::string_view::npos) {
                const std::string_view inner = Trim(text.substr(open + 1, text.size() - open - 2));
                const std::string_view nickname = Trim(text.substr(0, open));
                species = ResolveName(NameKind::Species, inner);
                // The nickname is kept once the parentheses prove to hold a species; "(Pikachu)"
                // alone gives none.
                if (species && !nickname.empty()) out_.Set.Nickname = nickname;
                // The error then quotes what stood in the parentheses instead of the whole line.
                if (!species) named = inner;
            }
        }
        // Also reached when the parentheses held no species, so a listed name that itself ends in
        // ")" can still match as a whole.
        if (!species) {
            species = ResolveName(NameKind::Species, text);
            if (!species)
                return Fail(line, Quoted(named) + " is not a species (closest: " +
                                      Closest(NameKind::Species, named, true) + ")");
        }
        out_.Set.Species = *species;

        if (!item.empty() && !SameIgnoringCase(item, "None") &&
            !SameIgnoringCase(item, "No Item")) {
            if (const auto known = ResolveName(NameKind::Item, item)) {
                out_.Set.Item = *known;
            } else {
                // An unknown item does not fail the set: it is kept as written and noted.
                out_.Set.Item = item;
                Note(LooksLikeTypo(NameKind::Item, item)
                         ? std::string(item) + ": not a held item of the list (closest: " +
                               Closest(NameKind::Item, item, false) + ")"
                         : std::string(item) + ": not a held item known here");
            }
        }
        return true;
    }

    bool ReadLine(const Line& line) {
        const std::string_view text = line.Text;
        // Markers are tested before the colon, so a move line that contains one is not taken for a
        // key. The line is never empty here, as SplitBlocks drops blank lines.
        if (text.front() == '-' || text.front() == '~') return ReadMove(line, Trim(text.substr(1)));
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            // The form without a colon, as in "Adamant Nature"; "Nature: Adamant" is caught by the
            // list of ignored keys.
            if (EndsWithIgnoringCase(text, " Nature")) {
                Note(std::string(text) + ": ignored");
                return true;
            }
            return Fail(line, Quoted(text) + " is not a line of a set");
        }
        const std::string_view key = Trim(text.substr(0, colon));
        const std::string_view value = Trim(text.substr(colon + 1));
        if (SameIgnoringCase(key, "Level")) return ReadNumberLine(line, "Level", value, 1, 100, level_);
        if (SameIgnoringCase(key, "Happiness"))
            return ReadNumberLine(line, "Happiness", value, 0, 255, happiness_);
        // EVs run to 255 and are compared as they are; IVs run to 31 and are compared by their
        // halves.
        if (SameIgnoringCase(key, "EVs")) return ReadSlots(line, "EVs", value, 255, 1, evs_);
        if (SameIgnoringCase(key, "IVs")) return ReadSlots(line, "IVs", value, 31, 2, ivs_);
        // Known lines without a use here are noted and passed over, while an unknown key fails the
        // set, so a misspelt "Level" is not silently lost.
        for (const std::string_view ignored :
             {"Ability", "Shiny", "Gender", "Pokeball", "Ball", "Tera Type", "Gigantamax",
              "Dynamax Level", "Nature"}) {
            if (SameIgnoringCase(key, ignored)) {
                Note(std::string(text) + ": ignored");
                return true;
            }
        }
        return Fail(line, Quoted(text) + " is not a line of a set");
    }

    bool ReadNumberLine(const Line& line, std::string_view name, std::string_view value,
                        std::int64_t low, std::int64_t high, std::optional<std::int64_t>& into) {
        const std::string label = std::string(name) + ": ";
        // `into` is filled by the first such line, so a value there means a repeat.
        if (into) return Fail(line, "a second \"" + std::string(name) + ":\" line");
        const auto number = ParseWhole(value);
        if (!number) return Fail(line, label + Quoted(value) + " is not a whole number");
        // The messages quote the text as written, because `number` may have been capped by
        // ParseWhole.
        if (*number < low) return Fail(line, label + std::string(value) + " is below " + std::to_string(low));
        if (*number > high) return Fail(line, label + std::string(value) + " is above " + std::to_string(high));
        into = *number;
        return true;
    }

    // Every stat name a line may give, as the error lists them.
    static std::string StatList() {
        std::string list;
        for (const StatName& stat : kStatNames) {
            if (!list.empty()) list += ", ";
            list += stat.Name;
        }
        return list;
    }

    // `unit`: how many of the line's values make one step of the stat (2 for IVs, of which the
    // DV is the half).
    bool ReadSlots(const Line& line, std::string_view name, std::string_view value,
                   std::int64_t high, std::int64_t unit, std::optional<SlotValues>& into) {
        const std::string label = std::string(name) + ": ";
        if (into) return Fail(line, "a second \"" + std::string(name) + ":\" line");
        if (value.empty()) return Fail(line, label + "no entries");
        SlotValues slots{};
        // Kept by spelling beside the slots, so that SpA and SpD may both be given while SpA twice
        // is refused.
        std::array<std::optional<std::int64_t>, kStatNames.size()> byName{};
        while (true) {
            const std::size_t slash = value.find('/');
            const std::string_view entry = Trim(value.substr(0, slash));
            // A trailing or doubled slash ends up here, as does a line of slashes alone.
            if (entry.empty()) return Fail(line, label + "an empty entry");
            // A leading minus counts as part of the number, so "-5 Atk" is reported as below 0. No
            // blank is needed before the stat: "252Atk" reads as well.
            std::size_t digits = entry.front() == '-' ? 1 : 0;
            while (digits < entry.size() && entry[digits] >= '0' && entry[digits] <= '9') ++digits;
            const std::string_view numberText = entry.substr(0, digits);
            const std::string_view statText = Trim(entry.substr(digits));
            const auto number = ParseWhole(numberText);
            // "Atk 252" fails here: no digits lead it, so the number text is empty.
            if (!number) return Fail(line, label + Quoted(entry) + " does not begin with a whole number");
            if (*number < 0) return Fail(line, label + std::string(numberText) + " is below 0");
            if (*number > high)
                return Fail(line, label + std::string(numberText) + " is above " + std::to_string(high));
            if (statText.empty()) return Fail(line, label + Quoted(entry) + " names no stat");
            const auto stat = std::find_if(kStatNames.begin(), kStatNames.end(), [&](const StatName& s) {
                return SameIgnoringCase(s.Name, statText);
            });
            if (stat == kStatNames.end())
                return Fail(line, label + Quoted(statText) + " is not a stat (" + StatList() + ")");
            auto& named = byName[static_cast<std::size_t>(stat - kStatNames.begin())];
            if (named) return Fail(line, label + std::string(stat->Name) + " is given twice");
            named = *number;
            auto& slot = slots[static_cast<std::size_t>(stat->Target)];
            // IVs that halve to the same DV agree ("26 SpA / 27 SpD" is the one Special DV 13).
            if (slot && *slot / unit != *number / unit) {
                // SpA and SpD are both the one Special of these generations.
                const auto other = std::find_if(kStatNames.begin(), kStatNames.end(), [&](const StatName& s) {
                    return s.Target == Slot::Special && &s != &*stat &&
                           byName[static_cast<std::size_t>(&s - kStatNames.data())].has_value();
                });
                return Fail(line, label + std::string(other->Name) + " " +
                                      std::to_string(*byName[static_cast<std::size_t>(other - kStatNames.begin())]) +
                                      " and " + std::string(stat->Name) + " " + std::to_string(*number) +
                                      " disagree; both are the one Special");
            }
            // The later of two agreeing values stays: "26 SpA / 27 SpD" keeps 27, which Finish
            // halves to 13.
            slot = *number;
            if (slash == std::string_view::npos) break;
            value.remove_prefix(slash + 1);
        }
        // Stored once the whole line has been read, so a failed line leaves `into` empty.
        into = slots;
        return true;
    }

    bool ReadMove(const Line& line, std::string_view move) {
        if (move.empty()) return Fail(line, "a move line without a move");
        if (out_.Set.Moves.size() == kMaxSetMoves)
            return Fail(line, "a fifth move; a set has at most four");
        if (const auto known = ResolveName(NameKind::Move, move)) {
            out_.Set.Moves.emplace_back(*known);
        } else {
            // An unlisted move keeps its place in the set under its written name, and it counts
            // towards the four.
            out_.Set.Moves.emplace_back(move);
            if (noteMoves_)
                Note(LooksLikeTypo(NameKind::Move, move)
                     ? std::string(move) + ": not a move of the list (closest: " +
                           Closest(NameKind::Move, move, false) + ")"
                     : std::string(move) + ": not a damaging move here");
        }
        return true;
    }

    static std::optional<std::string_view> HiddenPowerTypeOf(std::string_view move) {
        // The list check keeps an unlisted name that merely begins with "HP " from passing as a
        // Hidden Power. For "HP Fire" the answer is "Fire", a view into the move's own string.
        if (!move.starts_with("HP ") || !FindMove(move)) return std::nullopt;
        return move.substr(3);
    }

    void Finish() {
        Set& set = out_.Set;
        // ReadNumberLine has held the level to 1 to 100 and the happiness to 0 to 255, so neither
        // cast loses anything. Without a line the set keeps its default.
        if (level_) set.Level = static_cast<std::int16_t>(*level_);
        if (happiness_) set.Happiness = static_cast<std::uint8_t>(*happiness_);
        if (evs_) {
            const auto experience = [this](Slot slot) {
                // A stat missing from a given EVs line counts as 0; with no EVs line at all, the
                // set's default experience stays.
                const auto ev = (*evs_)[static_cast<std::size_t>(slot)].value_or(0);
                // The square of the EV fits 16 bits up to the limit of 255: 255 * 255 = 65025.
                return static_cast<std::uint16_t>(ev * ev);
            };
            set.StatExperience = {experience(Slot::HP), experience(Slot::Attack),
                                  experience(Slot::Defense), experience(Slot::Speed),
                                  experience(Slot::Special)};
        }
        // Empty both when there is no IVs line and when the line leaves the stat out.
        const auto iv = [this](Slot slot) -> std::optional<std::int64_t> {
            if (!ivs_) return std::nullopt;
            return (*ivs_)[static_cast<std::size_t>(slot)];
        };
        // A stat not given takes IV 31, and 31 / 2 = 15 is the highest DV.
        const auto dv = [&iv](Slot slot) { return static_cast<std::uint8_t>(iv(slot).value_or(31) / 2); };
        set.DVs = {dv(Slot::Attack), dv(Slot::Defense), dv(Slot::Speed), dv(Slot::Special)};

        // Team builders take the best DVs for the Hidden Power type when none are given.
        const bool attackOrDefenseGiven = iv(Slot::Attack) || iv(Slot::Defense);
        bool first = true;
        for (const std::string& move : set.Moves) {
            const auto type = HiddenPowerTypeOf(move);
            if (!type) continue;
            // The first Hidden Power alone may choose DVs, and just Attack and Defense; a later
            // one of another type gets the note below instead of undoing that choice. A given
            // Attack or Defense IV blocks the choice.
            if (first && !attackOrDefenseGiven) {
                if (const auto best = BestDVsForHiddenPower(*type)) {
                    set.DVs.Attack = best->Attack;
                    set.DVs.Defense = best->Defense;
                }
            }
            first = false;
            // Read after the possible change above, so the note tells what the final DVs give.
            const std::string_view given = HiddenPowerType(set.DVs);
            if (noteMoves_ && given != *type) {
                Note("Hidden Power [" + std::string(*type) + "]: these DVs give Hidden Power [" +
                     std::string(given) + "]");
            }
        }

        // Comes last because the choice for Hidden Power can change the HP DV. An IV of 20 halves
        // to 10; if the other DVs make it 15, the note names IV 2 * 15 + 1 = 31.
        if (const auto hp = iv(Slot::HP); hp && *hp / 2 != HPDV(set.DVs)) {
            Note("IVs: HP " + std::to_string(*hp) + " ignored; the other DVs make the HP DV " +
                 std::to_string(HPDV(set.DVs)) + " (IV " + std::to_string(2 * HPDV(set.DVs) + 1) +
                 ")");
        }
    }

    SetReading& out_;
    bool noteMoves_;
    // These stay empty until their line is read, which tells a repeated line from a first one and
    // a missing line from a value of 0.
    std::optional<std::int64_t> level_;
    std::optional<std::int64_t> happiness_;
    std::optional<SlotValues> evs_;
    std::optional<SlotValues> ivs_;
};

struct Block {
    std::vector<Line> Lines;
};

std::vector<Block> SplitBlocks(std::string_view text) {
    std::vector<Block> blocks;
    bool open = false;
    std::size_t number = 0;
    while (true) {
        // Blank lines and headers are counted too, so an error names the line as the user sees it.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        if (line.empty() || IsHeader(line)) {
            // This closes the block without opening another, so several blank lines in a row yield
            // no empty block.
            open = false;
        } else {
            if (!open) blocks.emplace_back();
            open = true;
            blocks.back().Lines.push_back({line, number});
        }
        // The last line has no newline and is handled before leaving; empty text passes once and
        // gives no blocks.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return blocks;
}

}  // namespace

// All or nothing: the first faulty block empties the team and leaves its error. Text without any
// set gives an empty team and no error.
TeamReading ReadTeam(std::string_view text, SetRole role) {
    TeamReading team;
    for (const Block& block : SplitBlocks(text)) {
        SetReading reading;
        if (!BlockReader(reading, role).Read(block.Lines)) {
            team.Error = std::move(reading.Error);
            team.Sets.clear();
            return team;
        }
        team.Sets.push_back(std::move(reading));
    }
    return team;
}

SetReading ReadSet(std::string_view text) {
    const std::vector<Block> blocks = SplitBlocks(text);
    SetReading reading;
    if (blocks.empty()) {
        reading.Error = "no set in the text";
        return reading;
    }
    // On failure the error stays while the half-read set and its notes are dropped. A fault in the
    // first set is thus reported before the presence of a second.
    if (!BlockReader(reading, SetRole::Attacking).Read(blocks.front().Lines)) {
        reading.Set = {};
        reading.Notes.clear();
    } else if (blocks.size() > 1) {
        // Must come before the error is written, as it clears the whole reading, Error included.
        reading = {};
        reading.Error = "line " + std::to_string(blocks[1].Lines.front().Number) +
                        ": a second set begins here; give one set";
    }
    return reading;
}

}  // namespace vantorel
