#pragma once

#include "core/TranslationMarks.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Looks a fixed text of the home page up in the application's string table. The key is the English text
// itself; `count`, given where the text counts something, picks the plural form of the user's language. The
// answer keeps the key's placeholders; an empty answer means there is no translation. The local load calls it
// on its worker thread, so it must be safe to call from any thread.
using HomeTranslator = std::function<std::string(std::string_view key, std::optional<int64_t> count)>;

// The user's language, formats and time zone as the application reads them from the system; every text the
// home rules build is made for one of these.
struct HomeLocale {
    // An ICU locale id ("en_US", "de_DE"): number, date and weekday formats.
    std::string locale = "en_US";
    // An IANA zone id ("Europe/Berlin"): the local day and hour of the greeting and the practice line.
    std::string timeZone = "UTC";
    HomeTranslator translate;

    // The translation of `key`, or the key itself when there is none.
    [[nodiscard]] std::string text(std::string_view key, std::optional<int64_t> count = std::nullopt) const;
};

// Puts the arguments into a text's placeholders: each "%lld" and "%@" takes the next argument in order, and
// a numbered one ("%2$@", "%1$lld"), which a translation may need to reorder them, takes that argument. "%%"
// is a percent sign. A placeholder without an argument is left out.
[[nodiscard]] std::string fillPlaceholders(std::string_view format,
                                           std::initializer_list<std::string_view> arguments);

// The same with the translation of `key` as the format.
[[nodiscard]] std::string localizedText(const HomeLocale& locale, std::string_view key,
                                        std::initializer_list<std::string_view> arguments,
                                        std::optional<int64_t> count = std::nullopt);

} // namespace keystrel
