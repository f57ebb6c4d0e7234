/*
 * Turns a stream of input box values into the state of one typing run. A box value is converted to
 * UTF-16 and cut into correct words and a rest by `input`, and each piece goes through `step`,
 * which first decides whether to refuse it and only then changes anything. Accepted steps share
 * one set of fields: the committed length and word index say where the current word starts, and
 * the current input holds what has been typed of it. Speeds, accuracy and the three drawing texts
 * are worked out from those fields. `start` has to come before the first step, or the step throws.
 */
#include "core/TypingSession.h"

#include "core/CheckedCast.h"
#include "core/RandomUuid.h"
#include "core/Utf16.h"

#include <algorithm>
#include <array>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace keystrel {

namespace {

constexpr char16_t space = u' ';

// The full lowercase mapping of one scalar, written into buffer; returns its length in units. The root
// locale keeps the mapping independent of the user's language.
int32_t lowercase(UChar32 scalar, std::array<UChar, 8>& buffer) {
    std::array<UChar, 2> source{};
    int32_t sourceLength = 0;
    U16_APPEND_UNSAFE(source.data(), sourceLength, scalar);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strToLower(buffer.data(), static_cast<int32_t>(buffer.size()), source.data(),
                                        sourceLength, "root", &status);
    // The -1 of a failed mapping matches neither length the callers accept, 1 or 2, so they keep
    // the original units.
    return U_SUCCESS(status) ? length : -1;
}

// `difference` is a view into one of the two strings compared, so it must be used before either of
// them changes.
struct UnitDifference {
    size_t index = 0;
    std::u16string_view difference;
    TypingOperationType operation = TypingOperationType::remove;
};

// The shared prefix gives the index and the difference in length gives the count; the shared
// prefix is at most the shorter length, so the slice always fits the longer string. From "cat" to
// "caat" the prefix is 2 and the count 1, which gives a write of "a" at 2. From "cat" to "cot" the
// count is 0, which gives an empty remove at 1.
UnitDifference unitDifference(std::u16string_view newValue, std::u16string_view oldValue) {
    const auto mismatch = std::mismatch(newValue.begin(), newValue.end(), oldValue.begin(), oldValue.end());
    const auto prefix = static_cast<size_t>(mismatch.first - newValue.begin());
    if (newValue == oldValue) {
        return {newValue.size(), {}, TypingOperationType::remove};
    }
    const bool isLonger = newValue.size() > oldValue.size();
    const std::u16string_view longer = isLonger ? newValue : oldValue;
    const size_t count = isLonger ? newValue.size() - oldValue.size() : oldValue.size() - newValue.size();
    return {prefix, longer.substr(prefix, count),
            isLonger ? TypingOperationType::write : TypingOperationType::remove};
}

} // namespace

namespace StringUtility {

TextDifference difference(std::u16string_view newValue, std::u16string_view oldValue) {
    const UnitDifference units = unitDifference(newValue, oldValue);
    return {static_cast<int64_t>(units.index), toText(units.difference), units.operation};
}

// The converted temporaries live until the call returns, and the result holds its own text, so
// nothing dangles.
TextDifference difference(std::string_view newValue, std::string_view oldValue) {
    return difference(toUnits(newValue), toUnits(oldValue));
}

} // namespace StringUtility

TypingSession::TypingSession(std::string_view text, const TypingClock& clock,
                             TypingSessionConfiguration configuration,
                             std::optional<std::vector<std::string>> importantWords)
    : id_(uuidText(randomUuid(), UuidCase::lower)), config_(configuration), clock_(&clock) {
    const std::u16string given = toUnits(text);
    text_ = config_.isCaseSensitive ? given : fold(given);
    // The words are split twice: as given, for showing, and as compared, for matching. Folding
    // keeps the length and the spaces, so one word index and one offset serve both lists.
    words_ = splitWords(given);
    matchWords_ = splitWords(text_);
    // An empty list stays distinct from no list at all. The words are kept as given, not folded.
    if (importantWords) {
        importantWords_.emplace();
        for (const std::string& word : *importantWords) {
            importantWords_->insert(toUnits(word));
        }
    }
    mistakePositions_.assign(text_.size() + 1, false);
    const size_t room = text_.size() + text_.size() / 4 + 16;
    operations_.reserve(room);
    operationWords_.reserve(room);
}

