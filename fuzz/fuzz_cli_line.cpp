// SPDX-License-Identifier: MIT
// vantorel-calc's answer to one JSON line: arbitrary bytes, or an object built from the request
// keys with values of every JSON type. Checks that each answer is exactly one line of valid
// JSON and one of an error, a known message or results whose texts match their numbers.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/input_keys.h"
#include "cli/json_line.h"
#include "data/held_items.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/weather.h"
#include "engine/damage_results.h"
#include "fuzz_input.h"
#include "known_messages.h"

namespace {

using namespace vantorel;
using fuzz::Require;
using Json = nlohmann::json;

std::string Dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A value of the kind the key takes, so that most requests get as far as the run.
Json FittingValue(cli::InputKey key, fuzz::FuzzInput& input) {
    using cli::ValueKind;
    const cli::InputKeyInfo& info = cli::KeyInfo(key);
    switch (info.Kind) {
        case ValueKind::Species:
            return input.Choice(SpeciesRoster());
        case ValueKind::Move:
            return input.Choice(MoveCatalogue());
        case ValueKind::Item:
            return input.Choice(HeldItemList());
        case ValueKind::Weather:
            return input.Choice(WeatherList());
        case ValueKind::Mode:
            return (input.Byte() & 1) != 0 ? "Stadium" : "CartGame";
        case ValueKind::Rules:
            return (input.Byte() & 1) != 0 ? "Cartridge" : "Classic";
        case ValueKind::MaxStats: {
            static constexpr const char* kSides[] = {"attacker", "defender", "both"};
            return kSides[input.Byte() % 3];
        }
        case ValueKind::Flag:
            return (input.Byte() & 1) != 0;
        case ValueKind::Stage:
        case ValueKind::Counter:
            return std::to_string(info.Low + input.Byte() % (info.High - info.Low + 1));
        case ValueKind::Box:
            return input.Text();
    }
    return nullptr;
}

Json AnyValue(cli::InputKey key, fuzz::FuzzInput& input) {
    switch (input.Byte() % 8) {
        case 0:
            return input.Text();
        case 1: {
            const auto high = static_cast<std::int16_t>(input.Byte() << 8 | input.Byte());
            return high;
        }
        case 2: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits = bits << 8 | input.Byte();
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;  // NaN and infinities are written as null
        }
        case 3:
            return nullptr;
        case 4:
            return Json::array({input.Byte()});
        default:
            return FittingValue(key, input);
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
        line += Dumped(pick < 0xF8 ? Json(names[pick % names.size()]) : Json(input.Text()));
        line += ':';
        line += Dumped(AnyValue(key, input));
    }
    line += '}';
    return line;
}

void CheckResults(const Json& answer) {
    const auto enemyHP = answer.at("EnemyHP").get<std::int16_t>();
    Require(enemyHP != 0);
    const std::size_t fields = answer.at("Skill2").get<std::string>().empty() ? 12 : 24;
    const Json& texts = answer.at("Texts");
    Require(texts.size() == fields);
    for (std::size_t i = 0; i < kDamageFields.size(); ++i) {
        const std::string name(kDamageFields[i].Name);
        Require(answer.contains(name) == (i < fields));
        if (i >= fields) continue;
        const auto damage = answer.at(name).get<std::int32_t>();
        Require(texts.at(name).get<std::string>() == DamageCellText(damage, enemyHP));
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

    std::string out = "kept";  // the answer is appended after what is already there
    cli::JsonLineAnswerer answerer;
    const bool ok = answerer.Answer(line, out);
    Require(out.compare(0, 4, "kept") == 0);
    const std::string_view answerText = std::string_view(out).substr(4);
    Require(answerText.find('\n') == std::string_view::npos);
    Require(answerText.find('\r') == std::string_view::npos);
    Require(Json::accept(answerText));

    const Json answer = Json::parse(answerText);
    Require(answer.is_object());
    const bool isError = answer.contains("error");
    const bool isMessage = answer.contains("message");
    const bool isResults = answer.contains("RBYMinDamage");
    Require(isError + isMessage + isResults == 1);
    Require(ok == !isError);
    if (isError) {
        Require(answer.size() == 1 && answer.at("error").is_string());
    } else if (isMessage) {
        const std::string message = answer.at("message").get<std::string>();
        Require(fuzz::IsCalculationMessage(message) || fuzz::IsMaxStatMessage(message));
    } else {
        CheckResults(answer);
    }

    // An answerer keeps buffers between lines; a second answer must not depend on the first.
    std::string again;
    Require(answerer.Answer(line, again) == ok && again == answerText);
    return 0;
}
