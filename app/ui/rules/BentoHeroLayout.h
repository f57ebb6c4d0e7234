#pragma once

#include "app/ui/rules/Layouts.h"

#include <vector>

namespace keystrel {

// The home page's hero row: two cards side by side, the leading one taking `leadingFraction` of the width
// less the spacing and both as tall as the taller, from `breakpoint` points up; below it stacked, each at
// the full width and its own height. Any other number of children overlap at the top-left corner.
struct BentoHeroLayout {
    double breakpoint = 0;
    double leadingFraction = 0.5;
    double spacing = 0;

    // One frame per child at the width, in the layout's own coordinates.
    [[nodiscard]] std::vector<ui::Rect> frames(double width, ui::Subviews children) const;
    // Only the proposed width counts; without a finite one the layout sizes itself at its breakpoint.
    [[nodiscard]] ui::Size sizeThatFits(const ui::Proposal& proposal, ui::Subviews children) const;
    // The arrangement is chosen again from the bounds' width.
    [[nodiscard]] ui::Placements place(const ui::Rect& bounds, ui::Subviews children) const;
};

} // namespace keystrel
