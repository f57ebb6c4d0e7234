/*
 * Lays children out in rows of equal-width columns. frames does the work from a zero origin;
 * sizeThatFits takes its height from those frames and place shifts them to the bounds, so
 * measuring and placing agree for the same finite width.
 */
#include "ShelvesLayout.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

std::int64_t StoreShelvesLayout::columnCount(double width) const {
    const std::int64_t most = std::max<std::int64_t>(maxColumns, 1);
    // The added spacing makes up for the gap a row lacks after its last column: by default, width
    // 800 gives 820 / 380, so 2 columns.
    const double quotient = (width + spacing) / (minWidth + spacing);
    // Compared as a floating-point number first, so that a huge or infinite quotient never overflows.
    if (std::isnan(quotient)) {
        return 1;
    }
    if (quotient >= static_cast<double>(most)) {
        return most;
    }
    return std::max<std::int64_t>(static_cast<std::int64_t>(quotient), 1);
}

double StoreShelvesLayout::idealWidth() const {
    const auto most = static_cast<double>(std::max<std::int64_t>(maxColumns, 1));
    // The inverse of the column count: by default 380 * 3 - 20 = 1120, the narrowest width that
    // holds all 3 columns.
    return (minWidth + spacing) * most - spacing;
}

std::vector<ui::Rect> StoreShelvesLayout::frames(double width, ui::Subviews children) const {
    if (!std::isfinite(width)) {
        width = idealWidth();
    }
    const auto columns = static_cast<std::size_t>(columnCount(width));
    std::vector<ui::Rect> result;
    result.reserve(children.size());
    double top = 0;
    for (std::size_t start = 0; start < children.size(); start += columns) {
        const std::size_t count = std::min(start + columns, children.size()) - start;
        // Divides by the children in this row, not by the column count. Five children at width
        // 1120 get 360 each in the first row and 550 each in the second.
        const double share = (width - static_cast<double>(count - 1) * spacing) / static_cast<double>(count);
        const double column = share > 0 ? share : 0;
        double height = 0;
        for (std::size_t index = start; index < start + count; ++index) {
            // Heights are asked at the final column width, in a pass of their own, because each
            // frame in the row needs the tallest one.
            height = std::max(height, children[index]->fittedHeight(column));
        }
        for (std::size_t k = 0; k < count; ++k) {
            result.push_back({static_cast<double>(k) * (column + spacing), top, column, height});
        }
        top += height + spacing;
    }
    return result;
}

ui::Size StoreShelvesLayout::sizeThatFits(const ui::Proposal& proposal, ui::Subviews children) const {
    const double width = proposal.width && std::isfinite(*proposal.width) ? *proposal.width : idealWidth();
    double height = 0;
    for (const ui::Rect& frame : frames(width, children)) {
        // Taking the lowest edge leaves out the spacing added after the last row; with no children
        // the height stays 0.
        height = std::max(height, frame.maxY());
    }
    return {width, height};
}

ui::Placements StoreShelvesLayout::place(const ui::Rect& bounds, ui::Subviews children) const {
    ui::Placements placements;
    for (const ui::Rect& frame : frames(bounds.width, children)) {
        placements.push_back(
            ui::Placement{bounds.x + frame.x, bounds.y + frame.y, {frame.width, frame.height}});
    }
    return placements;
}

} // namespace keystrel
