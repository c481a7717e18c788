// SPDX-License-Identifier: MIT
#include "cli/calc_options.h"

#include "vantorel/setup/calc_run.h"
#include "cli/results_table.h"
#include "vantorel/report.h"

namespace vantorel::cli {

namespace {

// Also the heading for fields whose own group has no caption, and for keys without words of their
// own.
constexpr std::string_view kBattle = "Battle conditions";
constexpr std::string_view kOutput = "Output";

// The help text's order: each side's species, level and stats, then the battle. A key left out
// follows these in the field table's order, so that a new key has its option at once.
constexpr auto kHelpOrder = std::to_array<InputKey>({
    kAttackerSet,
    KeyOf(Field::AttackPokemon),
    KeyOf(Field::Level),
    KeyOf(Field::CurrentHP),
    KeyOf(Field::HP),
    KeyOf(Field::Attack),
    KeyOf(Field::SpecialAttack),
    KeyOf(Field::SpecialRBY),
    KeyOf(Field::AttackStage),
    KeyOf(Field::SpecialAttackStage),
    kDefenderSet,
    KeyOf(Field::DefendPokemon),
    KeyOf(Field::EnemyLevel),
    KeyOf(Field::EnemyHP),
    KeyOf(Field::Defense),
    KeyOf(Field::SpecialDefense),
    KeyOf(Field::EnemySpecialRBY),
    KeyOf(Field::DefenseStage),
    KeyOf(Field::SpecialDefenseStage),
    kDefenderItem,
    KeyOf(Field::DefenderStatus),
    KeyOf(Field::LeechSeed),
    KeyOf(Field::Sandstorm),
    KeyOf(Field::Spikes),
    KeyOf(Field::DefenderFirst),
    KeyOf(Field::DefenderHPNow),
    kFillMaxStats,
    KeyOf(Field::Skill),
    KeyOf(Field::Skill2),
    KeyOf(Field::Happiness),
    KeyOf(Field::RageBuilds),
    KeyOf(Field::Burned),
    KeyOf(Field::DefCurl),
    KeyOf(Field::DittoMetalPowder),
    KeyOf(Field::Reflect),
    KeyOf(Field::LightScreen),
    KeyOf(Field::BadgeEffect),
    KeyOf(Field::Repeat),
    KeyOf(Field::Magnitude),
    KeyOf(Field::Turn),
    KeyOf(Field::Item),
    KeyOf(Field::Weather),
    KeyOf(Field::GameMode),
    kRules,
    kDetails,
    kAgainst,
    kAttackers,
    kAttackersTeam,
    kBestOnly,
    kMatchup,
});
// A key listed twice would break CalcOptions, not just the help text: it writes one entry per item
// here and then one per key not yet placed. With N keys and one repeated, that makes N + 1 writes
// into an array of N. The check stops such a list at compile time.
static_assert(kHelpOrder.size() <= kInputKeyCount &&
                  [] {
                      std::array<bool, kInputKeyCount> seen{};
                      for (const InputKey key : kHelpOrder) {
                          const auto index = static_cast<std::size_t>(key);
                          if (index >= kInputKeyCount || seen[index]) return false;
                          seen[index] = true;
                      }
                      return true;
                  }(),
              "kHelpOrder names each key at most once");

// Keys that need their own wording are handled first, then keys that no field backs, and last the
// ordinary fields, described by the field table. The field branch dereferences the optional, so it
// must stay below the test for an empty one. The braces fill CalcOption in member order: key,
// name, help, flag, group and, where given, TakesFile, which is otherwise false.
CalcOption OptionOf(InputKey key) {
    const std::optional<Field> field = FieldOf(key);
    if (key == kDetails) {
        return {key, KeyInfo(key).Option,
                "Also print a description line per move and column, with the knock-out chances",
                true, kOutput};
    }
    if (key == kAgainst) {
        return {key, "--against",
                "all: instead of one run, every move against every species at Max Stat (at the "
                "defender's level when it is 1 to 100, else 100), ranked; see --against-team",
                false, kOutput};
    }
    if (key == kAttackers) {
        return {key, "--attackers",
                "all: instead of one run, the defender against every species at Max Stat (at "
                "the attacker's level when it is 1 to 100, else 100) with each move it can "
                "learn, ranked; see --attackers-team",
                false, kOutput};
    }
    if (key == kAttackersTeam) {
        return {key, "--attackers-team",
                "Instead of one run, the defender against each set of a team in team-export "
                "form, read from FILE (- for standard input), with the set's moves, ranked",
                false, kOutput, true};
    }
    if (key == kBestOnly) {
        return {key, "--best-only",
                "With --attackers or --attackers-team: each attacker's first-ranked move only",
                true, kOutput};
    }
    if (key == kMatchup) {
        return {key, "--matchup",
                "Instead of one run, two teams in team-export form (FILE FILE): each set's best "
                "move against each set of the other, per generation, both ways",
                false, kOutput, true};
    }
    if (key == kAttackerSet || key == kDefenderSet) {
        const bool attacker = key == kAttackerSet;
        // Whole literals: GCC 12 takes the inlined concatenation of a short and a long one
        // for an overflow (-Wstringop-overflow) when linking with LTO.
        constexpr std::string_view kReadFrom =
            "'s set in team-export form, read from FILE (- for standard input), applied first";
        // The two pieces join without a space because the second starts with the possessive: "The
        // attacker" gives "The attacker's set in team-export form, ...".
        std::string help(attacker ? "The attacker" : "The defender");
        help.append(kReadFrom);
        return {key, attacker ? "--attacker-set" : "--defender-set", std::move(help), false,
                attacker ? GroupCaption(FieldGroup::Attacker) : GroupCaption(FieldGroup::Defender),
                true};
    }
    if (key == kRules) {
        return {key, "--rules",
                "Classic (the default: Vantorel's own arithmetic) or Cartridge (the "
                "cartridge's numbers where they differ)",
                false, kBattle};
    }
    if (key == kFillMaxStats) {
        return {key, KeyInfo(key).Option,
                "Max Stat first: attacker, defender or both (an empty level becomes 100)", false,
                kBattle};
    }
    if (!field) {  // a key without words of its own here yet: named as the JSON key
        const InputKeyInfo& info = KeyInfo(key);
        return {key, info.Option, "As the JSON key " + std::string(info.Name),
                info.Kind == ValueKind::Flag, kBattle};
    }
    const FieldInfo& info = Info(*field);
    const std::string_view group = GroupCaption(info.Group);
    // A check box is either on or off, and an option group is reached by an option that stands for
    // one fixed choice, as "--stadium" does for GameMode, so neither takes a value.
    const bool flag = info.Kind == FieldKind::CheckBox || info.Kind == FieldKind::OptionGroup;
    return {key, info.Option, HelpText(*field), flag, group.empty() ? kBattle : group};
}

// Each given set as the boxes it wrote, then its notes, in the manner of the "Max Stat" lines:
//   Set (attacker): Marowak, Level 74, HP 241, Attack 189, Special Attack 147, Special - RBY 147
std::string FormatSets(const CalcOutcome& outcome) {
    // Sides without a set add nothing, so the text is empty when no set was given. RunForTerminal
    // relies on that to decide whether a blank line is due before the results.
    std::string text;
    for (const Side side : {Side::Attacker, Side::Defender}) {
        // Sets holds the attacker at 0 and the defender at 1; a null entry means that side had no
        // set.
        const SetOutcome* applied = outcome.Sets[side == Side::Attacker ? 0 : 1];
        if (applied == nullptr) continue;
        const SideFields& fields = FieldsOf(side);
        const std::string name(fields.Name);
        const Form& form = *outcome.Controls;
        text += "Set (" + name + "): " + form.Text(fields.Species) + ", Level " +
                form.Text(fields.Level);
        for (const Field stat : fields.Stats)
            text += ", " + std::string(Info(stat).Caption) + " " + form.Text(stat);
        text += '\n';
        for (const std::string& note : applied->Notes) text += "Note (" + name + "): " + note + '\n';
    }
    return text;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// first pass places the keys of kHelpOrder and marks them, the second appends the unmarked ones.
// Since no key is listed twice, the two passes together fill the array exactly.
const std::array<CalcOption, kInputKeyCount>& CalcOptions() {
    static const std::array<CalcOption, kInputKeyCount> options = [] {
        std::array<CalcOption, kInputKeyCount> all;
        std::array<bool, kInputKeyCount> placed{};
        std::size_t next = 0;
        for (const InputKey key : kHelpOrder) {
            placed[static_cast<std::size_t>(key)] = true;
            all[next++] = OptionOf(key);
        }
        // Index order is the order of the InputKey values, so a key added to the enumeration but
        // not to kHelpOrder still gets an option, at the end.
        for (std::size_t i = 0; i < kInputKeyCount; ++i) {
            if (!placed[i]) all[next++] = OptionOf(InputKey{static_cast<std::uint8_t>(i)});
        }
        return all;
    }();
    return options;
}

// Lines are filled greedily: an entry joins the current line if it fits, else that line is closed
// with a comma and a new one begins. An entry too long for the width is not split but stands on a
// line of its own.
std::string KeysHelp(std::string_view indent, std::size_t width) {
    std::string text;
    std::string line(indent);
    for (const CalcOption& option : CalcOptions()) {
        const std::string entry = std::string(KeyInfo(option.Key).Name) + " (" +
                                  std::string(option.Name) + ")";
        // A line no longer than its indent holds no entry yet. Without this test an overlong first
        // entry would push out a line of bare indent and comma.
        const bool first = line.size() == indent.size();
        // The 2 is the ", " before the entry and the 1 the comma that closes the line if another
        // follows. At width 80 a line of 50 takes an entry of 27 (50 + 2 + 27 + 1 = 80), but one
        // of 28 makes 81 and wraps.
        if (!first && line.size() + 2 + entry.size() + 1 > width) {
            text += line + ",\n";
            line = indent;
        } else if (!first) {
            line += ", ";
        }
        line += entry;
    }
    return text + line + "\n";
}

// Details are requested from the run if either the rolls or the description lines will be printed,
// as both are rendered from its result. The two are then printed independently of each other,
// rolls first.
CalcReport RunForTerminal(CalcRequest& request, bool rolls) {
    CalcOutcome outcome;
    RunRequest(request, outcome, rolls || request.WantsDetails());
    CalcReport report;
    // This must come before the result is dereferenced below. A stopped run prints its message
    // alone: the request's notes, the sets and the filled boxes are left out.
    if (!outcome.Completed()) {
        // The window's line breaks are CR LF; a terminal wants LF.
        report.Err = JoinedLines(*outcome.Message, "\n") + "\n";
        report.ExitStatus = 1;
        return report;
    }
    // Notes go to standard error and leave the status at 0.
    for (const std::string& note : request.Notes()) report.Err += "note: " + note + "\n";
    report.Out = FormatSets(outcome) + FormatMaxStats(outcome);
    // The blank line separates the set and "Max Stat" lines from the table, so without them the
    // output starts with the table itself.
    if (!report.Out.empty()) report.Out += '\n';
    const RunResult& result = *outcome.Result;
    report.Out += ResultsTableText(result);
    if (rolls) report.Out += '\n' + RollsText(result);
    if (request.WantsDetails()) {
        report.Out += '\n';
        for (const std::string& line : DescriptionLines(result)) report.Out += line + '\n';
    }
    return report;
}

}  // namespace vantorel::cli
