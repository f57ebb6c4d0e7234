/*
 * Implements the arithmetic of the window, flow, split, grid, row and header layouts. A layout
 * measures its children through their ideal size or their height at a width, reports a total size
 * from that, and later computes positions again from the bounds it is actually given. Nothing is
 * remembered between the two steps, so they agree only when the bounds match the reported size.
 * Placements are matched to children by index, and a child that a layout doesn't arrange keeps a
 * default placement.
 */
#include "app/ui/rules/Layouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace keystrel::ui {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Gaps between n items, never negative for an empty list.
double gaps(double spacing, std::size_t count) {
    return count == 0 ? 0 : spacing * static_cast<double>(count - 1);
}

// k × step without the 0 × infinity that would turn the first cell's position into NaN.
double offset(std::size_t k, double step) {
    return k == 0 ? 0 : static_cast<double>(k) * step;
}

// The frames of a grid of `columns` columns at `width`; shared by the even and the card grid.
std::vector<Rect> gridFrames(double width, std::int64_t columns, double spacing, Subviews children) {
    std::vector<Rect> frames;
    if (children.empty()) {
        return frames;
    }
    // At least one column, which also keeps the division below away from zero.
    const auto perRow = static_cast<std::size_t>(std::max<std::int64_t>(columns, 1));
    // With width 320, 3 columns and spacing 10, each column gets (320 - 20) / 3 = 100 and the
    // cells start at 0, 110 and 220. The share depends on the column count and not on the number
    // of children, so a short row leaves its last columns empty.
    const double share = (width - gaps(spacing, perRow)) / static_cast<double>(perRow);
    const double columnWidth = share > 0 ? share : 0;
    std::vector<double> heights;
    heights.reserve(children.size());
    for (const Subview* child : children) {
        heights.push_back(child->fittedHeight(columnWidth));
    }
    frames.reserve(children.size());
    double top = 0;
    for (std::size_t rowStart = 0; rowStart < children.size(); rowStart += perRow) {
        const std::size_t rowEnd = std::min(rowStart + perRow, children.size());
        // Every cell in a row takes the height of its tallest child. The range is never empty
        // because rowStart is below the child count.
        const double rowHeight = *std::max_element(heights.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                                   heights.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        for (std::size_t i = rowStart; i < rowEnd; ++i) {
            frames.push_back({offset(i - rowStart, columnWidth + spacing), top, columnWidth, rowHeight});
        }
        top += rowHeight + spacing;
    }
    return frames;
}

// The lowest edge of all frames, or 0 for none. Using edges leaves out the spacing that gridFrames
// adds after the last row.
double bottom(const std::vector<Rect>& frames) {
    double result = 0;
    for (const Rect& frame : frames) {
        result = std::max(result, frame.maxY());
    }
    return result;
}

// Moves frames from the layout's own coordinates to the bounds' origin, keeping their order so
// that placement i belongs to child i.
Placements gridPlacements(const Rect& bounds, const std::vector<Rect>& frames) {
    Placements placements;
    placements.reserve(frames.size());
    for (const Rect& frame : frames) {
        placements.push_back(
            Placement{bounds.x + frame.x, bounds.y + frame.y, Proposal{frame.width, frame.height}});
    }
    return placements;
}

} // namespace

Size WindowRootLayout::sizeThatFits(const Proposal& proposal) const {
    const auto dimension = [](const std::optional<double>& proposed, double minimum) {
        // A missing or non-finite proposal yields the minimum, so an unlimited offer never
        // produces an infinite window.
        if (!proposed || !std::isfinite(*proposed)) {
            return minimum;
        }
        return std::max(*proposed, minimum);
    };
    return {dimension(proposal.width, minWidth), dimension(proposal.height, minHeight)};
}

Placements WindowRootLayout::place(const Rect& bounds, Subviews children) const {
    // All children get the full bounds at the same origin and therefore lie on top of one another.
    return Placements(children.size(), Placement{bounds.x, bounds.y, Proposal{bounds.width, bounds.height}});
}

