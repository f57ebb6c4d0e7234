#include "core/Utf16.h"
#include "data/customtexts/CustomTexts.h"
#include "texts/UnicodeText.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

// Full lower-casing, then canonical composition: "É" typed as one scalar or as E and a combining accent
// counts as the same title.
std::u16string comparisonKey(std::u16string_view text) {
    const std::u16string lower = lowercased(text);
    const icu::UnicodeString source(lower.data(), static_cast<int32_t>(lower.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString normalized = U_SUCCESS(status) ? nfc->normalize(source, status) : source;
    if (U_FAILURE(status)) {
        normalized = source;
    }
    return std::u16string(normalized.getBuffer(), static_cast<size_t>(normalized.length()));
}

} // namespace

CustomTextError::CustomTextError(Case error)
    : DatabaseError(DatabaseError::Kind::duplicateTitle,
                    "A text with this title already exists in this language"),
      case_(error) {}

TitleMatcher::TitleMatcher(std::string_view wanted)
    : wanted_(comparisonKey(trimWhiteSpace(toUnits(wanted)))) {}

bool TitleMatcher::matches(std::string_view candidate) const {
    return comparisonKey(toUnits(candidate)) == wanted_;
}

} // namespace keystrel
