#pragma once

#include "app/ui/rules/Layouts.h"

#include <cstdint>
#include <vector>

namespace keystrel {

// Rows of equal-width columns: as many columns as fit at `minWidth`, at least one and at most
// `maxColumns`; each row as tall as its tallest child, and a short last row spread over the full width.
struct StoreShelvesLayout {
    double minWidth = 360;
    std::int64_t maxColumns = 3;
    double spacing = 20;

    // A `maxColumns` below 1 counts as 1.
    [[nodiscard]] std::int64_t columnCount(double width) const;
    // The width taken when none is offered, and in place of one that is infinite or not a number.
    [[nodiscard]] double idealWidth() const;
    [[nodiscard]] std::vector<ui::Rect> frames(double width, ui::Subviews children) const;
    [[nodiscard]] ui::Size sizeThatFits(const ui::Proposal& proposal, ui::Subviews children) const;
    [[nodiscard]] ui::Placements place(const ui::Rect& bounds, ui::Subviews children) const;
};

} // namespace keystrel