// Breaks children greedily into rows by ideal width, keeping their order. With a maximum of 100,
// spacing 10 and widths 40, 50 and 30, the first two make exactly 100 and share a row; the third
// would make 140 and starts a new one.
std::vector<FlowLayout::Row> FlowLayout::rows(Subviews children, double maxWidth, double spacing) {
    std::vector<Row> result;
    Row current;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Size ideal = children[i]->idealSize();
        const double candidate =
            current.indices.empty() ? ideal.width : current.width + spacing + ideal.width;
        // The second condition lets an item wider than the maximum stand alone in its row, and
        // keeps empty rows from being emitted.
        if (candidate > maxWidth && !current.indices.empty()) {
            result.push_back(std::move(current));
            // The move doesn't reset the plain width and height, so without a fresh Row the old
            // height would carry over into the next one.
            current = Row{};
            current.width = ideal.width;
        } else {
            current.width = candidate;
        }
        current.height = std::max(current.height, ideal.height);
        current.indices.push_back(i);
    }
    if (!current.indices.empty()) {
        result.push_back(std::move(current));
    }
    return result;
}

Size FlowLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    // With no proposed width everything goes into a single row.
    const std::vector<Row> built = rows(children, proposal.width.value_or(infinity), spacing);
    double width = 0;
    double height = 0;
    for (const Row& row : built) {
        width = std::max(width, row.width);
        height += row.height;
    }
    // Caps the result when a single oversized item makes its row wider than the offer.
    if (proposal.width) {
        width = std::min(width, *proposal.width);
    }
    height += std::max(0.0, gaps(lineSpacing, built.size()));
    return {width, height};
}

Placements FlowLayout::place(const Rect& bounds, Subviews children) const {
    Placements placements(children.size());
    double top = bounds.y;
    for (const Row& row : rows(children, bounds.width, spacing)) {
        double x = bounds.x;
        for (const std::size_t index : row.indices) {
            const Size ideal = children[index]->idealSize();
            // Centres each item vertically in its row: an item 20 high in a row 30 high sits 5
            // lower than the row's top.
            placements[index] =
                Placement{x, top + (row.height - ideal.height) * 0.5, Proposal{ideal.width, ideal.height}};
            x += ideal.width + spacing;
        }
        top += row.height + lineSpacing;
    }
    return placements;
}

// Two children are the two sides; exactly three means the middle one is a divider 1 point thick.
// From the breakpoint up they stand side by side, otherwise they are stacked. The height of the
// bounds isn't read, so callers may pass any value for it.
std::vector<std::optional<Rect>> SplitLayout::frames(const Rect& bounds, Subviews children) const {
    const std::size_t count = children.size();
    std::vector<std::optional<Rect>> result(count);
    if (count < 2) {
        for (std::size_t i = 0; i < count; ++i) {
            result[i] = Rect{bounds.x, bounds.y, bounds.width, children[i]->fittedHeight(bounds.width)};
        }
        return result;
    }
    const bool hasDivider = count == 3;
    if (bounds.width >= breakpoint) {
        const Subview& leading = *children.front();
        const Subview& trailing = *children.back();
        // The divider has spacing on both sides plus its own 1 point. With width 600, spacing 20,
        // fraction 0.5 and a leading ideal width of 200, the gap is 41, the trailing side gets 359
        // and starts at 241, and the divider stands at 220.
        const double gap = hasDivider ? 2 * spacing + 1 : spacing;
        // The fraction is an upper limit: a leading side whose ideal width is smaller leaves the
        // remainder to the trailing side.
        const double leadingWidth = std::min(leadingFraction * bounds.width, leading.idealSize().width);
        const double rest = bounds.width - leadingWidth - gap;
        const double trailingWidth = rest > 0 ? rest : 0;
        const double leadingHeight = leading.fittedHeight(leadingWidth);
        const double trailingHeight = trailing.fittedHeight(trailingWidth);
        result.front() = Rect{bounds.x, bounds.y, leadingWidth, leadingHeight};
        if (hasDivider) {
            result[1] =
                Rect{bounds.x + leadingWidth + spacing, bounds.y, 1, std::max(leadingHeight, trailingHeight)};
        }
        // Anchored to the right edge. With four or more children the ones in between get no frame
        // here.
        result.back() = Rect{bounds.maxX() - trailingWidth, bounds.y, trailingWidth, trailingHeight};
        return result;
    }
    double y = bounds.y;
    for (std::size_t i = 0; i < count; ++i) {
        const double height = hasDivider && i == 1 ? 1 : children[i]->fittedHeight(bounds.width);
        result[i] = Rect{bounds.x, y, bounds.width, height};
        y += height + spacing;
    }
    return result;
}

