#pragma once

#include <string>

namespace keystrel {

// The computer's model as its firmware names it (the DMI product name), "PC" when it gives none. Sent with
// every session rating.
[[nodiscard]] std::string hardwareModelName();

} // namespace keystrel
