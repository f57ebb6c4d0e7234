#pragma once

#include "core/KeystrokeRecords.h"
#include "core/SessionResult.h"
#include "core/TimeSpan.h"
#include "core/TypingClock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace keystrel {

struct TypingSessionConfiguration {
    // Refuse a space that would start a word or stand next to another space.
    bool preventMultiSpaces = false;
    // While the current input holds no mistake, refuse every input that is not longer than it, so that
    // correctly typed units cannot be deleted or replaced.
    bool stickyCorrect = false;
    // When false, the text and every input are case-folded before any comparison.
    bool isCaseSensitive = true;

    friend bool operator==(const TypingSessionConfiguration&, const TypingSessionConfiguration&) = default;
};

// The session's answer to one input. Texts are UTF-8; counts and indexes are UTF-16 units into the text.
struct ProgressResult {
    // The session's input of the current word (folded when case-insensitive), without a committing space.
    std::string value;
    // What the caller puts back into its input box.
    std::string boxValue;
    bool isAccepted = false;
    bool isNewWord = false;
    int64_t typedCharactersCount = 0;
    int64_t lastCorrectCharacterIndex = 0;
    int64_t newWordStartIndex = 0;
    bool isError = false;
    float currentWPM = 0;
    float currentCPM = 0;
    float accuracyPercentage = 0;
    bool isFinished = false;
    // Present exactly when isFinished.
    std::optional<SessionResult> result;

    friend bool operator==(const ProgressResult&, const ProgressResult&) = default;
};

// How a new input differs from the old one.
struct TextDifference {
    // Length of the common prefix.
    int64_t index = 0;
    // The units added or removed, as text.
    std::string difference;
    TypingOperationType operation = TypingOperationType::remove;

    friend bool operator==(const TextDifference&, const TextDifference&) = default;
};

namespace StringUtility {

// Appending gives a write of the appended units, deleting at the end a remove of the deleted units; a
// same-length replacement or no change gives a remove with nothing; an edit inside reports the units of the
// longer string that start where the two first differ.
[[nodiscard]] TextDifference difference(std::u16string_view newValue, std::u16string_view oldValue);
[[nodiscard]] TextDifference difference(std::string_view newValue, std::string_view oldValue);

} // namespace StringUtility

// The typing engine of one run over one target text. The caller hands it the whole value of its input box
// after every keystroke; the session checks it word by word, logs what changed, records mistakes, commits
// finished words and notices completion. Driven from one thread; the clock is only read.
class TypingSession {
public:
    // The clock must outlive the session. An empty text is accepted: its first accepted input completes
    // the run with zero speeds and an accuracy of 100.
    TypingSession(std::string_view text, const TypingClock& clock, TypingSessionConfiguration configuration,
                  std::optional<std::vector<std::string>> importantWords = std::nullopt);

    // Same length as the input: units whose lowercase mapping has another length stay as they are.
    [[nodiscard]] static std::u16string fold(std::u16string_view units);
    // The folding of one unit on its own: a surrogate unit stays.
    [[nodiscard]] static char16_t foldUnit(char16_t unit);
    // Splits at every space and keeps empty pieces: n spaces give n + 1 pieces.
    [[nodiscard]] static std::vector<std::u16string> splitWords(std::u16string_view units);

    void start();

    // The caller's entry for every keystroke: whole correct words in the box are committed one by one and
    // the rest is one step. Throws TypingSessionError.
    ProgressResult input(std::string_view boxValue);
    // One step of the engine over exactly this input. Throws TypingSessionError.
    ProgressResult step(std::u16string_view input);
    ProgressResult step(std::string_view input);

    // Ends the run whatever its state and builds its result from the last accepted step.
    SessionResult finish(bool isFullyCompleted);
    // Ends a running run early. Throws TypingSessionError (notStarted) when the session is not running.
    SessionResult stop();
    [[nodiscard]] std::vector<WordSpeed> wordsSpeed() const;

    // Compares only the current input with the end of the text.
    [[nodiscard]] bool isComplete() const noexcept;

    [[nodiscard]] ProgressResult refusedResult(std::u16string_view value,
                                               std::optional<std::u16string_view> box = std::nullopt) const;

    [[nodiscard]] const std::string& id() const noexcept { return id_; }
    [[nodiscard]] bool isRunning() const noexcept { return isRunning_; }
    [[nodiscard]] TimeSpan totalTime() const noexcept { return totalTime_; }
    // The clock's reading when the run started.
    [[nodiscard]] int64_t startTimestamp() const noexcept { return startTimestamp_; }
    [[nodiscard]] const std::vector<Mistake>& mistakes() const noexcept { return mistakesInOrder_; }
    // The text as compared: folded when case-insensitive.
    [[nodiscard]] std::string targetText() const;
    // The word being typed as given in the text; empty past the last word.
    [[nodiscard]] std::string currentWord() const;
    // The three parts of the text for drawing; all empty before the first accepted step.
    [[nodiscard]] std::string correctText() const;
    [[nodiscard]] std::string wrongText() const;
    [[nodiscard]] std::string remainingText() const;

private:
    struct CompletedWord {
        size_t word = 0;
        bool isLastWord = false;
    };

    struct Speeds {
        float wpm = 0;
        float cpm = 0;
    };

    [[nodiscard]] int64_t typedLength() const noexcept;
    // Words and characters per minute over the time up to the last accepted step; 0 without time.
    [[nodiscard]] Speeds speeds() const noexcept;
    [[nodiscard]] float accuracy() const noexcept;
    void recordMistake(size_t offset, int64_t wordStart);

    std::string id_;
    TypingSessionConfiguration config_;
    const TypingClock* clock_;
    std::u16string text_;
    std::vector<std::u16string> words_;
    std::vector<std::u16string> matchWords_;
    std::optional<std::unordered_set<std::u16string>> importantWords_;
    // One flag per text position (and one past the end), set once a mistake there has been recorded.
    std::vector<bool> mistakePositions_;
    std::vector<Mistake> mistakesInOrder_;
    std::vector<TypingOperation> operations_;
    std::vector<size_t> operationWords_;
    std::vector<CompletedWord> completedWords_;
    int64_t startTimestamp_ = 0;
    bool isRunning_ = false;
    bool isFinished_ = false;
    bool hasProgress_ = false;
    size_t wordIndex_ = 0;
    int64_t committedLength_ = 0;
    std::u16string currentInput_;
    std::u16string currentBoxValue_;
    int64_t lastCorrectIndex_ = 0;
    bool isError_ = false;
    bool fromNewSection_ = false;
    TimeSpan totalTime_;
};

} // namespace keystrel