double SplitLayout::idealWidth(Subviews children) const {
    double sum = 0;
    for (const Subview* child : children) {
        sum += child->idealSize().width;
    }
    return sum + std::max(0.0, gaps(spacing, children.size()));
}

Size SplitLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    // Without a proposal the width is the sum of the ideal widths and gaps, so the height is
    // measured as if every child had its preferred room.
    const double width = proposal.width.value_or(idealWidth(children));
    double height = 0;
    for (const auto& frame : frames(Rect{0, 0, width, proposal.height.value_or(infinity)}, children)) {
        if (frame) {
            height = std::max(height, frame->maxY());
        }
    }
    return {width, height};
}

Placements SplitLayout::place(const Rect& bounds, Subviews children) const {
    Placements placements;
    for (const auto& frame : frames(bounds, children)) {
        if (frame) {
            placements.push_back(Placement{frame->x, frame->y, Proposal{frame->width, frame->height}});
        } else {
            // An empty entry still takes a slot, otherwise later placements would shift to the
            // wrong children.
            placements.emplace_back();
        }
    }
    return placements;
}

// Columns are equal, so one row needs the widest child's width for every cell: ideal widths 60,
// 100 and 80 with spacing 10 need 3 × 100 + 20 = 320.
double EvenGridLayout::idealWidth(Subviews children) const {
    double widest = 0;
    for (const Subview* child : children) {
        widest = std::max(widest, child->idealSize().width);
    }
    const double cells = static_cast<double>(children.size()) * widest;
    return cells + std::max(0.0, gaps(spacing, children.size()));
}

std::vector<Rect> EvenGridLayout::frames(double width, Subviews children) const {
    const auto count = static_cast<std::int64_t>(children.size());
    // Everything goes in one row if it fits at ideal width; otherwise the grid drops to
    // narrowColumns, limited to the number of children and at least 1. No children gives 0
    // columns, which gridFrames handles by returning early.
    const std::int64_t columns =
        idealWidth(children) <= width ? count : std::max<std::int64_t>(std::min(count, narrowColumns), 1);
    return gridFrames(width, columns, spacing, children);
}

Size EvenGridLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    const double width = proposal.width.value_or(idealWidth(children));
    return {width, bottom(frames(width, children))};
}

Placements EvenGridLayout::place(const Rect& bounds, Subviews children) const {
    return gridPlacements(bounds, frames(bounds.width, children));
}

std::int64_t CardGridLayout::columnCount(double width) const {
    const std::int64_t most = std::max<std::int64_t>(columns, 1);
    // n columns need n × minColumnWidth plus n - 1 gaps; adding one spacing to both sides turns
    // that into this division. With a minimum of 200 and spacing 20, width 640 gives 660 / 220 =
    // 3, while 639 gives just under 3 and truncates to 2.
    const double ratio = (width + spacing) / (minColumnWidth + spacing);
    // An infinite width (or a zero column) gives an infinite ratio: as many columns as allowed.
    if (std::isnan(ratio)) {
        return 1;
    }
    // Compared as doubles before the cast, because converting an infinite or too large value to an
    // integer is undefined.
    if (ratio >= static_cast<double>(most)) {
        return most;
    }
    return std::max<std::int64_t>(static_cast<std::int64_t>(ratio), 1);
}

std::vector<Rect> CardGridLayout::frames(double width, Subviews children) const {
    return gridFrames(width, columnCount(width), spacing, children);
}

Size CardGridLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    const double most = static_cast<double>(std::max<std::int64_t>(columns, 1));
    // Without a proposal, just wide enough for the full number of columns at their minimum width.
    const double width = proposal.width.value_or(most * minColumnWidth + (most - 1) * spacing);
    return {width, bottom(frames(width, children))};
}

