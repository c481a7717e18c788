// SPDX-License-Identifier: MIT
#include "cli/details_json.h"

#include "vantorel/report.h"

#include <vector>

namespace vantorel::cli {
namespace {

// The switch has no default, so a compiler that checks enumerations can point out a new kind
// without a name. The empty string after it serves values outside the enumeration.
std::string_view KindName(KoKind kind) {
    switch (kind) {
        case KoKind::NoStatement:
            return "none";
        case KoKind::NoDamage:
            return "no damage";
        case KoKind::Chances:
            return "chances";
        case KoKind::NeverKnocksOut:
            return "never";
        case KoKind::BeforeFirstUse:
            return "before the first use";
    }
    return "";
}

// Numerator and denominator as decimal strings: above 2^53 they would lose digits as numbers.
void AppendKo(const KoChance& ko, JsonWriter& writer) {
    writer.BeginObject();
    writer.Member("Kind", KindName(ko.Kind));
    writer.Member("Headline", KoHeadline(ko));
    writer.Member("Text", KoLadder(ko));
    writer.Member("FirstHits", ko.FirstHits);
    writer.Member("GuaranteedHits", ko.GuaranteedHits);
    writer.Key("Chances");
    writer.BeginArray();
    for (const KoStep& step : ko.Steps) {
        writer.BeginObject();
        writer.Member("Hits", step.Hits);
        writer.Member("Numerator", step.Chance.Numerator.ToString());
        writer.Member("Denominator", step.Chance.Denominator.ToString());
        writer.Key("Chance");
        // The number is for convenience and may be rounded; the two strings before it carry the
        // exact fraction.
        writer.Double(step.Chance.ToDouble());
        writer.Member("Text", ChanceText(step.Chance));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

// Stands as a plain string where an object would otherwise be, so readers of "KO" and
// "KOWithCriticals" must accept both forms.
constexpr std::string_view kNotInRBY = "not in RBY";

// The array is written even when there are no steps. A caller that wants the key left out has to
// test for that itself, as AppendTurns does for "BeforeFirstUse".
void AppendSteps(std::string_view key, const std::vector<TurnStep>& steps, const TurnPlan& plan,
                 JsonWriter& writer) {
    writer.Key(key);
    writer.BeginArray();
    for (const TurnStep& step : steps) {
        writer.BeginObject();
        writer.Member("Effect", TurnEffectName(step.Effect));
        writer.Member("HP", step.HP);
        // Toxic's amount (and in RBY a badly poisoned defender's Leech Seed's) times its counter.
        if (step.Effect == TurnEffect::Toxic ||
            (plan.SharedToxicCounter && step.Effect == TurnEffect::LeechSeed)) {
            // Written only when true; a step without the key has a fixed amount.
            writer.Key("TimesCounter");
            writer.Bool(true);
        }
        writer.EndObject();
    }
    writer.EndArray();
}

// What acts between uses: "EndOfTurn", the steps after each use in order (beside
// "LeftoversRecovery", kept), and where they apply what acts before the first use, whether the
// defender moves first, the HP it starts from and what counts nothing.
void AppendTurns(const TurnPlan& plan, JsonWriter& writer) {
    std::vector<TurnStep> before;
    // Steps carry signed HP changes while the plan keeps Spikes as an amount, hence the minus: 45
    // becomes a step of -45.
    if (plan.Spikes != 0) before.push_back({TurnEffect::Spikes, -plan.Spikes});
    // Copied step by step: GCC 12 sees a bogus overflow in vector::insert here under LTO.
    if (plan.DefenderFirst)
        for (const TurnStep& step : plan.Own) before.push_back(step);
    // The defender's own steps belong to its move, so their place depends on who moves first. With
    // own step A and end-of-turn step B, a defender moving second gives A, B after each use. One
    // moving first takes A before the first use, and from then on each use is followed by B and
    // then by the A of the next turn.
    std::vector<TurnStep> after = plan.DefenderFirst ? std::vector<TurnStep>() : plan.Own;
    after.insert(after.end(), plan.EndOfTurn.begin(), plan.EndOfTurn.end());
    if (plan.DefenderFirst) after.insert(after.end(), plan.Own.begin(), plan.Own.end());
    AppendSteps("EndOfTurn", after, plan, writer);
    if (!before.empty()) AppendSteps("BeforeFirstUse", before, plan, writer);
    if (plan.DefenderFirst) {
        writer.Key("DefenderFirst");
        writer.Bool(true);
    }
    // Left out at full HP, so a missing key means that the defender starts from MaxHP.
    if (plan.StartHP != plan.MaxHP) writer.Member("StartHP", plan.StartHP);
    if (!plan.Notes.empty()) {
        writer.Key("NotCounted");
        writer.BeginArray();
        for (const TurnNote& note : plan.Notes) writer.String(TurnEffectName(note.Effect));
        writer.EndArray();
    }
}

// Writes one of a move's four columns. The strike count and whether the move exists are kept per
// generation, so a normal column and its critical one share them, while the rolls, range and
// knock-out chances are the column's own. Rolls and the description line are written even for a
// move that is not in the generation.
void AppendColumn(const RunResult& result, std::size_t move, Column column, JsonWriter& writer) {
    const MoveDetails& m = result.Details().Moves[move];
    const GenerationDetails& g = m.Of(GenerationOf(column));
    writer.BeginObject();
    writer.Key("Rolls");
    writer.BeginArray();
    for (const std::int32_t roll : m.RollsOf(column)) writer.Integer(roll);
    writer.EndArray();
    // For a single strike the rolls already show the range of a use, so this is added only where
    // one use can strike more than once.
    if (g.Use.Count != Strikes::One) {
        writer.Key("UseRange");
        writer.BeginObject();
        writer.Member("Lowest", m.UseRangeOf(column).Lowest);
        writer.Member("Highest", m.UseRangeOf(column).Highest);
        writer.EndObject();
    }
    if (g.InGeneration) {
        writer.Key("KO");
        AppendKo(m.KoOf(column), writer);
    } else {
        writer.Member("KO", kNotInRBY);
    }
    writer.Member("Line", DescriptionLine(result, move, column));
    writer.EndObject();
}

// Writes what both columns of a generation share first, then the normal and critical columns, and
// last the chances that combine them. Those last ones belong to neither column and so stand beside
// them.
void AppendGeneration(const RunResult& result, std::size_t move, Generation generation,
                      JsonWriter& writer) {
    const GenerationDetails& g = result.Details().Moves[move].Of(generation);
    const bool rby = generation == Generation::RBY;
    writer.BeginObject();
    // How a use is counted, where it is more than one roll of one strike.
    if (g.Use.Count != Strikes::One) {
        // Any count other than One or Two is written as "2-5", so a new member of Strikes needs a
        // case here.
        writer.Member("Strikes", g.Use.Count == Strikes::Two ? "2" : "2-5");
        writer.Key("OneRollPerUse");
        writer.Bool(g.Use.OneRollPerUse);
    }
    if (g.Use.Recovery > 0) writer.Member("LeftoversRecovery", g.Use.Recovery);
    AppendTurns(g.Turns, writer);
    writer.Key("CriticalChance");
    writer.BeginObject();
    // Both chances are whole numerators over a fixed denominator, which keeps them exact: a
    // HitChance of 128 means 128/256, one half.
    writer.Member("Numerator", g.CriticalChance);
    writer.Member("Denominator", kCriticalChanceDenominator);
    writer.EndObject();
    writer.Key("HitChance");
    writer.BeginObject();
    writer.Member("Numerator", g.HitChance);
    writer.Member("Denominator", 256);
    writer.EndObject();
    writer.Key("Normal");
    AppendColumn(result, move, rby ? Column::RBY : Column::GSC, writer);
    writer.Key("Critical");
    AppendColumn(result, move, rby ? Column::RBYCritical : Column::GSCCritical, writer);
    if (g.InGeneration) {
        writer.Key("KOWithCriticals");
        AppendKo(g.WithCriticals, writer);
    } else {
        writer.Member("KOWithCriticals", kNotInRBY);
    }
    // Only where a use can miss.
    if (g.InGeneration && g.WithCriticalsAndMisses.Kind != KoKind::NoStatement) {
        writer.Key("KOWithCriticalsAndMisses");
        AppendKo(g.WithCriticalsAndMisses, writer);
    }
    writer.EndObject();
}

}  // namespace

// The move number indexes both the result's names and Details().Moves, so the details must have
// been computed and hold an entry for every move. Each method called from here writes complete
// values and closes what it opens, which keeps the nesting of the shared writer valid.
void AppendDetailsJson(const RunResult& result, JsonWriter& writer) {
    writer.BeginObject();
    writer.Key("Moves");
    writer.BeginArray();
    for (std::size_t move = 0; move < result.MoveCount(); ++move) {
        writer.BeginObject();
        writer.Member("Skill", result.MoveName(move));
        if (result.Details().Moves[move].PerStrike) {
            writer.Key("PerStrike");
            writer.Bool(true);
        }
        writer.Key("RBY");
        AppendGeneration(result, move, Generation::RBY, writer);
        writer.Key("GSC");
        AppendGeneration(result, move, Generation::GSC, writer);
        writer.EndObject();
    }
    writer.EndArray();
    // The same lines that the terminal form prints when details are asked for, gathered for the
    // whole run.
    writer.Key("Lines");
    writer.BeginArray();
    for (const std::string& line : DescriptionLines(result)) writer.String(line);
    writer.EndArray();
    writer.EndObject();
}

// Gives code outside this unit the same knock-out object as the details use, while AppendKo itself
// stays local.
void AppendKoJson(const KoChance& ko, JsonWriter& writer) {
    AppendKo(ko, writer);
}

}  // namespace vantorel::cli
