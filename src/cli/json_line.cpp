#include "cli/json_line.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>

#include "cli/closest_names.h"
#include "cli/details_json.h"
#include "cli/json_writer.h"
#include "cli/quoted_text.h"
#include "vantorel/report.h"

namespace vantorel::cli {
namespace {

using Json = nlohmann::json;

// Reads the events of one line into a CalcRequest without building a document. Parsing goes on
// after the first problem in the request so that malformed JSON is always reported as such.
class RequestReader final : public nlohmann::json_sax<Json> {
public:
    RequestReader(CalcRequest& request, std::string& error) : request_(request), error_(error) {}

    bool null() override { return Scalar("null"); }
    bool boolean(bool value) override {
        if (depth_ == 0) return TopLevelNotObject(value ? "true" : "false");
        if (!ValueExpected()) return true;
        Note(request_.SetFlag(key_, value, error_));
        return true;
    }
    bool number_integer(number_integer_t value) override { return Number(value); }
    bool number_unsigned(number_unsigned_t value) override { return Number(value); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    bool string(string_t& value) override {
        if (depth_ == 0) return TopLevelNotObject("a string");
        if (!ValueExpected()) return true;
        Note(request_.SetText(key_, value, error_));
        return true;
    }
    bool binary(binary_t&) override { return Scalar("binary data"); }

    bool start_object(std::size_t) override { return Nested("an object"); }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return Nested("an array"); }
    bool end_array() override {
        --depth_;
        return true;
    }

    bool key(string_t& name) override {
        if (depth_ != 1 || failed_) return true;
        if (const auto key = FindInputKey(name)) {
            key_ = *key;
            return true;
        }
        failed_ = true;
        error_ = "unknown key " + Quoted(name) +
                 " (closest: " + QuotedClosestNames(name, InputKeyNames()) + ")";
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        malformed_ = true;
        malformedWhat_ = e.what();
        return false;
    }