Placements CardGridLayout::place(const Rect& bounds, Subviews children) const {
    return gridPlacements(bounds, frames(bounds.width, children));
}

Size FractionalWidthLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    if (children.empty()) {
        return {};
    }
    const double width = proposal.width.value_or(children.front()->idealSize().width);
    // Reports the whole width but measures the child at its fraction of it, since the remainder
    // becomes side margins.
    return {width, children.front()->fittedHeight(fraction * width)};
}

Placements FractionalWidthLayout::place(const Rect& bounds, Subviews children) const {
    Placements placements(children.size());
    if (children.empty()) {
        return placements;
    }
    const Proposal proposal{fraction * bounds.width, std::nullopt};
    // The child may take less than it is offered, so it is centred by the width it actually takes.
    // In bounds 400 wide with fraction 0.5, a child that takes 150 of its 200 starts at 125.
    const double childWidth = children.front()->sizeThatFits(proposal).width;
    placements.front() = Placement{bounds.midX() - childWidth / 2, bounds.y, proposal};
    return placements;
}

double ClampedRowLayout::itemWidth(double width, std::size_t count) const {
    if (count == 0) {
        return 0;
    }
    const double share = (width - gaps(spacing, count)) / static_cast<double>(count);
    if (!(share > 0)) {
        return 0;
    }
    // A share under minWidth is returned unchanged, not raised to it, so that a crowded row still
    // fits its width. For 3 items, width 320 and spacing 10, the share is 100, and a maxWidth of
    // 80 reduces it to 80.
    return share >= minWidth ? std::min(share, maxWidth) : share;
}

Size ClampedRowLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    const std::size_t count = children.size();
    const double natural = static_cast<double>(count) * maxWidth;
    // Unproposed, the row asks for enough width to give every item maxWidth.
    const double width = proposal.width.value_or(natural + std::max(0.0, gaps(spacing, count)));
    const double item = itemWidth(width, count);
    double height = 0;
    for (const Subview* child : children) {
        height = std::max(height, child->fittedHeight(item));
    }
    return {width, height};
}

Placements ClampedRowLayout::place(const Rect& bounds, Subviews children) const {
    const std::size_t count = children.size();
    const double item = itemWidth(bounds.width, count);
    const double content = static_cast<double>(count) * item + std::max(0.0, gaps(spacing, count));
    // Width left over once items reach maxWidth is split evenly: three items of 80 with spacing 10
    // take 260 of 320, so the first starts at 30. The clamp keeps an overfull row at the left
    // edge.
    double x = bounds.x + std::max(0.0, (bounds.width - content) / 2);
    Placements placements;
    placements.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        placements.push_back(Placement{x, bounds.y, Proposal{item, bounds.height}});
        x += item + spacing;
    }
    return placements;
}

// Three children form one row, or a pair with the third across the full width beneath, or a stack,
// depending on the two breakpoints. Any other number of children is stacked at every width. The
// wide test must come first, since a width that passes it normally passes the narrower one too.
std::vector<Rect> AdaptiveTrioLayout::frames(double width, Subviews children) const {
    std::vector<Rect> result;
    const auto column = [](double share) { return share > 0 ? share : 0; };
    if (children.size() == 3 && width >= threeColumnBreakpoint) {
        const double c = column((width - 2 * spacing) / 3);
        double height = 0;
        for (const Subview* child : children) {
            height = std::max(height, child->fittedHeight(c));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            result.push_back({offset(i, c + spacing), 0, c, height});
        }
        return result;
    }
    if (children.size() == 3 && width >= twoColumnBreakpoint) {
        const double c = column((width - spacing) / 2);
        // Only the upper pair shares a height; the third child is measured separately at the full
        // width.
        const double height = std::max(children[0]->fittedHeight(c), children[1]->fittedHeight(c));
        result.push_back({0, 0, c, height});
        result.push_back({c + spacing, 0, c, height});
        result.push_back({0, height + spacing, width, children[2]->fittedHeight(width)});
        return result;
    }
    double y = 0;
    for (const Subview* child : children) {
        const double height = child->fittedHeight(width);
        result.push_back({0, y, width, height});
        y += height + spacing;
    }
    return result;
}