std::u16string TypingSession::fold(std::u16string_view units) {
    std::u16string folded(units);
    std::array<UChar, 8> buffer{};
    size_t i = 0;
    while (i < folded.size()) {
        const char16_t unit = folded[i];
        if (!U16_IS_SURROGATE(unit)) {
            folded[i] = foldUnit(unit);
            ++i;
        } else if (U16_IS_LEAD(unit) && i + 1 < folded.size() && U16_IS_TRAIL(folded[i + 1])) {
            // A pair is replaced only by another pair; any other length would shift every later
            // index.
            if (lowercase(U16_GET_SUPPLEMENTARY(unit, folded[i + 1]), buffer) == 2) {
                folded[i] = buffer[0];
                folded[i + 1] = buffer[1];
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return folded;
}

char16_t TypingSession::foldUnit(char16_t unit) {
    if (unit < 0x80) {
        return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit | 0x20U) : unit;
    }
    if (U16_IS_SURROGATE(unit)) {
        return unit;
    }
    std::array<UChar, 8> buffer{};
    return lowercase(unit, buffer) == 1 ? buffer[0] : unit;
}

// An empty text gives one empty piece, so there is at least one word to type.
std::vector<std::u16string> TypingSession::splitWords(std::u16string_view units) {
    std::vector<std::u16string> pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = units.find(space, begin);
        if (end == std::u16string_view::npos) {
            pieces.emplace_back(units.substr(begin));
            return pieces;
        }
        pieces.emplace_back(units.substr(begin, end - begin));
        begin = end + 1;
    }
}

void TypingSession::start() {
    startTimestamp_ = clock_->now();
    isRunning_ = true;
}

// Handles a box that holds several words at once. With the words "the", "cat" and "sat", the box
// "the cat s" becomes the steps "the ", "cat " and "s". A space at the very end stays with the
// rest, because a single step can commit that word itself.
ProgressResult TypingSession::input(std::string_view boxValue) {
    const std::u16string units = toUnits(boxValue);
    std::u16string_view rest = units;
    std::optional<ProgressResult> last;
    while (true) {
        const size_t position = rest.find(space);
        if (position == std::u16string_view::npos || position + 1 == rest.size() ||
            wordIndex_ >= matchWords_.size()) {
            break;
        }
        const std::u16string_view typedWord = rest.substr(0, position);
        if (config_.isCaseSensitive ? typedWord != matchWords_[wordIndex_]
                                    : fold(typedWord) != matchWords_[wordIndex_]) {
            break;
        }
        ProgressResult result = step(rest.substr(0, position + 1));
        if (!result.isAccepted) {
            if (!last) {
                return result;
            }
            // Words already committed cannot be taken back, so their accepted result is reported
            // and only the box text comes from the refusal.
            last->boxValue = std::move(result.boxValue);
            return std::move(*last);
        }
        if (result.isFinished || !result.isNewWord) {
            result.boxValue = toText(rest);
            return result;
        }
        last = std::move(result);
        rest.remove_prefix(position + 1);
    }
    ProgressResult result = step(rest);
    if (!last) {
        return result;
    }
    if (!result.isAccepted) {
        last->boxValue = std::move(result.boxValue);
        return std::move(*last);
    }
    result.isAccepted = true;
    // The rest alone may have committed nothing, but an earlier word of the same box did, and the
    // caller has to learn of it.
    result.isNewWord = true;
    return result;
}

ProgressResult TypingSession::step(std::string_view input) {
    return step(toUnits(input));
}

// Every refusal comes before the clock is read, so a refused input leaves the log, the mistakes
// and the total time as they were.
ProgressResult TypingSession::step(std::u16string_view input) {
    std::u16string foldedInput;
    if (!config_.isCaseSensitive) {
        foldedInput = fold(input);
    }
    const std::u16string_view typed = config_.isCaseSensitive ? input : std::u16string_view(foldedInput);

    if (isFinished_) {
        throw TypingSessionError(TypingSessionError::Kind::alreadyFinished);
    }
    if (!isRunning_) {
        throw TypingSessionError(TypingSessionError::Kind::notStarted);
    }
    // After a word is committed the caller empties its box, which may arrive here as an empty
    // input. Refusing it keeps an empty removal out of the log.
    if (typed.empty() && fromNewSection_) {
        currentBoxValue_.clear();
        return refusedResult({}, std::u16string_view{});
    }
    if (wordIndex_ >= matchWords_.size()) {
        return refusedResult(currentInput_);
    }

    const std::u16string& word = matchWords_[wordIndex_];
    const size_t wordLength = word.size();
    std::u16string_view held = typed;
    if (wordIndex_ + 1 == matchWords_.size()) {
        // Whatever is typed after a correct last word is ignored.
        if (typed.size() > wordLength && typed.starts_with(word)) {
            held = typed.substr(0, wordLength);
        }
    } else if (typed.size() > wordLength + 1 &&
               typed.size() >= wordLength + 1 + matchWords_[wordIndex_ + 1].size()) {
        // An input long enough to cover the next word too is refused: for "the" followed by "cat"
        // that is 7 units or more, while 5 or 6 pass as mistakes. When the next word is empty, the
        // first test still lets "the " through to commit.
        return refusedResult(currentInput_);
    }

    // An empty word comes from doubled spaces in the text, and there a lone space is the right
    // input.
    if (config_.preventMultiSpaces && held == u" " && !word.empty()) {
        return refusedResult({}, std::u16string_view{});
    }
    const UnitDifference change = unitDifference(held, currentInput_);
    // Over an empty text nothing typed correctly needs protecting, and refusing would leave the run unable
    // to complete.
    if (change.operation == TypingOperationType::remove && !isError_ && config_.stickyCorrect &&
        !text_.empty()) {
        return refusedResult(currentInput_);
    }
    if (change.operation == TypingOperationType::write && config_.preventMultiSpaces &&
        change.difference == u" ") {
        // With "thx " held, one more space lands at index 4 next to the one at 3 and is refused.
        const bool spaceBefore = change.index > 0 && held[change.index - 1] == space;
        const bool spaceAfter = change.index + 1 < held.size() && held[change.index + 1] == space;
        if (spaceBefore || spaceAfter) {
            return refusedResult(currentInput_);
        }
    }

    // The input is accepted from here on. One reading serves both the total time and the logged
    // operation, so the two agree.
    const int64_t now = clock_->now();
    totalTime_ = TimeSpan{now - startTimestamp_};
    // Both are taken before a commit moves them on.
    const int64_t wordStart = committedLength_;
    const size_t wordAtStart = wordIndex_;

    const bool completesWord =
        !held.empty() && held.back() == space && held.substr(0, held.size() - 1) == word;
    // The committing space is not part of the word, so it is left out of the comparison.
    const size_t checkedLength = completesWord ? held.size() - 1 : held.size();
    const auto firstWrong = std::mismatch(held.begin(), held.begin() + static_cast<ptrdiff_t>(checkedLength),
                                          word.begin(), word.end())
                                .first;
    const auto wrongOffset = static_cast<size_t>(firstWrong - held.begin());
    // The comparison also stops at the end of the word, so extra units are mistakes: against
    // "cat", "cap" goes wrong at 2 and "cats" at 3.
    if (wrongOffset == checkedLength) {
        isError_ = false;
        lastCorrectIndex_ = wordStart + static_cast<int64_t>(held.size());
    } else {
        isError_ = true;
        lastCorrectIndex_ = wordStart + static_cast<int64_t>(wrongOffset);
        // Needs the total time already set and the word index not yet advanced, since it reads
        // both.
        recordMistake(wrongOffset, wordStart);
    }

    // Must come before the current input is cleared or replaced, because a removed difference is a
    // view into it. The change is logged by its place in the word and in the text: index 2 in a
    // word starting at 4 is 6.
    operations_.push_back({toText(change.difference), static_cast<int64_t>(change.index), change.operation,
                           now - startTimestamp_, isError_, wordStart + static_cast<int64_t>(change.index)});
    operationWords_.push_back(wordIndex_);
    hasProgress_ = true;

    const bool isNewWord = completesWord && !isError_;
    if (isNewWord) {
        committedLength_ = wordStart + static_cast<int64_t>(held.size());
        currentInput_.clear();
        currentBoxValue_.clear();
        ++wordIndex_;
        fromNewSection_ = true;
        completedWords_.push_back({wordAtStart, false});
    } else {
        // The input is kept as compared, folded and cut to the last word, while the box keeps
        // exactly what was typed.
        currentInput_.assign(held);
        currentBoxValue_.assign(input);
        if (!held.empty()) {
            fromNewSection_ = false;
        }
    }

    ProgressResult result;
    if (isComplete()) {
        // Extra units after the last word are cut off, so a space never commits it; completion
        // records it instead.
        completedWords_.push_back({wordAtStart, true});
        result.result = finish(true);
        result.isFinished = true;
    }
    result.value = toText(completesWord ? held.substr(0, held.size() - 1) : held);
    result.boxValue = isNewWord ? std::string() : toText(input);
    result.isAccepted = true;
    result.isNewWord = isNewWord;
    result.typedCharactersCount = typedLength();
    result.lastCorrectCharacterIndex = lastCorrectIndex_;
    result.newWordStartIndex = committedLength_;
    result.isError = isError_;
    const Speeds live = speeds();
    result.currentWPM = live.wpm;
    result.currentCPM = live.cpm;
    result.accuracyPercentage = accuracy();
    return result;
}

// A position counts once, however often it is mistyped again. An offset just past the word means
// that a space was expected there.
void TypingSession::recordMistake(size_t offset, int64_t wordStart) {
    const auto position = static_cast<size_t>(wordStart) + offset;
    if (mistakePositions_[position]) {
        return;
    }
    mistakePositions_[position] = true;
    const std::u16string& givenWord = words_[wordIndex_];
    const std::u16string_view expected =
        offset < givenWord.size() ? std::u16string_view(givenWord).substr(offset, 1) : u" ";
    mistakesInOrder_.push_back(
        {toText(givenWord), toText(expected), static_cast<int64_t>(offset), totalTime_});
}

// Earlier words were committed only when they matched, so checking the tail is enough. In "the
// cat" with 4 units committed, "cat" brings the total to 7 and equals the rest.
bool TypingSession::isComplete() const noexcept {
    const auto start = static_cast<size_t>(committedLength_);
    return start + currentInput_.size() == text_.size() &&
           std::u16string_view(text_).substr(start) == currentInput_;
}

// Without `box` the caller gets the last accepted box value back; an empty `box` clears it. Counts
// and speeds stay zero in a refusal.
ProgressResult TypingSession::refusedResult(std::u16string_view value,
                                            std::optional<std::u16string_view> box) const {
    ProgressResult result;
    result.value = toText(value);
    result.boxValue = toText(box ? *box : std::u16string_view(currentBoxValue_));
    return result;
}

int64_t TypingSession::typedLength() const noexcept {
    return committedLength_ + static_cast<int64_t>(currentInput_.size());
}

TypingSession::Speeds TypingSession::speeds() const noexcept {
    const int64_t typed = typedLength();
    const double elapsed =
        static_cast<double>(totalTime_.ticks) / static_cast<double>(TimeSpan::ticksPerMinute);
    // A word is five units and only whole ones count: 23 units in half a minute give 4 words, so 8
    // words and 46 characters per minute.
    return {finiteFigure(static_cast<double>(typed / 5) / elapsed),
            finiteFigure(static_cast<double>(typed) / elapsed)};
}

float TypingSession::accuracy() const noexcept {
    // An empty text has nothing to miss.
    if (text_.empty()) {
        return 100.0F;
    }
    // Three mistakes in a text of 60 units give 95. Correcting a mistake does not raise the figure
    // again.
    return finiteFigure(100.0 - static_cast<double>(mistakesInOrder_.size()) /
                                    static_cast<double>(text_.size()) * 100.0);
}

std::string TypingSession::targetText() const {
    return toText(text_);
}

std::string TypingSession::currentWord() const {
    return wordIndex_ < words_.size() ? toText(words_[wordIndex_]) : std::string();
}

std::string TypingSession::correctText() const {
    if (!hasProgress_) {
        return {};
    }
    const auto end = std::min(text_.size(), static_cast<size_t>(std::max<int64_t>(lastCorrectIndex_, 0)));
    return toText(std::u16string_view(text_).substr(0, end));
}

// Shows the text that should have been typed, not what was. In "the cat" with "cx" typed for the
// second word, the correct part is "the c", the wrong part "a" and the remaining part "t".
std::string TypingSession::wrongText() const {
    if (!hasProgress_) {
        return {};
    }
    // Extra wrong units can carry the typed length past the end of the text, so it is capped. The
    // start is capped by it in turn, which keeps the unsigned subtraction from wrapping.
    const auto typed = std::min(text_.size(), static_cast<size_t>(typedLength()));
    const auto begin = std::min(static_cast<size_t>(std::max<int64_t>(lastCorrectIndex_, 0)), typed);
    return toText(std::u16string_view(text_).substr(begin, typed - begin));
}

std::string TypingSession::remainingText() const {
    if (!hasProgress_) {
        return {};
    }
    const auto typed = std::min(text_.size(), static_cast<size_t>(typedLength()));
    return toText(std::u16string_view(text_).substr(typed));
}

} // namespace keystrel
