/*
 * Works out how far the text scrolls and which edges fade, as plain functions of the layout and
 * the area's height that keep no state.
 */
#include "TextScrolling.h"

#include "PracticeTextLayout.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

qreal largestOffset(qreal usedHeight, qreal boundsHeight) {
    auto visible = boundsHeight - textInsetTop - textInsetBottom;
    return visible > 0 ? usedHeight - visible : usedHeight;
}

qreal scrollTarget(const PracticeTextLayout& layout, int wrongEnd, qreal boundsHeight) {
    if (layout.length() == 0) {
        return 0;
    }
    auto line = layout.lineRect(layout.lineAt(std::min(layout.length() - 1, wrongEnd)));
    qreal target = 0;
    if (line.top() > 0) {
        const bool holdsTwoLines = boundsHeight - textInsetTop - textInsetBottom >= 2 * line.height();
        auto above = holdsTwoLines ? line.top() - line.height() : line.top();
        if (above > 0) {
            target = std::min(above, std::max(0.0, largestOffset(layout.usedHeight(), boundsHeight)));
        }
    }
    // std::round takes halves away from zero.
    return std::round(target);
}

EdgeFade edgeFade(qreal boundsHeight, qreal usedHeight, qreal offset) {
    // Half a unit of slack keeps rounded offsets from causing a fade.
    auto room = std::max(0.0, boundsHeight - textInsetTop - textInsetBottom) + 0.5;
    EdgeFade fade;
    if (!(boundsHeight > 0)) {
        return fade;
    }
    fade.top = offset > 0.5;
    fade.bottom = usedHeight - offset > room;
    if (fade.top) {
        // At height 120 the fades end at 0.1 and 0.8.
        fade.topEnd = std::min(12 / boundsHeight, 0.5);
    }
    if (fade.bottom) {
        fade.bottomStart = std::max(1 - 24 / boundsHeight, 0.5);
    }
    return fade;
}

} // namespace keystrel
