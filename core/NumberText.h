#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keystrel {

// Locale-aware numbers through ICU's number formatter, so a locale with its own digits and signs (Arabic
// writes ٩٦٫٦٧٪) gets them instead of a "%" glued to Western digits. `locale` is an ICU locale identifier.

// `fraction` as a percentage (0.9667 reads 96.67% in US English) with exactly `fractionDigits` digits after
// the separator. A value that is not finite reads as 0. A share strictly between none and all never reads as
// either: 851 of 852 reads 99%, not 100%, and 1 of 852 reads 1%, not 0%.
[[nodiscard]] std::string percentText(std::string_view locale, double fraction, int fractionDigits);

// `fraction` × 100 rounded to a whole number, halves away from zero, kept from 1 to 99 for a share strictly
// between none and all as percentText keeps it. A value that is not finite gives 0.
[[nodiscard]] int64_t wholePercent(double fraction);

// A plain decimal with exactly `fractionDigits` digits after the separator and the locale's grouping.
[[nodiscard]] std::string decimalText(std::string_view locale, double value, int fractionDigits);

// The same with as few digits after the separator as the value needs, from `minimumFractionDigits` to
// `maximumFractionDigits` (98.04% reads 98% with 0 to 1, 96.5% reads 96.5%).
[[nodiscard]] std::string percentText(std::string_view locale, double fraction, int minimumFractionDigits,
                                      int maximumFractionDigits);
[[nodiscard]] std::string decimalText(std::string_view locale, double value, int minimumFractionDigits,
                                      int maximumFractionDigits);

// A whole number in the locale's digits, with its grouping ("1,234") or, for a count inside a sentence
// ("Week 12"), without.
[[nodiscard]] std::string wholeText(std::string_view locale, int64_t value, bool grouped = true);

} // namespace keystrel
