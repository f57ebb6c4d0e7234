#pragma once

#include <string>
#include <string_view>

namespace keystrel {

// Texts cross the engine's boundary as UTF-8; inside, positions and lengths are UTF-16 code units.

// Converts UTF-8 text to UTF-16 units; malformed UTF-8 becomes U+FFFD.
[[nodiscard]] std::u16string toUnits(std::string_view text);

// Converts UTF-16 units to UTF-8 text, repairing: an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string toText(std::u16string_view units);

} // namespace keystrel
