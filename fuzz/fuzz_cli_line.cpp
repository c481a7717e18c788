// SPDX-License-Identifier: MIT
// vantorel-calc's answer to one JSON line: arbitrary bytes, or an object built from the request
// keys with values of every JSON type. Checks that each answer is exactly one line of valid
// JSON and one of an error, a known message or results whose texts match their numbers.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vantorel/setup/input_keys.h"
#include "cli/json_line.h"
#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "fuzz_input.h"
#include "known_messages.h"
#include "vantorel/report.h"
#include "vantorel/results.h"

namespace {

using namespace vantorel;
using fuzz::Require;
using Json = nlohmann::json;

// The harness writes its requests and reads the answers without building JSON trees: their
// allocations, not the code under test, took most of each execution's time.

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;  // the second byte's bounds: no overlong forms, no surrogates
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// A JSON string of `text`; bytes that are not UTF-8 become U+FFFD.
void AppendString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8Length(text.substr(i));
            out += length == 0 ? std::string_view("\\ufffd") : text.substr(i, length);
            i += length == 0 ? 1 : length;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += text[i];
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += text[i];
        }
        ++i;
    }
    out += '"';
}

void AppendNumber(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A value of the kind the key takes, so that most requests get as far as the run.
void AppendFittingValue(cli::InputKey key, fuzz::FuzzInput& input, std::string& out) {
    using cli::ValueKind;
    const cli::InputKeyInfo& info = cli::KeyInfo(key);
    switch (info.Kind) {
        case ValueKind::Species:
            return AppendString(input.Choice(SpeciesRoster()), out);
        case ValueKind::Move:
            return AppendString(input.Choice(MoveCatalogue()), out);
        case ValueKind::Item:
            return AppendString(input.Choice(HeldItemList()), out);
        case ValueKind::Weather:
            return AppendString(input.Choice(WeatherList()), out);
        case ValueKind::Status:
            return AppendString(input.Choice(kDefenderStatusNames), out);
        case ValueKind::Mode:
            return AppendString((input.Byte() & 1) != 0 ? "Stadium" : "CartGame", out);
        case ValueKind::Rules:
            return AppendString((input.Byte() & 1) != 0 ? "Cartridge" : "Classic", out);
        case ValueKind::DefenderItem:
            // Leftovers most of the time: the chances it changes are the ones worth reaching.
            return AppendString((input.Byte() & 3) != 0 ? "Leftovers" : "Charcoal", out);
        case ValueKind::Against:
        case ValueKind::Team:
            // A team of one, not the whole roster: each input stays fast.
            return AppendString(input.Choice(SpeciesRoster()), out);
        case ValueKind::Attackers:
            // Not "all", whose roster would slow every input down.
            return AppendString(input.Text(), out);
        case ValueKind::TwoTeams:
            out += '[';
            AppendString(input.Choice(SpeciesRoster()), out);
            out += ',';
            AppendString(input.Choice(SpeciesRoster()), out);
            out += ']';
            return;
        case ValueKind::MaxStats: {
            static constexpr const char* kSides[] = {"attacker", "defender", "both"};
            return AppendString(kSides[input.Byte() % 3], out);
        }
        case ValueKind::Flag:
            out += (input.Byte() & 1) != 0 ? "true" : "false";
            return;
        case ValueKind::Stage:
        case ValueKind::Counter:
            return AppendString(std::to_string(info.Low + input.Byte() % (info.High - info.Low + 1)),
                                out);
        case ValueKind::Box:
            return AppendString(input.Text(), out);
        case ValueKind::Set:
            return AppendString(input.Choice(SpeciesRoster()) + "\n" + input.Text(), out);
    }
    out += "null";
}

void AppendAnyValue(cli::InputKey key, fuzz::FuzzInput& input, std::string& out) {
    switch (input.Byte() % 8) {
        case 0:
            return AppendString(input.Text(), out);
        case 1: {
            const auto high = static_cast<std::int16_t>(input.Byte() << 8 | input.Byte());
            out += std::to_string(high);
            return;
        }
        case 2: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits = bits << 8 | input.Byte();
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return AppendNumber(value, out);  // NaN and infinities are written as null
        }
        case 3:
            out += "null";
            return;
        case 4:
            out += '[';
            out += std::to_string(input.Byte());
            out += ']';
            return;
        default:
            return AppendFittingValue(key, input, out);
    }
}

std::string StructuredLine(fuzz::FuzzInput& input) {
    const auto& names = cli::InputKeyNames();
    std::string line = "{";
    const int members = input.Byte() % 40;
    for (int i = 0; i < members; ++i) {
        const std::uint8_t pick = input.Byte();
        const auto key = static_cast<cli::InputKey>(pick % names.size());
        if (i > 0) line += ',';
        AppendString(pick < 0xF8 ? std::string(cli::KeyInfo(key).Name) : input.Text(), line);
        line += ':';
        AppendAnyValue(key, input, line);
    }
    line += '}';
    return line;
}

// What the checks need of an answer, read by nlohmann-json's SAX parser, which checks that the
// whole text is valid JSON: the top-level members and those of "Texts".
class AnswerShape final : public nlohmann::json_sax<Json> {
public:
    struct Member {
        std::string Key;
        bool IsString = false;
        bool IsInteger = false;
        bool IsObject = false;
        std::string Text;
        std::int64_t Number = 0;
    };

    bool TopIsObject() const { return topIsObject_; }
    const std::vector<Member>& Top() const { return top_; }
    const std::vector<Member>& Texts() const { return texts_; }

