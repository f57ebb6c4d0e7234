/*
 * Splits, trims, counts and case-maps text with ICU. Splitting, counting and the blank test share
 * one walk over grapheme clusters, which draws on a break iterator kept per thread. Trimming and
 * the case mappings work on scalars or whole strings and don't touch that iterator. Pieces and
 * trimmed results are views into the caller's text, so that text must outlive them.
 */
#include "texts/UnicodeText.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace keystrel {

namespace {

// The iterator keeps its position and text between calls, so a caller must set its own text first.
// If creation throws, the thread's next call tries again.
icu::BreakIterator& characterIterator() {
    // Creating a break iterator loads ICU's rules; each thread builds one and reuses it.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !created) {
            throw std::runtime_error(std::string("Creating the grapheme iterator failed: ") +
                                     u_errorName(status));
        }
        return created;
    }();
    return *iterator;
}

// Passes each cluster to visit in text order, as a view into text. The visitor must not start
// another walk on the same thread, because that would reset the shared iterator under this one.
template <typename Visit> void forEachCluster(std::u16string_view text, Visit visit) {
    if (text.empty()) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUChars(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    auto& iterator = characterIterator();
    iterator.setText(utext, status);
    // ICU calls do nothing once status holds a failure, so this one check covers opening the text
    // as well as setting it.
    if (U_FAILURE(status)) {
        utext_close(utext);
        throw std::runtime_error(std::string("Splitting a text into characters failed: ") +
                                 u_errorName(status));
    }
    int32_t start = iterator.first();
    for (int32_t end = iterator.next(); end != icu::BreakIterator::DONE; start = end, end = iterator.next()) {
        visit(text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
    }
    utext_close(utext);
}

// The cluster must not be empty, since U16_NEXT reads a unit without checking.
UChar32 firstScalar(std::u16string_view cluster) {
    UChar32 c;
    size_t i = 0;
    U16_NEXT(cluster.data(), i, cluster.size(), c);
    return c;
}

// With keepEmpty, "a  b" (two spaces) gives "a", "" and "b": the second space finds position and
// pieceStart both at 2. Without it the empty piece is dropped. An empty text gives one empty piece
// or none.
template <typename IsSeparator>
std::vector<std::u16string_view> split(std::u16string_view text, bool keepEmpty, IsSeparator isSeparator) {
    std::vector<std::u16string_view> pieces;
    size_t pieceStart = 0;
    size_t position = 0;
    forEachCluster(text, [&](std::u16string_view cluster) {
        if (isSeparator(cluster)) {
            if (keepEmpty || position > pieceStart) {
                pieces.push_back(text.substr(pieceStart, position - pieceStart));
            }
            // position still marks the separator's start here, so the next piece begins just
            // behind the whole cluster.
            pieceStart = position + cluster.size();
        }
        position += cluster.size();
    });
    if (keepEmpty || text.size() > pieceStart) {
        pieces.push_back(text.substr(pieceStart));
    }
    return pieces;
}

// Marks after the first scalar don't count, so a space with a combining accent is white space
// here, though splitAtSpaces keeps it in the word.
bool isWhiteSpaceCluster(std::u16string_view cluster) {
    return u_isUWhiteSpace(firstScalar(cluster));
}

} // namespace

std::vector<std::u16string_view> splitAtSpaces(std::u16string_view text, bool keepEmpty) {
    return split(text, keepEmpty, [](std::u16string_view cluster) { return cluster == u" "; });
}

std::vector<std::u16string_view> splitAtWhiteSpace(std::u16string_view text) {
    return split(text, false, isWhiteSpaceCluster);
}

bool isBlank(std::u16string_view text) {
    bool blank = true;
    forEachCluster(text, [&](std::u16string_view cluster) { blank = blank && isWhiteSpaceCluster(cluster); });
    return blank;
}

std::u16string_view trimWhiteSpace(std::u16string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        UChar32 c;
        size_t next = start;
        U16_NEXT(text.data(), next, text.size(), c);
        if (!u_isUWhiteSpace(c)) {
            break;
        }
        start = next;
    }
    // For a text of white space alone, start is already at the end, so this loop doesn't run and
    // the result is empty.
    size_t end = text.size();
    while (end > start) {
        UChar32 c;
        size_t previous = end;
        U16_PREV(text.data(), 0, previous, c);
        if (!u_isUWhiteSpace(c)) {
            break;
        }
        end = previous;
    }
    return text.substr(start, end - start);
}

std::string_view trimSpacesAndTabs(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    const auto isTrimmed = [](UChar32 c) { return c == U'\t' || u_charType(c) == U_SPACE_SEPARATOR; };
    int32_t start = 0;
    while (start < length) {
        UChar32 c;
        int32_t next = start;
        U8_NEXT(bytes, next, length, c);
        // The U8 macros report malformed bytes as a negative value, which has to be caught before
        // the category lookup. For "\t a\n" the front stops at "a" and the back at the line feed,
        // a control character, leaving "a\n".
        if (c < 0 || !isTrimmed(c)) {
            break;
        }
        start = next;
    }
    int32_t end = length;
    while (end > start) {
        UChar32 c;
        int32_t previous = end;
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !isTrimmed(c)) {
            break;
        }
        end = previous;
    }
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

size_t characterCount(std::u16string_view text) {
    size_t count = 0;
    forEachCluster(text, [&](std::u16string_view) { ++count; });
    return count;
}

std::u16string lowercased(std::u16string_view text) {
    icu::UnicodeString string(text.data(), static_cast<int32_t>(text.size()));
    // The root locale keeps the result the same on every system; a Turkish locale would turn "I"
    // into a dotless i.
    string.toLower(icu::Locale::getRoot());
    return std::u16string(string.getBuffer(), static_cast<size_t>(string.length()));
}

std::u16string wordKey(std::u16string_view text) {
    std::u16string key;
    key.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        icu::UnicodeString upper(c);
        upper.toUpper(icu::Locale::getRoot());
        // Counting scalars, not units, lets letters outside the BMP through. "ß" maps to "SS", two
        // scalars, so it stays: "Straße" becomes "STRAßE".
        if (upper.countChar32() == 1) {
            key.append(upper.getBuffer(), static_cast<size_t>(upper.length()));
        } else {
            key.append(text.substr(start, i - start));
        }
    }
    return key;
}

} // namespace keystrel
