#pragma once

#include "app/keyboard/model/KeyGuide.h"
#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"
#include "core/NumberRange.h"
#include "core/TextTranslator.h"

#include <string>
#include <vector>

namespace keystrel {

// The keyboard sizes the text style's slider offers, in percent of the offered width.
inline constexpr NumberRange keyboardSizeRange{30, 100};
// The share of the offered width that the drawn keyboard takes, from 30 % to 100 %.
[[nodiscard]] double keyboardWidthFraction(double sizePercent);
// Width over height of the drawn keyboard, about 2.9685.
[[nodiscard]] double keyboardAspectRatio();
// Legends are this share of the key height, but never smaller than can be read.
inline constexpr double legendSizeFactor = 0.26;
inline constexpr double legibleLegendSize = 8;
// The height a key needs for its two legends of one size, in multiples of that size: the glyphs of both
// lines, the padding above and below them and a little room between.
inline constexpr double legendRowsHeight = 2.4;
// The size of the legends on keys of this height; 0 (none) for keys too small to hold legible ones.
[[nodiscard]] double legendSize(double keyHeight);

// The ISO key is drawn when the layout types something on it; right Alt reads AltGr when some character
// needs it.
[[nodiscard]] KeyboardForm keyboardForm(const KeyboardLayout& layout);

// The keys to light for a guide: the target key first, then its Shift key, or Backspace alone.
[[nodiscard]] std::vector<KeyboardGeometry::Key> litKeys(const KeyboardGeometry& geometry,
                                                         const KeyGuide& guide);

// The rows of the keyboard to repaint when the lit keys move from `before` to `after`: from the top of the
// highest to the bottom of the lowest, a point more on each side for the keys' soft edges, within
// 0..`height`; empty when the keys stayed. Drawn across the whole width, two such bands of keystrokes one
// after the other both hold the keys lit between them, so they overlap and make one rectangle.
struct RowBand {
    double top = 0;
    double bottom = 0;
    [[nodiscard]] bool isEmpty() const { return bottom <= top; }
    friend bool operator==(const RowBand&, const RowBand&) = default;
};
[[nodiscard]] RowBand litKeysRowBand(const std::vector<Rect>& before, const std::vector<Rect>& after,
                                     double height);

// The parts of a spoken guide: the legend as the key shows it, then the finger and the Shift side in the
// interface language.
[[nodiscard]] std::vector<std::string> guideDescriptionParts(const KeyboardLayout& layout,
                                                             const KeyGuide& guide,
                                                             const TextTranslator& translate = englishText);

} // namespace keystrel