    // The last member of that name, as a parser that keeps one would.
    static const Member* Find(const std::vector<Member>& members, std::string_view key) {
        const Member* found = nullptr;
        for (const Member& member : members)
            if (member.Key == key) found = &member;
        return found;
    }
    static std::size_t Distinct(const std::vector<Member>& members) {
        std::size_t count = 0;
        for (const Member& member : members)
            if (Find(members, member.Key) == &member) ++count;
        return count;
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return value <= INT64_MAX ? Integer(static_cast<std::int64_t>(value)) : true;
    }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t& value) override {
        if (Member* member = Current()) {
            member->IsString = true;
            member->Text = value;
        }
        return true;
    }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        if (depth_ == 0) topIsObject_ = true;
        if (Member* member = Current()) {
            member->IsObject = true;
            inTexts_ = depth_ == 1 && member->Key == "Texts";
        }
        ++depth_;
        return true;
    }
    bool key(string_t& value) override {
        Member member;
        member.Key = value;
        if (depth_ == 1) top_.push_back(std::move(member));
        if (depth_ == 2 && inTexts_) texts_.push_back(std::move(member));
        return true;
    }
    bool end_object() override {
        if (--depth_ == 1) inTexts_ = false;
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // The member whose value comes next, when it is one that is kept.
    Member* Current() {
        if (depth_ == 1 && !top_.empty()) return &top_.back();
        if (depth_ == 2 && inTexts_ && !texts_.empty()) return &texts_.back();
        return nullptr;
    }
    bool Integer(std::int64_t value) {
        if (Member* member = Current()) {
            member->IsInteger = true;
            member->Number = value;
        }
        return true;
    }

    int depth_ = 0;
    bool topIsObject_ = false;
    bool inTexts_ = false;
    std::vector<Member> top_;
    std::vector<Member> texts_;
};

using Member = AnswerShape::Member;

const Member& Required(const std::vector<Member>& members, std::string_view key) {
    const Member* member = AnswerShape::Find(members, key);
    Require(member != nullptr);
    return *member;
}

void CheckResults(const AnswerShape& answer) {
    const Member& hp = Required(answer.Top(), "EnemyHP");
    Require(hp.IsInteger && hp.Number >= INT16_MIN && hp.Number <= INT16_MAX && hp.Number != 0);
    const auto enemyHP = static_cast<std::int16_t>(hp.Number);
    const Member& skill2 = Required(answer.Top(), "Skill2");
    Require(skill2.IsString);
    const std::size_t fields = skill2.Text.empty() ? 12 : 24;
    Require(Required(answer.Top(), "Texts").IsObject);
    Require(AnswerShape::Distinct(answer.Texts()) == fields);
    for (std::size_t i = 0; i < kDamageFields.size(); ++i) {
        const std::string_view name = kDamageFields[i].Name;
        const Member* damage = AnswerShape::Find(answer.Top(), name);
        Require((damage != nullptr) == (i < fields));
        if (i >= fields) continue;
        Require(damage->IsInteger && damage->Number >= INT32_MIN && damage->Number <= INT32_MAX);
        const Member& text = Required(answer.Texts(), name);
        Require(text.IsString &&
                text.Text == DamageCellText(static_cast<std::int32_t>(damage->Number), enemyHP));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A first byte 0x01 asks for a request built from the rest; anything else is a raw line.
    std::string line;
    if (size > 0 && data[0] == 0x01) {
        fuzz::FuzzInput input(data + 1, size - 1);
        line = StructuredLine(input);
    } else {
        line.assign(reinterpret_cast<const char*>(data), size);
    }

    // One answerer for every input, as the program keeps one for every line of a stream: what
    // it keeps from earlier lines must never show in an answer.
    static cli::JsonLineAnswerer answerer;
    std::string out = "kept";  // the answer is appended after what is already there
    const bool ok = answerer.Answer(line, out);
    Require(out.compare(0, 4, "kept") == 0);
    const std::string_view answerText = std::string_view(out).substr(4);
    Require(answerText.find('\n') == std::string_view::npos);
    Require(answerText.find('\r') == std::string_view::npos);

    AnswerShape answer;
    Require(Json::sax_parse(answerText, &answer));  // valid JSON
    Require(answer.TopIsObject());
    const bool isError = AnswerShape::Find(answer.Top(), "error") != nullptr;
    const bool isMessage = AnswerShape::Find(answer.Top(), "message") != nullptr;
    const bool isResults = AnswerShape::Find(answer.Top(), "RBYMinDamage") != nullptr;
    // The tables (against many defenders, against many attackers, team against team) answer
    // their rows instead of one run's numbers.
    const bool isTable = AnswerShape::Find(answer.Top(), "Against") != nullptr ||
                         AnswerShape::Find(answer.Top(), "Attackers") != nullptr ||
                         AnswerShape::Find(answer.Top(), "Matchup") != nullptr;
    Require(isError + isMessage + isResults + isTable == 1);
    Require(ok == !isError);
    if (isError) {
        Require(AnswerShape::Distinct(answer.Top()) == 1 && answer.Top().front().IsString);
    } else if (isMessage) {
        const std::string& message = Required(answer.Top(), "message").Text;
        Require(Required(answer.Top(), "message").IsString);
        Require(fuzz::IsCalculationMessage(message) || fuzz::IsMaxStatMessage(message));
    } else if (isResults) {
        CheckResults(answer);
    }

    // The same line again, now right after itself: the same answer.
    std::string again;
    Require(answerer.Answer(line, again) == ok && again == answerText);
    return 0;
}
