// SPDX-License-Identifier: MIT
#include "vantorel/setup/request_reader.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "setup/closest_names.h"
#include "setup/flat_line.h"
#include "setup/json_fault.h"
#include "setup/json_number.h"
#include "setup/quoted_text.h"
#include "vantorel/setup/member_value.h"

namespace vantorel::cli {

namespace od = simdjson::ondemand;
using simdjson::error_code;

struct RequestReader::Parser {
    FlatLineReader Flat;  // the common shape of a line, without simdjson
    od::parser Parser;
    // The line with simdjson's padding after it: the parser reads whole blocks past the end.
    std::vector<char> Padded;
    std::string NumberText;  // a long number token, NUL-terminated for strtod
};

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Which of two literals the token is, white space after it allowed; nullopt for neither. The
// token is compared whole, since simdjson takes "false8" for false at the top of a line.
std::optional<bool> Literal(std::string_view token, std::string_view yes, std::string_view no) {
    const std::string_view word = WithoutTrailingSpace(token);
    if (word == yes) return true;
    if (word == no) return false;
    return std::nullopt;
}

bool IsLiteral(std::string_view token) {
    return Literal(token, "true", "false").has_value() || Literal(token, "null", "null").has_value();
}

// A string value without an escape is taken straight from the line, which simdjson has checked
// for valid UTF-8 and unescaped control characters; one with an escape is unescaped.
// Inlined into the reader's walk: a call of its own costs a line about 1,000 instructions.
[[gnu::always_inline]] inline error_code StringText(od::value& value, std::string_view& text) {
    const std::string_view token = WithoutTrailingSpace(value.raw_json_token());
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
        const std::string_view inner = token.substr(1, token.size() - 2);
        if (inner.find('\\') == std::string_view::npos) {
            text = inner;
            od::raw_json_string raw;
            return value.get_raw_json_string().get(raw);  // moves past the string
        }
    }
    return value.get_string().get(text);
}

// A NUL byte outside a string ends the JSON text: the line is read up to it, as it always was.
std::string_view BeforeNul(std::string_view line) {
    std::size_t nul = line.find('\0');
    if (nul == std::string_view::npos) return line;
    bool inString = false;
    for (std::size_t i = 0; i < nul; ++i) {
        if (line[i] == '"') {
            inString = !inString;
        } else if (line[i] == '\\' && inString) {
            ++i;
        }
    }
    // Inside a string the NUL is an unescaped control character, an error either way.
    return inString ? line : line.substr(0, nul);
}

std::string_view Describe(error_code code) {
    switch (code) {
        case simdjson::EMPTY:
            return "no JSON value";
        case simdjson::UTF8_ERROR:
            return "invalid UTF-8";
        case simdjson::UNESCAPED_CHARS:
            return "a control character in a string must be escaped";
        case simdjson::UNCLOSED_STRING:
            return "a string is not closed";
        case simdjson::STRING_ERROR:
            return "invalid escape in a string";
        case simdjson::NUMBER_ERROR:
            return "invalid number";
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR:
        case simdjson::INCORRECT_TYPE:
            return "invalid literal";
        case simdjson::TRAILING_CONTENT:
            return "unexpected content after the value";
        case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
            return "unexpected end of input";
        case simdjson::TAPE_ERROR:
            return "unexpected character";
        default:
            return simdjson::error_message(code);
    }
}

