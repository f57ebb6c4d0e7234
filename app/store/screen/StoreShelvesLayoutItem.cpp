/*
 * Hands measuring and placing to a StoreShelvesLayout made from the item's current properties, and
 * lays the children out again whenever one of those properties changes.
 */
#include "StoreShelvesLayoutItem.h"

namespace keystrel {

StoreShelvesLayoutItem::StoreShelvesLayoutItem(QQuickItem* parent) : KitLayout(parent) {
    connect(this, &StoreShelvesLayoutItem::changed, this, [this] { relayout(); });
}

ui::Size StoreShelvesLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements StoreShelvesLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

} // namespace keystrel
