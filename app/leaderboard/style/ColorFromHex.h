#pragma once

#include "app/ui/rules/Colour.h"

#include <string_view>

namespace keystrel {

// The colour of a catalogue hex text: "#RRGGBB" (opaque) or "#AARRGGBB" (alpha first), the number sign
// optional, digits in either case. Any other text is the clear colour; never fails.
[[nodiscard]] ui::Rgba colorFromHex(std::string_view text);

} // namespace keystrel
