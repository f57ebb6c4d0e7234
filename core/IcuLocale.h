#pragma once

#include <string_view>
#include <unicode/locid.h>

namespace keystrel {

// The ICU locale of an identifier in ICU form ("ar_EG") or as a language tag ("ar-EG").
[[nodiscard]] icu::Locale icuLocale(std::string_view identifier);

} // namespace keystrel
