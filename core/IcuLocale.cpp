/*
 * Turns identifiers into ICU locales, copying each because ICU expects a null-terminated string.
 */
#include "core/IcuLocale.h"

#include <string>

namespace keystrel {

icu::Locale icuLocale(std::string_view identifier) {
    return icu::Locale::createCanonical(std::string(identifier).c_str());
}

} // namespace keystrel
