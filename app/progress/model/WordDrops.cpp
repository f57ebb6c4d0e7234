/*
 * Finds the words that slow a typist down, by comparing a run's speed with the speed it would have
 * had without the word. Keystrokes are cut into timed word samples, and the samples become speed
 * differences collected per normalized word across the runs. The median of those differences,
 * rounded, is the word's drop, and the largest drops are returned first. Words are matched by
 * their normalized form, so the same word in different runs shares one entry.
 */
#include "app/progress/model/KeystrokeAnalysis.h"
#include "app/progress/model/KeystrokeUnits.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace keystrel::KeystrokeAnalysis {

namespace {

// One measured word of a run: its key (empty when its first letter was mistyped), its length in units and
// the milliseconds from its first keystroke to its last.
struct WordSample {
    std::u16string word;
    int64_t length = 0;
    double duration = 0;
};

// The words of one run, segmented by the keystrokes' in-word indexes: a write at index 0 after an
// operation at a higher index starts the next word.
std::vector<WordSample> wordSamples(const RunKeystrokes& run, std::u16string_view text) {
    const auto& operations = run.operations;
    const auto length = static_cast<int64_t>(text.size());
    std::vector<WordSample> samples;
    int64_t wordStart = 0;
    // Start values come from the first operation, so the caller must pass a run that has one. An
    // operation that is not a single unit leaves 0 as the first typed unit.
    char16_t firstTyped = singleUnit(operations[0]).value_or(0);
    int64_t startTime = operations[0].timestamp;
    int64_t lastTime = startTime;
    int64_t previousIndex = operations[0].index;

    // Records the word at wordStart from the times gathered so far. A word whose first and last
    // counted keystrokes share a timestamp has no duration and is left out, as is a position past
    // the end of the text.
    const auto close = [&] {
        if (wordStart >= length) {
            return;
        }
        const size_t space = text.find(u' ', static_cast<size_t>(wordStart));
        const int64_t end = space == std::u16string_view::npos ? length : static_cast<int64_t>(space);
        const int64_t wordLength = end - wordStart;
        const double duration = static_cast<double>(tickDelay(lastTime, startTime)) /
                                static_cast<double>(TimeSpan::ticksPerMillisecond);
        if (wordLength <= 0 || duration <= 0) {
            return;
        }
        const auto start = static_cast<size_t>(wordStart);
        // A mistyped first letter still yields a sample, but with an empty key, which addDrops
        // skips.
        const bool firstLetterTyped =
            TypingSession::foldUnit(text[start]) == TypingSession::foldUnit(firstTyped);
        samples.push_back({firstLetterTyped
                               ? normalizedWord(text.substr(start, static_cast<size_t>(wordLength)))
                               : std::u16string(),
                           wordLength, duration});
    };

    for (size_t i = 1; i < operations.size(); ++i) {
        const TypingOperation& operation = operations[i];
        const auto typed = singleUnit(operation);
        // A removal or a write of several units moves the index but not lastTime, so it does not
        // stretch the word's duration by itself.
        if (operation.type == TypingOperationType::remove || !typed) {
            previousIndex = operation.index;
            continue;
        }
        // Index 0 alone does not start a word: after a removal at index 0 the previous index is 0,
        // so retyping the first letter stays in the same word.
        if (operation.index != 0 || previousIndex <= 0) {
            lastTime = operation.timestamp;
        } else {
            // The finished word must be recorded before its start, first letter and times are
            // overwritten.
            close();
            wordStart = nextWordStart(text, wordStart);
            firstTyped = *typed;
            startTime = operation.timestamp;
            lastTime = operation.timestamp;
        }
        previousIndex = operation.index;
    }
    close();
    return samples;
}

// The speed of the run without each measured word minus its speed, for the words it measured.
void addDrops(const RunKeystrokes& run, std::map<std::u16string, std::vector<double>>& table) {
    const std::u16string text = toUnits(run.text);
    const std::vector<WordSample> samples = wordSamples(run, text);
    auto characters = static_cast<double>(run.textCharactersCount);
    double wpm = run.wpm;
    // Written as a negation so that a NaN speed also takes this path, where the speed is worked
    // out from the keystroke times at five characters to a word.
    if (!(wpm > 0)) {
        if (characters < 1) {
            characters = static_cast<double>(text.size());
        }
        const double runTime = static_cast<double>(tickDelay(run.operations.back().timestamp,
                                                             run.operations.front().timestamp)) /
                               static_cast<double>(TimeSpan::ticksPerMillisecond);
        if (!(runTime > 0)) {
            return;
        }
        wpm = (characters / 5) / (runTime / 60'000);
    }
    // The time is derived back from the speed, so that both sides of the comparison rest on the
    // same figures. For example, 200 characters at 60 wpm take 40 / 60 * 60,000 = 40,000 ms.
    // Without a 5-letter word typed in 3,000 ms, 195 characters in 37,000 ms make about 63.2 wpm,
    // a drop of 3.2.
    const double runTime = (characters / 5) / wpm * 60'000;
    for (const WordSample& sample : samples) {
        if (sample.word.empty()) {
            continue;
        }
        const double restTime = runTime - sample.duration;
        const double restCharacters = characters - static_cast<double>(sample.length);
        if (restTime > 0 && restCharacters > 0) {
            const double drop = ((restCharacters / 5) / (restTime / 60'000)) - wpm;
            // A rest time close to zero can overflow the speed; such a word has no figure to show.
            if (std::isfinite(drop)) {
                table[sample.word].push_back(drop);
            }
        }
    }
}

// Sorts the values in place and needs at least one; table entries are created together with their
// first value. The middle pair is halved before adding, so that two huge values cannot overflow.
double median(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : values[middle - 1] / 2 + values[middle] / 2;
}

} // namespace

// Leading marks and one closing mark are dropped, while a hyphen or apostrophe stays when a letter
// follows it. Another sign inside the word rejects it: "don't," keeps its apostrophe and loses the
// comma, but "ab3cd" gives an empty string.
std::u16string normalizedWord(std::u16string_view units) {
    std::u16string word;
    int letters = 0;
    for (size_t k = 0; k < units.size(); ++k) {
        const char16_t unit = units[k];
        const bool isLast = k + 1 == units.size();
        if (isLetter(unit)) {
            word += TypingSession::foldUnit(unit);
            ++letters;
        } else if ((unit == u'-' || unit == u'\'') && !word.empty() && !isLast && isLetter(units[k + 1])) {
            word += unit;
        } else if (!word.empty() && !isLast) {
            return {};
        }
    }
    return letters >= 3 ? word : std::u16string();
}

std::vector<WordDrop> wordDrops(const std::vector<RunKeystrokes>& runs) {
    std::map<std::u16string, std::vector<double>> table;
    for (const RunKeystrokes& run : runs) {
        // wordSamples and addDrops read the first and last operation without checking, and a time
        // span needs two.
        if (run.operations.size() >= 2) {
            addDrops(run, table);
        }
    }
    std::vector<WordDrop> drops;
    for (auto& [word, values] : table) {
        const double drop = std::round(median(values));
        // The test follows the rounding, so a median of 0.5 counts as 1 and is kept, while 0.4 is
        // dropped.
        if (drop >= 1) {
            drops.push_back({toText(word), drop, static_cast<int64_t>(values.size())});
        }
    }
    std::sort(drops.begin(), drops.end(), [](const WordDrop& a, const WordDrop& b) {
        // Equal drops are ordered by word, which keeps the cut at 50 the same for the same runs.
        return a.drop != b.drop ? a.drop > b.drop : a.word < b.word;
    });
    if (drops.size() > 50) {
        drops.resize(50);
    }
    return drops;
}

} // namespace keystrel::KeystrokeAnalysis
