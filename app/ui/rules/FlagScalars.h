#pragma once

#include <string>
#include <string_view>

namespace keystrel::ui {

// Each scalar of a country code moved up from the letter A to the regional indicator symbol A, leaving out
// any result that is no valid scalar. Callers upper-case the code first; two letters make a flag.
[[nodiscard]] std::u32string flagScalars(std::u32string_view code);

// The name of the Twemoji picture of a country code: the scalars of an upper-cased two-letter A-Z code in
// lowercase hex joined by "-" ("de" gives "1f1e9-1f1ea"); empty for any other code.
[[nodiscard]] std::string countryFlagPictureName(std::u32string_view code);

} // namespace keystrel::ui
