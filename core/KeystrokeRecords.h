#pragma once

#include "core/JsonWriter.h"
#include "core/TimeSpan.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace keystrel {

enum class TypingOperationType : int { write = 0, remove = 1 };

// One accepted step of a run: what the box value's change added or removed and where.
struct TypingOperation {
    std::string character;
    int64_t index = 0;
    TypingOperationType type = TypingOperationType::write;
    int64_t timestamp = 0;
    bool isError = false;
    int64_t textIndex = -1;

    friend bool operator==(const TypingOperation&, const TypingOperation&) = default;
};

// One mistyped text position: the expected character and when it was missed.
struct Mistake {
    std::string word;
    std::string character;
    int64_t index = 0;
    TimeSpan timeSpan;

    friend bool operator==(const Mistake&, const Mistake&) = default;
};

// The speed of one timed word.
struct WordSpeed {
    std::string word;
    float wpm = 0;
    float cpm = 0;
    int64_t sequence = 0;

    friend bool operator==(const WordSpeed&, const WordSpeed&) = default;
};

// JSON forms with the service's PascalCase keys. The writers write the keys sorted, as stored JSON has
// them, and throw std::invalid_argument (see JsonWriter); the readers throw DecodingError.
void writeJson(JsonWriter& writer, const TypingOperation& operation);
void from_json(const nlohmann::json& json, TypingOperation& operation);
void writeJson(JsonWriter& writer, const Mistake& mistake);
void from_json(const nlohmann::json& json, Mistake& mistake);
void writeJson(JsonWriter& writer, const WordSpeed& speed);
// Throws what writeJson throws for a speed whose figures are not finite, naming WPMs before CPMs.
void requireWritable(const WordSpeed& speed);
void from_json(const nlohmann::json& json, WordSpeed& speed);

} // namespace keystrel
