#pragma once

#include <QtGlobal>

namespace keystrel {

class PracticeTextLayout;

// Space between the canvas's edges and its text.
inline constexpr qreal textInsetTop = 12;
inline constexpr qreal textInsetSide = 8;
inline constexpr qreal textInsetBottom = 12;

// The furthest the text scrolls in an area of this height: a view too small to show any text can still
// scroll through all of it.
[[nodiscard]] qreal largestOffset(qreal usedHeight, qreal boundsHeight);

// The offset that keeps the line above the typing line at the top, until the text's end reaches the
// bottom of the area; an area too short for both lines keeps the typing line at the top.
[[nodiscard]] qreal scrollTarget(const PracticeTextLayout& layout, int wrongEnd, qreal boundsHeight);

// Which edges of the area fade because more text lies beyond them, and where the fades end, as shares
// of the area's height from its top.
struct EdgeFade {
    bool top = false;
    bool bottom = false;
    qreal topEnd = 0;
    qreal bottomStart = 1;

    friend bool operator==(const EdgeFade&, const EdgeFade&) = default;
};

[[nodiscard]] EdgeFade edgeFade(qreal boundsHeight, qreal usedHeight, qreal offset);

} // namespace keystrel
