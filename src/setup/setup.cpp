// SPDX-License-Identifier: MIT
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantorel/setup/input_keys.h"
#include "vantorel/setup/json_writer.h"
#include "vantorel/setup/setup.h"
#include "vantorel/refusal.h"
#include "vantorel/rules.h"
#include "vantorel/set.h"

namespace vantorel::cli {
namespace {

// One member of a setup: its key and its value, written as JSON.
struct Member {
    std::string_view Key;
    std::string Value;
};

std::string JsonString(std::string_view text) {
    std::string out;
    {
        JsonWriter writer(out);
        writer.String(text);
    }
    return out;
}

// The side's remembered set as its member, the fields it wrote added to `written`: those are
// the set's, and a request may not give them beside it.
std::optional<Member> SetMember(const Form& form, Side side, FieldSet& written) {
    const vantorel::Set* set = form.SideSet(side);
    if (!set) return std::nullopt;
    Form probe;
    written |= probe.ApplySet(side, *set).Written;
    const InputKey key = side == Side::Attacker ? kAttackerSet : kDefenderSet;
    return Member{KeyInfo(key).Name, JsonString(WriteSet(*set))};
}

// A field's member, or nullopt when it holds what the fresh window holds.
std::optional<Member> FieldMember(const Form& form, const Form& fresh, Field field) {
    const FieldInfo& info = Info(field);
    switch (info.Kind) {
        case FieldKind::CheckBox:
            if (form.Ticked(field) == fresh.Ticked(field)) return std::nullopt;
            return Member{info.Key, form.Ticked(field) ? "true" : "false"};
        case FieldKind::OptionGroup:
            if (form.Game() == fresh.Game()) return std::nullopt;
            return Member{info.Key, JsonString(GameModeName(form.Game()))};
        default:
            if (form.Text(field) == fresh.Text(field)) return std::nullopt;
            return Member{info.Key, JsonString(form.Text(field))};
    }
}

// The keys beyond the fields and the sets (the rules) each add one entry here: the member the
// form gives, or nullopt while it is the fresh window's.
using ExtraMember = std::optional<Member> (*)(const Form& form);

std::optional<Member> RulesMember(const Form& form) {
    if (form.Rules() == Rules::Classic) return std::nullopt;
    return Member{KeyInfo(kRules).Name, JsonString(RulesName(form.Rules()))};
}

constexpr std::array<ExtraMember, 1> kExtraMembers = {&RulesMember};

}  // namespace

std::string WriteSetup(const Form& form, SetupLayout layout) {
    static const Form fresh;
    std::vector<Member> members;
    // A remembered set stands for the boxes it wrote.
    FieldSet bySets;
    for (const Side side : {Side::Attacker, Side::Defender}) {
        if (auto member = SetMember(form, side, bySets)) members.push_back(std::move(*member));
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (bySets.test(i)) continue;
        if (auto member = FieldMember(form, fresh, FieldAt(i))) members.push_back(std::move(*member));
    }
    for (const ExtraMember extra : kExtraMembers) {
        if (auto member = extra(form)) members.push_back(std::move(*member));
    }
    if (members.empty()) return "{}";
    const bool lines = layout == SetupLayout::Lines;
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ',';
        if (lines) out += "\n  ";
        out += '"';
        out += members[i].Key;
        out += lines ? "\": " : "\":";
        out += members[i].Value;
    }
    out += lines ? "\n}" : "}";
    return out;
}


bool OpenSetupRequest(CalcRequest& request, Form& form, std::string& error) {
    if (!request.ApplySets(error) || !request.CheckMaxStatBoxes(error)) return false;
    Form& read = request.Controls();
    const MaxStatSides sides = request.FillMaxStats();
    const bool both = sides == MaxStatSides::Both;
    for (const auto& [side, asked] :
         {std::pair{Side::Attacker, both || sides == MaxStatSides::Attacker},
          std::pair{Side::Defender, both || sides == MaxStatSides::Defender}}) {
        if (!asked) continue;
        if (const FormOutcome filled = read.MaxStat(side); filled.Refusal) {
            error = RefusalMessage(*filled.Refusal);
            return false;
        }
    }
    form = read;
    return true;
}

}  // namespace vantorel::cli