// " at line 3, column 5" for `where` in `json`, whose first line is `firstLine`.
std::string PlaceOf(std::string_view json, std::size_t firstLine, const char* where) {
    const std::string_view before(json.data(), static_cast<std::size_t>(where - json.data()));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line =
        firstLine + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column =
        1 + (lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1);
    return " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// For the parser's structural errors, which say only that the braces do not balance or that
// some character is wrong: what is wrong and where, found by reading the structure; nullopt
// when the structure holds.
struct Fault {
    std::string What;
    std::size_t Offset;
};
std::optional<Fault> StructuralFault(std::string_view json, error_code code) {
    if (code != simdjson::INCOMPLETE_ARRAY_OR_OBJECT && code != simdjson::TAPE_ERROR)
        return std::nullopt;
    const JsonFault fault = FindJsonFault(json);
    switch (fault.Kind) {
        case JsonFaultKind::UnexpectedCharacter:
            return Fault{"unexpected character " + NameOfCharacter(json, fault.Offset),
                         fault.Offset};
        case JsonFaultKind::ContentAfterValue:
            return Fault{std::string(Describe(simdjson::TRAILING_CONTENT)), fault.Offset};
        case JsonFaultKind::EndOfInput:
            return Fault{std::string(Describe(simdjson::INCOMPLETE_ARRAY_OR_OBJECT)), json.size()};
        case JsonFaultKind::None:
            break;
    }
    return std::nullopt;
}

// One walk over a line. Members after the first refused one are still read as JSON, and a
// syntax error anywhere outranks a refusal.
class LineWalk {
public:
    LineWalk(std::string_view json, std::size_t firstLine, CalcRequest& request,
             std::string& error, std::string& scratch)
        : json_(json), firstLine_(firstLine), request_(request), error_(error),
          scratch_(scratch) {}

    ReadOutcome Run(od::document& document);
    // The input's line number of `where` in the text.
    std::size_t LineOf(const char* where) const {
        return firstLine_ + static_cast<std::size_t>(std::count(json_.data(), where, '\n'));
    }
    const char* RefusedAt() const { return refusedAt_; }

private:
    bool Malformed(error_code code, const char* where) { return Malformed(Describe(code), where); }
    bool Malformed(std::string_view what, const char* where);
    bool Syntax(error_code code);

    bool TopLevelScalar(od::document& document, od::json_type type, std::string_view token);
    bool Object(od::object object);
    bool Member(InputKey key, od::value value);
    bool Nested(od::value value, od::json_type type);
    bool Scalar(od::value value, od::json_type type);
    bool Texts(InputKey key, od::value value);
    bool Number(std::string_view token, const char* where, std::string_view& text);
    void Refuse(bool accepted) { refused_ = refused_ || !accepted; }
    void TopLevelNotObject(std::string_view type) {
        refused_ = true;
        error_ = "a line must hold one JSON object, not " + std::string(type);
    }

    std::string_view json_;
    std::size_t firstLine_;
    od::document* document_ = nullptr;
    CalcRequest& request_;
    std::string& error_;
    std::string& scratch_;
    char number_[32] = {};
    bool refused_ = false;
    bool malformed_ = false;
    const char* refusedAt_ = nullptr;  // where the first refused member begins
};

bool LineWalk::Malformed(std::string_view what, const char* where) {
    malformed_ = true;
    error_ = "parse error";
    if (where != nullptr && where >= json_.data() && where <= json_.data() + json_.size()) {
        error_ += PlaceOf(json_, firstLine_, where);
    }
    error_ += ": ";
    error_ += what;
    return false;
}

// A syntax error found by simdjson. A structural one is placed and named by reading the
// structure: simdjson takes a complete value followed by more ("{} x") and a wrong character
// inside an object ("{\"a\":1 x") alike for an unclosed value. Any other is placed where its
// iterator stopped, or at the end.
bool LineWalk::Syntax(error_code code) {
    if (const std::optional<Fault> fault = StructuralFault(json_, code)) {
        return Malformed(fault->What, json_.data() + fault->Offset);
    }
    const char* where = nullptr;
    if (code == simdjson::INCOMPLETE_ARRAY_OR_OBJECT ||
        document_->current_location().get(where) != simdjson::SUCCESS) {
        where = json_.data() + json_.size();
    }
    return Malformed(code, where);
}

bool LineWalk::Number(std::string_view token, const char* where, std::string_view& text) {
    switch (JsonNumberText(token, scratch_, number_, text)) {
        case NumberProblem::None:
            return true;
        case NumberProblem::Invalid:
            return Malformed("invalid number", where);
        case NumberProblem::Overflow:
            return Malformed("number too large", where);
    }
    return false;
}

ReadOutcome LineWalk::Run(od::document& document) {
    document_ = &document;
    od::json_type type{};
    bool ok = true;
    if (const error_code typeError = document.type().get(type)) {
        ok = Syntax(typeError);
    } else if (type == od::json_type::object) {
        od::object object;
        const error_code code = document.get_object().get(object);
        ok = !code ? Object(object) : Syntax(code);
    } else if (type == od::json_type::array) {
        od::value value;
        const error_code code = document.get_value().get(value);
        ok = !code ? Nested(value, type) : Syntax(code);
        if (ok) TopLevelNotObject("an array");
    } else {
        // A lone scalar: checked as JSON all the same, since a malformed line says so first.
        std::string_view token;
        if (const error_code code = document.raw_json_token().get(token)) {
            ok = Syntax(code);
        } else if (token.data() + token.size() != json_.data() + json_.size()) {
            ok = Malformed(simdjson::TRAILING_CONTENT, token.data() + token.size());
        } else {
            ok = TopLevelScalar(document, type, token);
        }
    }
    // Nothing but white space may follow an object or array.
    const char* after = nullptr;
    const bool container = type == od::json_type::object || type == od::json_type::array;
    if (ok && container && !document.current_location().get(after)) {
        Malformed(simdjson::TRAILING_CONTENT, after);
    }
    if (malformed_) return ReadOutcome::Malformed;
    return refused_ ? ReadOutcome::Refused : ReadOutcome::Read;
}

bool LineWalk::TopLevelScalar(od::document& document, od::json_type type,
                              std::string_view token) {
    switch (type) {
        case od::json_type::string: {
            std::string_view text;
            if (const error_code code = document.get_string().get(text)) return Syntax(code);
            TopLevelNotObject("a string");
            return true;
        }
        case od::json_type::number: {
            std::string_view text;
            if (!Number(token, token.data(), text)) return false;
            TopLevelNotObject("a number");
            return true;
        }
        default: {
            const std::string_view word = WithoutTrailingSpace(token);
            if (!IsLiteral(word)) {
                return Malformed("invalid literal", token.data());
            }
            TopLevelNotObject(word);
            return true;
        }
    }
}

bool LineWalk::Object(od::object object) {
    for (auto member : object) {
        od::field field;
        if (const error_code code = std::move(member).get(field)) return Syntax(code);
        // Where the member begins, for the line of a refusal; taken before the key is read.
        const char* start = field.key().raw();
        std::string_view name;
        if (const error_code code = field.unescaped_key().get(name)) {
            return Syntax(code);
        }
        std::optional<InputKey> key;
        const bool wasRefused = refused_;
        if (!refused_) {
            key = MemberKey(name, error_);
            if (!key) refused_ = true;
        }
        if (!Member(key.value_or(InputKey{}), field.value())) return false;
        if (refused_ && !wasRefused && start >= json_.data() &&
            start <= json_.data() + json_.size())
            refusedAt_ = start;
    }
    return true;
}

// One member's value; the request sees it only while nothing has been refused.
bool LineWalk::Member(InputKey key, od::value value) {
    od::json_type type{};
    if (const error_code code = value.type().get(type)) return Syntax(code);
    const bool wanted = !refused_ && !request_.IsSkipped(key);
    const auto give = [&](const MemberValue& given) {
        if (wanted) Refuse(GiveMember(request_, key, given, error_));
    };
    switch (type) {
        case od::json_type::string: {
            std::string_view text;
            if (const error_code code = StringText(value, text)) {
                return Syntax(code);
            }
            give({JsonType::String, text, false, nullptr});
            return true;
        }
        case od::json_type::number: {
            const std::string_view token = value.raw_json_token();
            std::string_view text;
            if (!Number(token, token.data(), text)) return false;
            give({JsonType::Number, text, false, nullptr});
            return true;
        }
        case od::json_type::boolean: {
            const std::string_view token = value.raw_json_token();
            const std::optional<bool> flag = Literal(token, "true", "false");
            if (!flag) return Malformed("invalid literal", token.data());
            give({JsonType::Boolean, {}, *flag, nullptr});
            return true;
        }
        case od::json_type::null:
            if (!Scalar(value, type)) return false;
            give({JsonType::Null, {}, false, nullptr});
            return true;
        case od::json_type::array:
            if (wanted && KeyInfo(key).Kind == ValueKind::TwoTeams) return Texts(key, value);
            give({JsonType::Array, {}, false, nullptr});
            return Nested(value, type);
        case od::json_type::object:
            give({JsonType::Object, {}, false, nullptr});
            return Nested(value, type);
    }
    return Syntax(simdjson::TAPE_ERROR);
}

// An array of strings for the key; any other element refuses it, and is only checked.
bool LineWalk::Texts(InputKey key, od::value value) {
    od::array array;
    if (const error_code code = value.get_array().get(array)) return Syntax(code);
    std::vector<std::string> texts;
    bool strings = true;
    for (auto element : array) {
        od::value item;
        if (const error_code code = element.get(item)) return Syntax(code);
        od::json_type type{};
        if (const error_code code = item.type().get(type)) return Syntax(code);
        if (type == od::json_type::string) {
            std::string_view text;
            if (const error_code code = StringText(item, text)) return Syntax(code);
            texts.emplace_back(text);
            continue;
        }
        strings = false;
        const bool checked = type == od::json_type::array || type == od::json_type::object
                                 ? Nested(item, type)
                                 : Scalar(item, type);
        if (!checked) return false;
    }
    Refuse(GiveMember(request_, key, {JsonType::Array, {}, false, strings ? &texts : nullptr},
                      error_));
    return true;
}

// A scalar inside a nested value, or a null: only checked.
bool LineWalk::Scalar(od::value value, od::json_type type) {
    switch (type) {
        case od::json_type::string: {
            std::string_view text;
            const error_code code = value.get_string().get(text);
            return !code || Syntax(code);
        }
        case od::json_type::number: {
            const std::string_view token = value.raw_json_token();
            std::string_view text;
            return Number(token, token.data(), text);
        }
        case od::json_type::boolean:
        case od::json_type::null: {
            const std::string_view token = value.raw_json_token();
            return IsLiteral(token) || Malformed("invalid literal", token.data());
        }
        default:
            return Syntax(simdjson::TAPE_ERROR);
    }
}

// An array or object checked to its end with a stack of our own, so that any depth of nesting
// is read without recursion.
bool LineWalk::Nested(od::value start, od::json_type startType) {
    struct Level {
        bool IsObject = false;
        od::array_iterator Array;
        od::object_iterator Members;

        // simdjson's iterators differ from their end while the container is open.
        bool Open() const { return IsObject ? Members != Members : Array != Array; }
        void Next() {
            if (IsObject) {
                ++Members;
            } else {
                ++Array;
            }
        }
    };
    std::vector<Level> levels;
    const auto open = [&](od::value value, od::json_type type) {
        Level level;
        level.IsObject = type == od::json_type::object;
        error_code code = simdjson::SUCCESS;
        if (level.IsObject) {
            od::object object;
            code = value.get_object().get(object);
            if (!code) code = object.begin().get(level.Members);
        } else {
            od::array array;
            code = value.get_array().get(array);
            if (!code) code = array.begin().get(level.Array);
        }
        if (code) return Syntax(code);
        levels.push_back(level);
        return true;
    };
    if (!open(start, startType)) return false;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (!level.Open()) {
            levels.pop_back();
            if (!levels.empty()) levels.back().Next();
            continue;
        }
        od::value value;
        if (level.IsObject) {
            od::field field;
            std::string_view name;
            error_code code = (*level.Members).get(field);
            if (!code) code = field.unescaped_key().get(name);
            if (code) return Syntax(code);
            value = field.value();
        } else if (const error_code code = (*level.Array).get(value)) {
            return Syntax(code);
        }
        od::json_type type{};
        if (const error_code code = value.type().get(type)) return Syntax(code);
        if (type == od::json_type::array || type == od::json_type::object) {
            if (!open(value, type)) return false;
            continue;
        }
        if (!Scalar(value, type)) return false;
        levels.back().Next();
    }
    return true;
}

}  // namespace

