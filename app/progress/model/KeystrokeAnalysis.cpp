#include "app/progress/model/KeystrokeAnalysis.h"

#include "app/progress/model/KeystrokeUnits.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <algorithm>
#include <map>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace keystrel::KeystrokeAnalysis {

namespace {

// A delay under 30 ms is a key roll-over, not a measure of how long a character takes.
constexpr int64_t minimumDelayTicks = 300'000;

using DelayTable = std::map<std::u16string, std::vector<int64_t>>;

// Where the word being typed starts in the text, recovered from the keystrokes' in-word indexes. A write
// at index 0 right after an operation at a higher index begins the next word: after a committed word the
// box is empty, while an operation at index 0 just before (the removal of a mistyped first letter, or of a
// word deleted back to its first letter) means the same word is typed again. Every write moves it, also a
// mistyped one, so the first letter of a word that was corrected is placed in that word.
class WordStart {
public:
    explicit WordStart(std::u16string_view text) : text_(text) {}

    void follow(const TypingOperation& previous, const TypingOperation& operation) {
        if (operation.type == TypingOperationType::write && operation.index == 0 && previous.index > 0) {
            start_ = nextWordStart(text_, start_);
        }
    }

    [[nodiscard]] char16_t expected(const TypingOperation& operation) const {
        return expectedUnit(text_, start_, operation.index);
    }

    [[nodiscard]] int64_t position(const TypingOperation& operation) const {
        return start_ + operation.index;
    }

private:
    std::u16string_view text_;
    int64_t start_ = 0;
};

// A correct, placeable keystroke: a write without error of exactly one unit.
std::optional<char16_t> placedUnit(const TypingOperation& operation) {
    if (operation.type != TypingOperationType::write || operation.isError) {
        return std::nullopt;
    }
    return singleUnit(operation);
}

// Follows every run of at least two keystrokes: `begin` sees its first operation, `step` each later one
// with the one before it, the word start already moved.
template <class Begin, class Step>
void walkRuns(const std::vector<RunKeystrokes>& runs, Begin&& begin, Step&& step) {
    for (const RunKeystrokes& run : runs) {
        const auto& operations = run.operations;
        if (operations.size() < 2) {
            continue;
        }
        const std::u16string text = toUnits(run.text);
        WordStart wordStart(text);
        begin(operations[0], wordStart);
        for (size_t i = 1; i < operations.size(); ++i) {
            wordStart.follow(operations[i - 1], operations[i]);
            step(operations[i - 1], operations[i], wordStart);
        }
    }
}

std::string upperCased(const std::u16string& key) {
    icu::UnicodeString text(key.data(), static_cast<int32_t>(key.size()));
    text.toUpper(icu::Locale::getRoot());
    std::string label;
    text.toUTF8String(label);
    return label;
}

std::vector<ProgressItem> topItems(const DelayTable& table) {
    std::vector<ProgressItem> items;
    for (const auto& [key, delays] : table) {
        if (delays.size() < 2) {
            continue;
        }
        double sum = 0;
        for (const int64_t delay : delays) {
            sum += static_cast<double>(delay);
        }
        items.push_back({upperCased(key), sum / static_cast<double>(delays.size())});
    }
    std::sort(items.begin(), items.end(), [](const ProgressItem& a, const ProgressItem& b) {
        return a.value != b.value ? a.value > b.value : a.label < b.label;
    });
    if (items.size() > 5) {
        items.resize(5);
    }
    return items;
}

} // namespace

std::vector<ProgressItem> slowestCharacters(const std::vector<RunKeystrokes>& runs) {
    DelayTable table;
    walkRuns(
        runs, [](const TypingOperation&, const WordStart&) {},
        [&](const TypingOperation& previous, const TypingOperation& operation, const WordStart& wordStart) {
            const auto typed = placedUnit(operation);
            if (!typed) {
                return;
            }
            const char16_t expected = wordStart.expected(operation);
            const int64_t delay = tickDelay(operation.timestamp, previous.timestamp);
            if (TypingSession::foldUnit(*typed) == expected && isLetter(expected) &&
                delay >= minimumDelayTicks) {
                table[std::u16string(1, expected)].push_back(delay / TimeSpan::ticksPerMillisecond);
            }
        });
    return topItems(table);
}

std::vector<ProgressItem> slowestPairs(const std::vector<RunKeystrokes>& runs) {
    // The last correct letter of the chain being followed, and where it stands in the text.
    struct Chain {
        bool isHeld = false;
        char16_t letter = 0;
        int64_t position = 0;

        void hold(char16_t unit, int64_t at) { *this = {true, unit, at}; }
    };
    DelayTable table;
    Chain chain;
    walkRuns(
        runs,
        [&](const TypingOperation& first, const WordStart& wordStart) {
            chain = {};
            const auto typed = placedUnit(first);
            const char16_t expected = typed ? wordStart.expected(first) : 0;
            if (isLetter(expected) && TypingSession::foldUnit(*typed) == expected) {
                chain.hold(expected, wordStart.position(first));
            }
        },
        [&](const TypingOperation& previous, const TypingOperation& operation, const WordStart& wordStart) {
            const auto typed = placedUnit(operation);
            const char16_t expected = typed ? wordStart.expected(operation) : 0;
            if (!isLetter(expected)) {
                chain = {};
                return;
            }
            const bool matches = TypingSession::foldUnit(*typed) == expected;
            const int64_t position = wordStart.position(operation);
            const int64_t delay = tickDelay(operation.timestamp, previous.timestamp);
            if (chain.isHeld && matches && position == chain.position + 1 && delay >= minimumDelayTicks) {
                table[std::u16string{chain.letter, expected}].push_back(delay /
                                                                        TimeSpan::ticksPerMillisecond);
            }
            chain = {};
            if (matches) {
                chain.hold(expected, position);
            }
        });
    return topItems(table);
}

} // namespace keystrel::KeystrokeAnalysis
