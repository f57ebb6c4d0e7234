/*
 * Converts a practice language to and from its JSON form and finds the name to show for it. ICU is
 * asked first, and the stored name stands in when ICU has nothing better. The display form builds
 * on the localized one, so both take the same fallback.
 */
#include "texts/TypingLanguage.h"

#include "core/JsonFields.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keystrel {

TypingLanguage TypingLanguage::fromJson(const nlohmann::json& value) {
    const auto& object = requireObject(value, "a language");
    return TypingLanguage{.code = stringMember(object, "code"), .name = stringMember(object, "name")};
}

nlohmann::json TypingLanguage::toJson() const {
    return {{"code", code}, {"name", name}};
}

namespace {

icu::Locale interface(std::string_view locale) {
    return icu::Locale(std::string(locale).c_str());
}

} // namespace

std::string TypingLanguage::localizedName(std::string_view interfaceLocale) const {
    // ICU reads an empty code as the root locale, "Unknown language".
    if (code.empty()) {
        return name;
    }
    const icu::Locale language(code.c_str());
    icu::UnicodeString shown;
    language.getDisplayLanguage(interface(interfaceLocale), shown);
    std::string text;
    shown.toUTF8String(text);
    // ICU gives back the code itself when it has no name for it.
    const icu::UnicodeString echoed = icu::UnicodeString::fromUTF8(code);
    // ICU writes a language code in lower case, so a stored "TLH" may come back as "tlh";
    // comparing without case still recognizes the echo.
    if (text.empty() || shown.caseCompare(echoed, U_FOLD_CASE_DEFAULT) == 0) {
        return name;
    }
    return text;
}

std::string TypingLanguage::displayName(std::string_view interfaceLocale) const {
    icu::UnicodeString shown = icu::UnicodeString::fromUTF8(localizedName(interfaceLocale));
    if (shown.isEmpty()) {
        return {};
    }
    // A character outside the BMP takes two UTF-16 units, and cutting between them would
    // upper-case half a surrogate pair. For "deutsch" the length is 1, giving "D" + "eutsch".
    const int32_t firstLength = U16_IS_LEAD(shown.charAt(0)) && shown.length() > 1 ? 2 : 1;
    icu::UnicodeString first = shown.tempSubString(0, firstLength);
    first.toUpper(interface(interfaceLocale));
    std::string text;
    first.append(shown.tempSubString(firstLength)).toUTF8String(text);
    return text;
}

} // namespace keystrel
