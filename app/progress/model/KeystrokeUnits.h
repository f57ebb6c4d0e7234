#pragma once

#include "core/KeystrokeRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace keystrel::KeystrokeAnalysis {

// The conventions every keystroke analysis shares.

// A letter of any script (general categories Lu, Ll, Lt, Lm and Lo); never a surrogate.
[[nodiscard]] bool isLetter(char16_t unit);

// The typed character when it is exactly one UTF-16 unit.
[[nodiscard]] std::optional<char16_t> singleUnit(const TypingOperation& operation);

// The ticks from `earlier` to `later`. Logs pulled from the service can hold any time stamps, so the
// difference saturates at the ends of the tick range instead of overflowing.
[[nodiscard]] int64_t tickDelay(int64_t later, int64_t earlier) noexcept;

// The unit of the text at a word start plus a keystroke's index, folded; 0 outside the text.
[[nodiscard]] char16_t expectedUnit(std::u16string_view text, int64_t wordStart, int64_t index);

// The unit after the first space at or after `from`, or the text's length when there is none.
[[nodiscard]] int64_t nextWordStart(std::u16string_view text, int64_t from);

} // namespace keystrel::KeystrokeAnalysis
