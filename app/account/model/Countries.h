#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// A country the user can represent: its lower-case two-letter region code and its name in the interface
// language.
struct Country {
    std::string code;
    std::string name;

    friend bool operator==(const Country&, const Country&) = default;
};

// Every two-letter region of ICU's locale data that has a name in `locale` (an ICU locale or language tag,
// "de" or "ar-EG"), sorted by that name as the locale sorts names for people: letter case ignored, runs of
// digits by their value.
[[nodiscard]] std::vector<Country> countriesNamedIn(std::string_view locale);

} // namespace keystrel
