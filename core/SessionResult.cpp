/*
 * Ends a typing run and gathers its final figures and records. A stop is accepted only while the
 * run is active and goes through the same closing step that marks it finished, so a second stop
 * throws. The word speeds are worked out from the operation log at that moment.
 */
#include "core/SessionResult.h"

#include "core/CheckedCast.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <algorithm>

namespace keystrel {

namespace {

// A word whose keystrokes all fall within one tick reading is still given a finite speed.
constexpr int64_t shortestWordTicks = TimeSpan::ticksPerMillisecond;

} // namespace

SessionResult TypingSession::finish(bool isFullyCompleted) {
    isFinished_ = true;
    isRunning_ = false;
    // The time of the last accepted step: the clock is not read, also when the run is stopped later.
    const Speeds figures = speeds();
    SessionResult result;
    result.isFullyCompleted = isFullyCompleted;
    result.typedCharactersCount = typedLength();
    result.typedWordsCount = static_cast<int64_t>(words_.size());
    result.wpm = figures.wpm;
    result.cpm = figures.cpm;
    result.accuracy = accuracy();
    result.totalTime = totalTime_;
    result.errors = mistakesInOrder_;
    result.operations = operations_;
    result.wordsSpeed = wordsSpeed();
    return result;
}

SessionResult TypingSession::stop() {
    if (!isRunning_) {
        throw TypingSessionError(TypingSessionError::Kind::notStarted);
    }
    return finish(isComplete());
}

std::vector<WordSpeed> TypingSession::wordsSpeed() const {
    std::vector<WordSpeed> speeds;
    if (completedWords_.empty()) {
        return speeds;
    }
    // A first stamp of -1 marks a word without operations.
    std::vector<int64_t> first(words_.size(), -1);
    std::vector<int64_t> last(words_.size(), 0);
    std::vector<int64_t> before(words_.size(), 0);
    int64_t previous = 0;
    for (size_t i = 0; i < operations_.size(); ++i) {
        // Each operation has its word at the same index of this parallel list.
        const size_t word = operationWords_[i];
        const int64_t stamp = operations_[i].timestamp;
        if (first[word] == -1) {
            first[word] = stamp;
            // Keeps the stamp of the operation just before the word's first one, or 0 at the start
            // of the log.
            before[word] = previous;
        }
        last[word] = stamp;
        previous = stamp;
    }
    int64_t sequence = 1;
    for (const CompletedWord& entry : completedWords_) {
        const std::u16string& word = words_[entry.word];
        // When a set of important words is given, others are passed over, but the last word is
        // listed regardless.
        if (importantWords_ && !entry.isLastWord && !importantWords_->contains(word)) {
            continue;
        }
        if (first[entry.word] == -1) {
            continue;
        }
        // A word with a single keystroke has no span of its own, so it is timed from the operation
        // before it: typed at 5,000,000 after one at 3,000,000, it lasts 2,000,000 ticks.
        const int64_t start = first[entry.word] < last[entry.word] ? first[entry.word] : before[entry.word];
        const int64_t duration = std::max(last[entry.word] - start, shortestWordTicks);
        const double minutes = static_cast<double>(duration) / static_cast<double>(TimeSpan::ticksPerMinute);
        speeds.push_back({toText(word), finiteFigure(1.0 / minutes),
                          finiteFigure(static_cast<double>(word.size()) / minutes), sequence});
        // Advances only for listed words, so the numbering has no gaps.
        ++sequence;
    }
    return speeds;
}

} // namespace keystrel
