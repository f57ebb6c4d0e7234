#pragma once

#include "app/keyboard/model/KeyGuide.h"
#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"
#include "core/TextTranslator.h"

#include <string>
#include <vector>

namespace keystrel {

// The share of the offered width that the drawn keyboard takes, from 30 % to 100 %.
[[nodiscard]] double keyboardWidthFraction(double sizePercent);
// Width over height of the drawn keyboard, about 2.9685.
[[nodiscard]] double keyboardAspectRatio();
// Legends are this share of the key height.
inline constexpr double legendSizeFactor = 0.26;

// The ISO key is drawn when the layout types something on it; right Alt reads AltGr when some character
// needs it.
[[nodiscard]] KeyboardForm keyboardForm(const KeyboardLayout& layout);

// The keys to light for a guide: the target key first, then its Shift key, or Backspace alone.
[[nodiscard]] std::vector<KeyboardGeometry::Key> litKeys(const KeyboardGeometry& geometry,
                                                         const KeyGuide& guide);

// The parts of a spoken guide: the legend as the key shows it, then the finger and the Shift side in the
// interface language.
[[nodiscard]] std::vector<std::string> guideDescriptionParts(const KeyboardLayout& layout,
                                                             const KeyGuide& guide,
                                                             const TextTranslator& translate = englishText);

} // namespace keystrel