Size AdaptiveTrioLayout::sizeThatFits(const Proposal& proposal, Subviews children) const {
    // An infinite offer would make the columns infinite, so it is treated like no offer and
    // measured at the three-column breakpoint.
    const double width =
        proposal.width && std::isfinite(*proposal.width) ? *proposal.width : threeColumnBreakpoint;
    return {width, bottom(frames(width, children))};
}

Placements AdaptiveTrioLayout::place(const Rect& bounds, Subviews children) const {
    return gridPlacements(bounds, frames(bounds.width, children));
}

namespace {

// The ideal widths of a header row's two parts and the width they need on one line.
struct HeaderParts {
    Size first;
    Size second;
    double needed = 0;
};

// Reads two children unconditionally, so both callers first turn away any other count.
HeaderParts headerParts(double spacing, Subviews children) {
    const Size first = children[0]->idealSize();
    const Size second = children[1]->idealSize();
    return {first, second, spacing + first.width + second.width};
}

} // namespace

Size AdaptiveHeaderRow::sizeThatFits(const Proposal& proposal, Subviews children) const {
    if (children.size() != 2) {
        return children.empty() ? Size{} : children.front()->sizeThatFits(proposal);
    }
    const HeaderParts parts = headerParts(spacing, children);
    const bool proposed = proposal.width && std::isfinite(*proposal.width);
    // With no finite offer the row gets exactly the width it needs and therefore stays on one
    // line.
    const double available = proposed ? *proposal.width : parts.needed;
    if (parts.needed <= available) {
        // Claims all the available width, not just what is needed, because place puts the second
        // part at the right edge.
        return {available, std::max(parts.first.height, parts.second.height)};
    }
    return {available,
            children[0]->fittedHeight(available) + stackedGap + children[1]->fittedHeight(available)};
}

Placements AdaptiveHeaderRow::place(const Rect& bounds, Subviews children) const {
    Placements placements(children.size());
    if (children.size() != 2) {
        if (!children.empty()) {
            placements.front() = Placement{bounds.x, bounds.y, Proposal{bounds.width, bounds.height}};
        }
        return placements;
    }
    const HeaderParts parts = headerParts(spacing, children);
    if (bounds.width >= parts.needed) {
        // On one line both parts keep their ideal sizes and are centred on the same horizontal
        // axis, so differing heights still line up.
        const double middle = bounds.y + bounds.height / 2;
        placements[0] = Placement{bounds.x, middle - parts.first.height / 2,
                                  Proposal{parts.first.width, parts.first.height}};
        placements[1] = Placement{bounds.maxX() - parts.second.width, middle - parts.second.height / 2,
                                  Proposal{parts.second.width, parts.second.height}};
        return placements;
    }
    const double firstHeight = children[0]->fittedHeight(bounds.width);
    const Size second = children[1]->sizeThatFits({bounds.width, std::nullopt});
    placements[0] = Placement{bounds.x, bounds.y, Proposal{bounds.width, firstHeight}};
    // In the stacked form the second part stays left-aligned at its own width, capped by the
    // bounds, while the first is offered the full width.
    placements[1] = Placement{bounds.x, bounds.y + firstHeight + stackedGap,
                              Proposal{std::min(bounds.width, second.width), second.height}};
    return placements;
}

// Picks the first candidate that fits, not the widest, so callers list them in order of
// preference. For ideal widths 300, 200 and 100, a width of 250 gives index 1.
std::size_t firstThatFits(std::span<const double> idealWidths, double width) {
    for (std::size_t i = 0; i < idealWidths.size(); ++i) {
        if (idealWidths[i] <= width) {
            return i;
        }
    }
    // When nothing fits, the last candidate is the fallback. An empty list also gives 0, which is
    // no valid index into it.
    return idealWidths.empty() ? 0 : idealWidths.size() - 1;
}

} // namespace keystrel::ui