RequestReader::RequestReader() : parser_(std::make_unique<Parser>()) {}

RequestReader::~RequestReader() = default;

ReadOutcome RequestReader::Read(std::string_view line, CalcRequest& request, std::string& error,
                                std::size_t firstLine) {
    const char* refusedAt = nullptr;
    if (const std::optional<ReadOutcome> flat = parser_->Flat.Read(line, request, error, refusedAt)) {
        refusedLine_ = firstLine + (refusedAt != nullptr
                                        ? static_cast<std::size_t>(std::count(line.data(), refusedAt, '\n'))
                                        : 0);
        return *flat;
    }
    // A byte order mark may open a JSON text.
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    line = BeforeNul(line);
    std::vector<char>& padded = parser_->Padded;
    if (padded.size() < line.size() + simdjson::SIMDJSON_PADDING) {
        padded.resize(line.size() + simdjson::SIMDJSON_PADDING);
    }
    if (!line.empty()) std::memcpy(padded.data(), line.data(), line.size());
    std::memset(padded.data() + line.size(), 0, simdjson::SIMDJSON_PADDING);
    const std::string_view json(padded.data(), line.size());

    LineWalk walk(json, firstLine, request, error, parser_->NumberText);
    od::document document;
    if (const error_code code =
            parser_->Parser.iterate(simdjson::padded_string_view(json, padded.size()))
                .get(document)) {
        if (const std::optional<Fault> fault = StructuralFault(json, code)) {
            error = "parse error" + PlaceOf(json, firstLine, json.data() + fault->Offset) + ": " +
                    fault->What;
            return ReadOutcome::Malformed;
        }
        // No place is known; on a one-line text the line is.
        error = json.find('\n') == std::string_view::npos
                    ? "parse error at line " + std::to_string(firstLine) + ": "
                    : std::string("parse error: ");
        error += Describe(code);
        return ReadOutcome::Malformed;
    }
    const ReadOutcome outcome = walk.Run(document);
    refusedLine_ = walk.RefusedAt() != nullptr ? walk.LineOf(walk.RefusedAt()) : firstLine;
    return outcome;
}

}  // namespace vantorel::cli
