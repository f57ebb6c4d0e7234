#pragma once

#include "core/KeystrokeRecords.h"
#include "core/TimeSpan.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace keystrel {

// The final figures and records of one run. Every figure is finite: a run with no time or an empty text
// reports 0 for its speeds.
struct SessionResult {
    bool isFullyCompleted = false;
    // The session always writes false; a caller that ends a run on its time limit sets it in its own copy.
    bool isTimeOver = false;
    int64_t typedCharactersCount = 0;
    // Every word of the text, reached or not.
    int64_t typedWordsCount = 0;
    float wpm = 0;
    float cpm = 0;
    float accuracy = 0;
    TimeSpan totalTime;
    std::vector<Mistake> errors;
    std::vector<TypingOperation> operations;
    std::vector<WordSpeed> wordsSpeed;

    friend bool operator==(const SessionResult&, const SessionResult&) = default;
};

// The one failure of the typing session: a step or a stop at the wrong point of the run's life. Both cases
// leave the session unchanged.
class TypingSessionError : public std::exception {
public:
    enum class Kind { notStarted, alreadyFinished };

    explicit TypingSessionError(Kind kind) noexcept : kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] const char* what() const noexcept override {
        return kind_ == Kind::notStarted ? "The typing session is not running"
                                         : "The typing session has already finished";
    }

    friend bool operator==(const TypingSessionError& a, const TypingSessionError& b) noexcept {
        return a.kind_ == b.kind_;
    }

private:
    Kind kind_;
};

} // namespace keystrel
