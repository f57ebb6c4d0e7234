#include "app/texts/model/DraftValidation.h"

#include "core/Utf16.h"
#include "data/AppDatabase.h"
#include "texts/CustomTextValidator.h"
#include "texts/TextPipeline.h"
#include "texts/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace keystrel {

namespace {

std::string trimmed(std::string_view text) {
    return toText(trimWhiteSpace(toUnits(text)));
}

// Beyond this many UTF-16 units a content cannot be saved, and that is the one issue that shows: its other
// checks read no further, so that a key in a pasted novel costs what a key in the longest savable text does.
constexpr size_t checkedUnits = static_cast<size_t>(CustomTextValidator::contentLength.upper) + 1;
// How far past them the cut looks for white space, so that no word is split.
constexpr size_t cutSearchUnits = 64;

// The byte at which the checked part of a UTF-8 content ends: at the first white space once `checkedUnits`
// units are passed, or at the next code point where none comes soon; the content's end when it is shorter.
size_t checkedEnd(std::string_view content) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(content.data());
    const auto length = static_cast<int32_t>(content.size());
    int32_t at = 0;
    size_t units = 0;
    while (at < length) {
        const int32_t start = at;
        UChar32 scalar = 0;
        U8_NEXT(bytes, at, length, scalar);
        if (units >= checkedUnits && (u_isUWhiteSpace(scalar) || units >= checkedUnits + cutSearchUnits)) {
            return static_cast<size_t>(start);
        }
        units += U16_LENGTH(scalar < 0 ? 0xFFFD : scalar);
    }
    return content.size();
}

// Whether a scalar joins the user-perceived character before it rather than starting one.
bool extendsCharacter(UChar32 scalar) {
    const auto kind = u_getIntPropertyValue(scalar, UCHAR_GRAPHEME_CLUSTER_BREAK);
    return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK;
}

// The words of the rest of a content after its checked part, scalar by scalar (a character that starts with
// white space is a gap, as the counts row has it): the cut may fall inside a word, which `inWord` says.
int64_t wordsAfter(std::string_view rest, bool inWord) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(rest.data());
    const auto length = static_cast<int32_t>(rest.size());
    int64_t words = 0;
    int32_t at = 0;
    while (at < length) {
        UChar32 scalar = bytes[at];
        bool white = false;
        if (scalar < 0x80) {
            // Most of a long text is ASCII, which needs no look-up.
            ++at;
            white = scalar == ' ' || (scalar >= '\t' && scalar <= '\r');
        } else {
            U8_NEXT(bytes, at, length, scalar);
            if (extendsCharacter(scalar)) {
                continue;
            }
            white = u_isUWhiteSpace(scalar);
        }
        const bool starts = !white;
        words += starts && !inWord ? 1 : 0;
        inWord = starts;
    }
    return words;
}

// Whether anything but white space follows, for a content whose checked part is blank.
bool hasTextAfter(std::string_view rest) {
    return !trimWhiteSpace(toUnits(rest)).empty();
}

} // namespace

std::optional<CustomTextIssue> titleIssue(std::string_view title, const std::string& languageCode,
                                          const TitleTaken& isTitleTaken) {
    const auto issues = CustomTextValidator::validateTitle(trimmed(title));
    if (!issues.empty()) {
        return issues.front();
    }
    if (isTitleTaken(title, languageCode)) {
        return CustomTextIssue::duplicateTitle;
    }
    return std::nullopt;
}

std::vector<CustomTextIssue> validateDraft(const CustomTextDraft& draft, const TitleTaken& isTitleTaken) {
    // The validator lists the title's issue before the content's, as this does.
    auto issues = CustomTextValidator::validateContent(draft.content);
    if (const auto title = titleIssue(draft.title, draft.languageCode, isTitleTaken)) {
        issues.insert(issues.begin(), *title);
    }
    return issues;
}

bool isTitleTaken(const AppDatabase& database, std::string_view title,
                  const std::string& languageCode) noexcept {
    try {
        const std::string wanted = trimmed(title);
        return !wanted.empty() && database.isCustomTitleTaken(wanted, languageCode);
    } catch (...) {
        return false;
    }
}

ContentChecks checkContent(std::string_view content, const std::string& languageCode,
                           const TextPipeline* pipeline) {
    const size_t end = checkedEnd(content);
    const std::string_view checked = content.substr(0, end);
    const std::string_view rest = content.substr(end);
    ContentChecks checks;
    checks.issues = CustomTextValidator::validateContent(checked);
    if (!rest.empty() && !checks.issues.empty() &&
        checks.issues.front() == CustomTextIssue::contentRequired && hasTextAfter(rest)) {
        checks.issues.erase(checks.issues.begin());
    }
    if (pipeline != nullptr) {
        checks.removedCharacters = pipeline->process(languageCode, checked).leftOutCharacters;
    }
    const std::u16string units = toUnits(checked);
    const auto words = splitAtWhiteSpace(units);
    const bool cutInWord = !rest.empty() && !words.empty() &&
                           words.back().data() + words.back().size() == units.data() + units.size();
    checks.wordCount = static_cast<int64_t>(words.size()) + wordsAfter(rest, cutInWord);
    return checks;
}

} // namespace keystrel
