/*
 * Computes sizes and positions for two QML layouts, the practice actions and the hero row. The
 * layout items hold the properties QML sets and build a short-lived rule object from them for each
 * measure and arrange call, so no geometry is kept between calls. For the actions, measuring and
 * placing choose between one row and two by the same width test; the two must stay alike, or the
 * height reported would not match the arrangement drawn.
 */
#include "ActionsLayout.h"

#include "app/ui/rules/BentoHeroLayout.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

// An absent, infinite or NaN width gives the fallback, so the arithmetic below works on finite
// numbers.
double workingWidth(const std::optional<double>& width, double fallback) {
    return width && std::isfinite(*width) ? *width : fallback;
}

} // namespace

ui::Size PracticeActionsLayout::sizeThatFits(const ui::Proposal& proposal, ui::Subviews children) const {
    if (children.empty()) {
        return {};
    }
    const double width = workingWidth(proposal.width, minButtonsWidth);
    if (children.size() == 1) {
        return {width, children[0]->fittedHeight(width)};
    }
    const auto rating = children[1]->idealSize();
    // With the default 540 and 12 and a rating 120 wide, the row needs 672: at 700 the buttons get
    // 568, at 671 the rating moves below.
    if (width >= minButtonsWidth + spacing + rating.width) {
        const double buttons = std::max(0.0, width - spacing - rating.width);
        return {width, std::max(children[0]->fittedHeight(buttons), rating.height)};
    }
    return {width, children[0]->fittedHeight(width) + 8 + rating.height};
}

ui::Placements PracticeActionsLayout::place(const ui::Rect& bounds, ui::Subviews children) const {
    ui::Placements placements(children.size());
    if (children.empty()) {
        return placements;
    }
    if (children.size() == 1) {
        // A lone child takes the full width and its own height at the top, not centred in the
        // bounds.
        const double height = children[0]->fittedHeight(bounds.width);
        placements[0] = ui::Placement{bounds.x, bounds.y, {bounds.width, height}};
        return placements;
    }
    const auto rating = children[1]->idealSize();
    if (bounds.width >= minButtonsWidth + spacing + rating.width) {
        const double buttons = std::max(0.0, bounds.width - spacing - rating.width);
        const double height = children[0]->fittedHeight(buttons);
        // Both slots are centred on the same line: in bounds 60 high from y 0, buttons 40 high
        // start at 10 and a rating 28 high at 16.
        const double middle = bounds.y + bounds.height / 2;
        placements[0] = ui::Placement{bounds.x, middle - height / 2, {buttons, height}};
        placements[1] = ui::Placement{
            bounds.maxX() - rating.width, middle - rating.height / 2, {rating.width, rating.height}};
        return placements;
    }
    const double height = children[0]->fittedHeight(bounds.width);
    // A rating wider than the bounds is cut to their width, so its left edge never passes
    // `bounds.x`.
    const double ratingWidth = std::min(bounds.width, rating.width);
    placements[0] = ui::Placement{bounds.x, bounds.y, {bounds.width, height}};
    placements[1] =
        ui::Placement{bounds.maxX() - ratingWidth, bounds.y + height + 8, {ratingWidth, rating.height}};
    return placements;
}

PracticeActionsLayoutItem::PracticeActionsLayoutItem(QQuickItem* parent) : KitLayout(parent) {
    // QML writes the properties straight to their members, so this signal is what makes a new
    // value lead to a new layout.
    connect(this, &PracticeActionsLayoutItem::changed, this, [this] { relayout(); });
}

ui::Size PracticeActionsLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return PracticeActionsLayout{minButtonsWidth_, spacing_}.sizeThatFits(proposal, children);
}

ui::Placements PracticeActionsLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return PracticeActionsLayout{minButtonsWidth_, spacing_}.place(bounds, children);
}

BentoHeroLayoutItem::BentoHeroLayoutItem(QQuickItem* parent) : KitLayout(parent) {
    connect(this, &BentoHeroLayoutItem::changed, this, [this] { relayout(); });
}

ui::Size BentoHeroLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return BentoHeroLayout{breakpoint_, leadingFraction_, spacing_}.sizeThatFits(proposal, children);
}

ui::Placements BentoHeroLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return BentoHeroLayout{breakpoint_, leadingFraction_, spacing_}.place(bounds, children);
}

} // namespace keystrel
