/*
 * Lets Qt Quick use the plain hero layout: every measure and arrange call builds that layout
 * afresh from the current properties and hands the work on.
 */
#include "BentoHeroLayoutItem.h"

namespace keystrel {

BentoHeroLayoutItem::BentoHeroLayoutItem(QQuickItem* parent) : KitLayout(parent) {
    // Each property notifies through changed, so this one connection covers them all.
    connect(this, &BentoHeroLayoutItem::changed, this, &BentoHeroLayoutItem::relayout);
}

ui::Size BentoHeroLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements BentoHeroLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

} // namespace keystrel
