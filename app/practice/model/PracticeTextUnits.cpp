/*
 * Looks up characters and words in one run's UTF-16 text by unit offset and returns them as UTF-8.
 * Plain ASCII is answered straight from the units; other text goes through an ICU grapheme
 * iterator that characterAt creates once and keeps for later calls.
 */
#include "app/practice/model/PracticeTextUnits.h"

#include "core/Utf16.h"
#include "texts/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace keystrel {

PracticeTextUnits::PracticeTextUnits(std::u16string units) : units_(std::move(units)) {}

PracticeTextUnits::~PracticeTextUnits() = default;

std::string PracticeTextUnits::characterAt(int64_t offset) const {
    if (offset < 0 || offset >= length()) {
        return {};
    }
    const auto at = static_cast<size_t>(offset);
    const char16_t unit = units_[at];
    // A following non-ASCII unit may be a combining mark: for "e" plus U+0301 the fast path is
    // skipped and both units come back as one character.
    const bool nextIsAscii = at + 1 == units_.size() || units_[at + 1] < 0x80;
    // Two ASCII characters always have a boundary between them, except CR LF.
    if (unit < 0x80 && nextIsAscii && !(unit == u'\r' && at + 1 < units_.size() && units_[at + 1] == u'\n')) {
        return std::string(1, static_cast<char>(unit));
    }
    if (!graphemes_) {
        UErrorCode status = U_ZERO_ERROR;
        graphemes_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        UText* text = utext_openUChars(nullptr, units_.data(), length(), &status);
        if (graphemes_) {
            graphemes_->setText(text, status);
        }
        // The iterator keeps its own shallow clone of the UText, so this one can be closed, but
        // the clone still reads units_, which must not change or move.
        utext_close(text);
        // On failure the iterator is dropped, so the next such lookup tries again, and this one
        // returns the single unit.
        if (U_FAILURE(status)) {
            graphemes_.reset();
            return toText(std::u16string_view(units_).substr(at, 1));
        }
    }
    const int32_t end = graphemes_->following(static_cast<int32_t>(offset));
    const size_t stop = end == icu::BreakIterator::DONE ? units_.size() : static_cast<size_t>(end);
    return toText(std::u16string_view(units_).substr(at, stop - at));
}

std::string PracticeTextUnits::wordsFrom(int64_t offset, int64_t count) const {
    if (offset < 0 || offset >= length() || count <= 0) {
        return {};
    }
    std::string words;
    int64_t taken = 0;
    // An offset inside a word yields the rest of that word first: "one two three" from 1 with
    // count 2 gives "ne two".
    for (auto piece : splitAtWhiteSpace(std::u16string_view(units_).substr(static_cast<size_t>(offset)))) {
        if (taken == count) {
            break;
        }
        if (taken++ > 0) {
            words += ' ';
        }
        words += toText(piece);
    }
    return words;
}

} // namespace keystrel
