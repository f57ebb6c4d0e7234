/*
 * Builds a sorted list of countries from ICU's region codes. Each code is filtered and named in
 * the requested language, then the entries are sorted with that language's collator and stripped
 * down to plain Country values. The ICU form of the name is kept beside the UTF-8 one until the
 * sort is done, because the collator compares that form.
 */
#include "app/account/model/Countries.h"

#include "api/client/AsciiText.h"
#include "core/IcuLocale.h"

#include <algorithm>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

bool isTwoLetters(std::string_view code) {
    return code.size() == 2 &&
           std::ranges::all_of(code, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

} // namespace

std::vector<Country> countriesNamedIn(std::string_view locale) {
    const icu::Locale display = icuLocale(locale);
    struct Named {
        Country country;
        icu::UnicodeString name;
    };
    std::vector<Named> named;
    for (const char* const* code = icu::Locale::getISOCountries(); *code != nullptr; ++code) {
        if (!isTwoLetters(*code)) {
            continue;
        }
        icu::UnicodeString name;
        icu::Locale("", *code).getDisplayCountry(display, name);
        // ICU falls back to the code itself for a region it has no name for.
        if (name.isEmpty() || name == icu::UnicodeString(*code)) {
            continue;
        }
        std::string text;
        name.toUTF8String(text);
        named.push_back({{asciiLowerCased(*code), std::move(text)}, std::move(name)});
    }

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(display, status));
    if (U_SUCCESS(status) && collator) {
        // Secondary strength ignores letter case but still tells accented letters apart.
        collator->setStrength(icu::Collator::SECONDARY);
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        // Stable, so names that the collator holds equal keep the order in which ICU listed their
        // codes.
        std::ranges::stable_sort(named, [&](const Named& a, const Named& b) {
            UErrorCode compared = U_ZERO_ERROR;
            return collator->compare(a.name, b.name, compared) == UCOL_LESS;
        });
    } else {
        // Without a collator the names sort by their UTF-8 bytes, which puts "Åland" after
        // "Zimbabwe".
        std::ranges::stable_sort(named, {}, [](const Named& entry) { return entry.country.name; });
    }
    std::vector<Country> countries;
    countries.reserve(named.size());
    for (auto& entry : named) {
        countries.push_back(std::move(entry.country));
    }
    return countries;
}

} // namespace keystrel
