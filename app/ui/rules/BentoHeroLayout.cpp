/*
 * Arranges hero cards from one frame calculation that serves both measuring and placing, so the
 * two agree whenever they are given the same width. Frames are computed relative to 0,0; placing
 * adds the origin of the bounds and hands each child its frame size as the proposal.
 */
#include "app/ui/rules/BentoHeroLayout.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

std::vector<ui::Rect> BentoHeroLayout::frames(double width, ui::Subviews children) const {
    std::vector<ui::Rect> result;
    if (children.size() == 2 && width >= breakpoint) {
        const double product = leadingFraction * (width - spacing);
        // Clamped because spacing wider than the row makes the product negative. With width 100,
        // spacing 20 and fraction 0.5, both cards come out 40 wide.
        const double leading = product > 0 ? product : 0;
        const double rest = width - leading - spacing;
        const double trailing = rest > 0 ? rest : 0;
        const double height =
            std::max(children[0]->fittedHeight(leading), children[1]->fittedHeight(trailing));
        result.push_back({0, 0, leading, height});
        result.push_back({leading + spacing, 0, trailing, height});
        return result;
    }
    if (children.size() == 2) {
        const double first = children[0]->fittedHeight(width);
        result.push_back({0, 0, width, first});
        result.push_back({0, first + spacing, width, children[1]->fittedHeight(width)});
        return result;
    }
    for (const ui::Subview* child : children) {
        const ui::Size size = child->sizeThatFits({width, std::nullopt});
        result.push_back({0, 0, size.width, size.height});
    }
    return result;
}

ui::Size BentoHeroLayout::sizeThatFits(const ui::Proposal& proposal, ui::Subviews children) const {
    // A missing, infinite or NaN width becomes the breakpoint, which already satisfies the
    // side-by-side test for two children.
    const double width = proposal.width && std::isfinite(*proposal.width) ? *proposal.width : breakpoint;
    double height = 0;
    for (const ui::Rect& frame : frames(width, children)) {
        // Taking the lowest edge covers the row, the stack and the overlapping case alike.
        height = std::max(height, frame.maxY());
    }
    return {width, height};
}

ui::Placements BentoHeroLayout::place(const ui::Rect& bounds, ui::Subviews children) const {
    const std::vector<ui::Rect> placed = frames(bounds.width, children);
    ui::Placements placements(children.size());
    for (std::size_t i = 0; i < placed.size() && i < children.size(); ++i) {
        const ui::Rect& frame = placed[i];
        placements[i] = ui::Placement{bounds.x + frame.x, bounds.y + frame.y, {frame.width, frame.height}};
    }
    return placements;
}

} // namespace keystrel