    bool Malformed() const { return malformed_; }
    // nlohmann's text without its "[json.exception.parse_error.101] " prefix.
    std::string_view MalformedWhat() const {
        std::string_view what = malformedWhat_;
        const std::size_t end = what.find("] ");
        if (!what.empty() && what.front() == '[' && end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
        return what;
    }
    bool Failed() const { return failed_; }

private:
    // True when the event is the value of a known key of the top-level object.
    bool ValueExpected() const { return depth_ == 1 && !failed_; }

    void Note(bool ok) { failed_ = failed_ || !ok; }

    bool Scalar(std::string_view type) {
        if (depth_ == 0) return TopLevelNotObject(type);
        if (ValueExpected()) {
            failed_ = true;
            error_ = CalcRequest::WrongTypeError(key_, type);
        }
        return true;
    }

    bool Nested(std::string_view type) {
        if (depth_ == 0 && type == "an object") {
            ++depth_;
            return true;
        }
        if (depth_ == 0) return TopLevelNotObject(type);
        if (ValueExpected()) {
            failed_ = true;
            error_ = CalcRequest::WrongTypeError(key_, type);
        }
        ++depth_;
        return true;
    }

    bool TopLevelNotObject(std::string_view type) {
        if (!failed_) {
            failed_ = true;
            error_ = "a line must hold one JSON object, not " + std::string(type);
        }
        return true;
    }

    template <typename Value>
    bool Number(Value value) {
        if (depth_ == 0) return TopLevelNotObject("a number");
        if (!ValueExpected()) return true;
        char buffer[32];
        // Shortest form: 50 -> "50", 1.5 -> "1.5", 50.0 -> "50".
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        Note(request_.SetNumber(key_, std::string_view(buffer, result.ptr), error_));
        return true;
    }

    CalcRequest& request_;
    std::string& error_;
    InputKey key_{};
    int depth_ = 0;
    bool failed_ = false;
    bool malformed_ = false;
    std::string malformedWhat_;
};

void AppendError(std::string_view error, std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    writer.Member("error", error);
    writer.EndObject();
}

void AppendMaxStats(const CalcOutcome& outcome, JsonWriter& writer) {
    writer.Key("MaxStats");
    writer.BeginObject();
    // Named by the boxes' objectNames, as the window's tools know them.
    const auto fill = [&](const MaxStatFill& filled, const std::array<Field, 5>& fields) {
        writer.Member(Info(fields[0]).ObjectName, filled.LevelText);
        for (std::size_t i = 0; i < filled.StatTexts.size(); ++i) {
            writer.Member(Info(fields[i + 1]).ObjectName, filled.StatTexts[i]);
        }
    };
    if (outcome.AttackerFilled) fill(outcome.AttackerFill, kAttackerMaxStatFields);
    if (outcome.DefenderFilled) fill(outcome.DefenderFill, kDefenderMaxStatFields);
    writer.EndObject();
}

}  // namespace

void AppendOutcomeJson(const CalcOutcome& outcome, bool maxStatsAsked, std::string& out) {
    JsonWriter writer(out);
    writer.BeginObject();
    if (!outcome.Completed()) {
        writer.Member("message", *outcome.Message);
        if (maxStatsAsked && outcome.MaxStatsFilled) AppendMaxStats(outcome, writer);
        writer.EndObject();
        return;
    }
    const DamageResults& results = outcome.Results;
    const std::size_t fieldCount = results.Skill2.empty() ? 12 : kDamageFields.size();
    for (std::size_t i = 0; i < fieldCount; ++i) {
        writer.Member(kDamageFields[i].Name, results.*kDamageFields[i].Member);
    }
    writer.Member("EnemyHP", results.EnemyHP);
    writer.Member("AttackPokemon", results.AttackPokemon);
    writer.Member("DefendPokemon", results.DefendPokemon);
    writer.Member("Skill", results.Skill);
    writer.Member("Skill2", results.Skill2);
    writer.Key("Texts");
    writer.BeginObject();
    CellBuffer cell;  // no string per cell: 48 cells a line
    for (std::size_t i = 0; i < fieldCount; ++i) {
        writer.Key(kDamageFields[i].Name);
        writer.PlainString(DamageCellText(results.*kDamageFields[i].Member, results.EnemyHP, cell));
    }
    writer.EndObject();
    if (maxStatsAsked) AppendMaxStats(outcome, writer);
    if (outcome.Details) {
        writer.Key("Details");
        AppendDetailsJson(*outcome.Details, writer);
    }
    writer.EndObject();
}

bool JsonLineAnswerer::Answer(std::string_view line, std::string& out) {
    const std::size_t start = out.size();
    try {
        request_.Reset();
        error_.clear();
        RequestReader reader(request_, error_);
        Json::sax_parse(line.data(), line.data() + line.size(), &reader);
        if (reader.Malformed()) {
            // nlohmann quotes the whole token it read last, which may be most of a long line.
            constexpr std::size_t kWhatLimit = 300;
            const std::string_view what = reader.MalformedWhat();
            const std::string_view shown = Shortened(what, kWhatLimit);
            AppendError(
                "malformed JSON: " + std::string(shown) + (shown.size() < what.size() ? "..." : ""),
                out);
            return false;
        }
        if (reader.Failed() || !request_.CheckMaxStatBoxes(error_)) {
            AppendError(error_, out);
            return false;
        }
        RunRequest(request_, outcome_);
        AppendOutcomeJson(outcome_, request_.IsGiven(kFillMaxStats), out);
        return true;
    } catch (const std::exception& e) {
        // Nothing above is expected to throw but allocation; answer the line all the same.
        out.resize(start);
        AppendError(std::string("internal error: ") + e.what(), out);
        return false;
    }
}

std::string AnswerJsonLine(std::string_view line, bool& hadError) {
    JsonLineAnswerer answerer;
    std::string out;
    hadError = !answerer.Answer(line, out);
    return out;
}

}  // namespace vantorel::cli
