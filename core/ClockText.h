#pragma once

#include "core/TimeSpan.h"

#include <string>
#include <string_view>

namespace keystrel {

// Clock and number texts in the user's own digits. `locale` is an ICU locale identifier ("en_US", "de_DE",
// "ar_EG"); an unknown one falls back to ICU's root locale, which writes Western digits and a point.

// Rewrites the ASCII digits and every "." of an already formatted number or clock text into the locale's
// digits and decimal separator; every other character stays. Western digits with a point: unchanged.
[[nodiscard]] std::string localizeDigits(std::string_view text, std::string_view locale);

// The stopwatch text of a duration: "ss" below a minute ("0" below a second), "mm:ss" from a minute on with
// whole hours dropped, then `fractionDigits` (0 to 7) truncated digits after a point. Exactly 0 gives
// `zeroText` and never a sign; with `showsSign` any other value starts with an unlocalized "+" or "-".
[[nodiscard]] std::string clockText(TimeSpan span, int fractionDigits, std::string_view zeroText,
                                    bool showsSign, std::string_view locale);

// Whole seconds as "mm:ss", rounded down, minutes not wrapped at an hour; a negative duration reads 00:00.
[[nodiscard]] std::string minutesSecondsText(std::string_view locale, TimeSpan span);

} // namespace keystrel
