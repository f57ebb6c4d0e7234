#include "data/customtexts/CustomTexts.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

icu::UnicodeString trimmed(const icu::UnicodeString& text) {
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end && u_isUWhiteSpace(text.char32At(start))) {
        start = text.moveIndex32(start, 1);
    }
    while (end > start) {
        const int32_t previous = text.moveIndex32(end, -1);
        if (!u_isUWhiteSpace(text.char32At(previous))) {
            break;
        }
        end = previous;
    }
    return text.tempSubStringBetween(start, end);
}

std::u16string comparisonKey(icu::UnicodeString text) {
    text.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString normalized = U_SUCCESS(status) ? nfc->normalize(text, status) : text;
    if (U_FAILURE(status)) {
        normalized = text;
    }
    return std::u16string(normalized.getBuffer(), static_cast<size_t>(normalized.length()));
}

} // namespace

CustomTextError::CustomTextError(Case error)
    : DatabaseError(DatabaseError::Kind::duplicateTitle,
                    "A text with this title already exists in this language"),
      case_(error) {}

TitleMatcher::TitleMatcher(std::string_view wanted)
    : wanted_(comparisonKey(trimmed(icu::UnicodeString::fromUTF8(
          icu::StringPiece(wanted.data(), static_cast<int32_t>(wanted.size())))))) {}

bool TitleMatcher::matches(std::string_view candidate) const {
    return comparisonKey(icu::UnicodeString::fromUTF8(
               icu::StringPiece(candidate.data(), static_cast<int32_t>(candidate.size())))) == wanted_;
}

} // namespace keystrel
