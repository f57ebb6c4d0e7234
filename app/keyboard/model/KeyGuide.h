#pragma once

#include "app/keyboard/model/Finger.h"

#include <optional>
#include <string>

namespace keystrel {

// What to press for the next character of the practice text.
struct KeyGuide {
    std::optional<std::string> keyID;
    std::optional<Finger> finger;
    ShiftSide shift = ShiftSide::none;
    // The user must delete a mistake before typing on.
    bool isCorrecting = false;

    [[nodiscard]] static KeyGuide empty() { return {}; }
    [[nodiscard]] static KeyGuide correcting() { return {std::nullopt, std::nullopt, ShiftSide::none, true}; }

    friend bool operator==(const KeyGuide&, const KeyGuide&) = default;
};

} // namespace keystrel
