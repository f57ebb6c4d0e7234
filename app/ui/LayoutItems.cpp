/*
 * Joins Qt Quick items to the toolkit-free layout rules in `ui`. A change to a child, a property
 * or the size asks for a polish, and `updatePolish` then measures the children, publishes implicit
 * sizes and places the items. `ItemSubview` lets the rules measure an item, and the layout classes
 * forward `measure` and `arrange` to the rule of their kind. Measuring resizes real items, so
 * `arranging_` mutes the change signals this causes during a pass. `FirstThatFitsItem` follows the
 * same cycle by itself, choosing one child instead of placing several.
 */
#include "LayoutItems.h"

#include <cmath>

namespace keystrel {
namespace {

// An infinite or NaN proposal counts as none, so it never reaches an item as its width.
std::optional<double> finite(const std::optional<double>& value) {
    if (value && std::isfinite(*value)) {
        return value;
    }
    return std::nullopt;
}

// A child item as the layout rules see it. Without a width proposal it answers at its natural width.
class ItemSubview final : public ui::Subview {
public:
    explicit ItemSubview(QQuickItem* item) : item_(item) {}

    // Const for the rules, yet it changes the item: a wrapped text knows its height at a width
    // only once it has that width. The item keeps the width of the last call, so the final size
    // must be set after measuring is over.
    ui::Size sizeThatFits(const ui::Proposal& proposal) const override {
        const std::optional<double> width = finite(proposal.width);
        const std::optional<double> height = finite(proposal.height);
        if (width) {
            item_->setWidth(std::max(0.0, *width));
        } else {
            // Drops the width set by an earlier measurement, so that `width()` falls back to the
            // implicit width.
            item_->resetWidth();
        }
        // A proposed height is taken as it is; otherwise the implicit height is read, after the
        // width was set above.
        return {item_->width(), height ? *height : item_->implicitHeight()};
    }

    QQuickItem* item() const { return item_; }

private:
    QQuickItem* item_;
};

// Runs `body` with the children that take part in the layout, in child order. Both arguments refer
// to local vectors, so `body` must not keep them beyond its return.
template <typename Body> auto withChildren(const QQuickItem* parent, Body body) {
    std::vector<ItemSubview> views;
    for (QQuickItem* child : parent->childItems()) {
        // A Repeater stands among the items it makes but takes no place of its own.
        if (child->isVisible() && !child->inherits("QQuickRepeater")) {
            views.emplace_back(child);
        }
    }
    // Pointers are taken only after `views` is complete, since its growth would move the elements.
    std::vector<const ui::Subview*> pointers;
    pointers.reserve(views.size());
    for (const ItemSubview& view : views) {
        pointers.push_back(&view);
    }
    return body(views, ui::Subviews(pointers));
}

} // namespace

KitLayout::KitLayout(QQuickItem* parent) : QQuickItem(parent) {}

KitLayout::~KitLayout() {
    // The item's own destructor takes it out of its parent after this one has run, and its children then
    // say that their visibility changed: no slot of the layout, already gone, may answer.
    for (auto* child : childItems()) {
        disconnect(child, nullptr, this, nullptr);
    }
}

void KitLayout::setMirrored(bool mirrored) {
    if (mirrored_ != mirrored) {
        mirrored_ = mirrored;
        emit mirroredChanged();
        relayout();
    }
}

void KitLayout::relayout() {
    // Setting sizes during a pass fires the signals that lead here. Without this check a pass
    // would ask for the next one again and again.
    if (!arranging_) {
        // Only marks the item; several changes before the next polish share one pass.
        polish();
    }
}

void KitLayout::watch(QQuickItem* child) {
    connect(child, &QQuickItem::implicitWidthChanged, this, &KitLayout::relayout);
    connect(child, &QQuickItem::implicitHeightChanged, this, &KitLayout::relayout);
    // A hidden child gives up its place, so showing or hiding one moves the others.
    connect(child, &QQuickItem::visibleChanged, this, &KitLayout::relayout);
}

void KitLayout::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange) {
        watch(value.item);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        // Drops what `watch` connected; the child may live on under another parent and must not
        // disturb this layout.
        disconnect(value.item, nullptr, this, nullptr);
        relayout();
    }
}

void KitLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone changes nothing for the children, whose positions are relative to this item.
    if (newGeometry.size() != oldGeometry.size()) {
        relayout();
    }
}

void KitLayout::updatePolish() {
    arranging_ = true;
    withChildren(this, [this](const std::vector<ItemSubview>& views, ui::Subviews children) {
        // Until the parent first gives it a width, children are measured at their natural size only: laid
        // out at no width, wrapped texts would break after every letter, and a Qt Quick layout among them
        // that this throws into a polish loop stops laying out for good.
        const ui::Size natural = measure({}, children);
        setImplicitWidth(natural.width);
        // Stays true once set, so a layout later squeezed to no width is still arranged.
        sized_ = sized_ || width() > 0;
        if (!sized_) {
            setImplicitHeight(natural.height);
            return 0;
        }
        // Comes before `arrange` because an item without an explicit height takes its implicit
        // height, and `height()` is read on the next line.
        setImplicitHeight(measure({width(), std::nullopt}, children).height);
        const ui::Placements placements = arrange({0, 0, width(), height()}, children);
        for (std::size_t i = 0; i < views.size() && i < placements.size(); ++i) {
            const auto& placement = placements[i];
            // A child the rules gave no place keeps its position.
            if (!placement) {
                continue;
            }
            // Measured once more with the proposal of its placement, since the measuring above may
            // have left the item at another width.
            const ui::Size size = views[i].sizeThatFits(placement->proposal);
            QQuickItem* item = views[i].item();
            // Rules count x from the left. Mirrored in a width of 300, a child 80 wide at x 10
            // goes to 300 - 10 - 80 = 210.
            item->setPosition({mirrored_ ? width() - placement->x - size.width : placement->x, placement->y});
            item->setSize({size.width, size.height});
        }
        return 0;
    });
    arranging_ = false;
}

// Defines the constructor of a layout whose properties announce themselves through `changed`, so
// writing a new value to one of them leads to a new pass. A class listed below must declare that
// signal.
#define KEYSTREL_LAYOUT_CONSTRUCTOR(Class)                                                                   \
    Class::Class(QQuickItem* parent) : KitLayout(parent) {                                                   \
        connect(this, &Class::changed, this, [this] { relayout(); });                                        \
    }

KEYSTREL_LAYOUT_CONSTRUCTOR(WindowRootLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(FlowLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(SplitLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(EvenGridLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(CardGridLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(FractionalWidthLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(ClampedRowLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(AdaptiveTrioLayoutItem)
KEYSTREL_LAYOUT_CONSTRUCTOR(AdaptiveHeaderRowItem)

ui::Size WindowRootLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews) const {
    // The children are left out: the size follows from the minimums and the proposal alone.
    return ui::WindowRootLayout{minWidth_, minHeight_}.sizeThatFits(proposal);
}

ui::Placements WindowRootLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return ui::WindowRootLayout{minWidth_, minHeight_}.place(bounds, children);
}

// `measure` and `arrange` build their rule from the same current properties, so the height asked
// for and the places given belong together. The pairs below work alike.
ui::Size FlowLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements FlowLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

ui::Size SplitLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements SplitLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

ui::Size EvenGridLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements EvenGridLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

ui::Size CardGridLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements CardGridLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

ui::Size FractionalWidthLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return ui::FractionalWidthLayout{fraction_}.sizeThatFits(proposal, children);
}

ui::Placements FractionalWidthLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return ui::FractionalWidthLayout{fraction_}.place(bounds, children);
}

ui::Size ClampedRowLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements ClampedRowLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

ui::Size AdaptiveTrioLayoutItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return layout().sizeThatFits(proposal, children);
}

ui::Placements AdaptiveTrioLayoutItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return layout().place(bounds, children);
}

ui::Size AdaptiveHeaderRowItem::measure(const ui::Proposal& proposal, ui::Subviews children) const {
    return ui::AdaptiveHeaderRow{spacing_}.sizeThatFits(proposal, children);
}

ui::Placements AdaptiveHeaderRowItem::arrange(const ui::Rect& bounds, ui::Subviews children) const {
    return ui::AdaptiveHeaderRow{spacing_}.place(bounds, children);
}

FirstThatFitsItem::FirstThatFitsItem(QQuickItem* parent) : QQuickItem(parent) {}

void FirstThatFitsItem::relayout() {
    if (!arranging_) {
        polish();
    }
}

void FirstThatFitsItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange) {
        // Visibility is not watched here, unlike in `KitLayout`, because `updatePolish` itself
        // shows and hides the children.
        connect(value.item, &QQuickItem::implicitWidthChanged, this, &FirstThatFitsItem::relayout);
        connect(value.item, &QQuickItem::implicitHeightChanged, this, &FirstThatFitsItem::relayout);
        relayout();
    } else if (change == ItemChildRemovedChange) {
        disconnect(value.item, nullptr, this, nullptr);
        relayout();
    }
}

void FirstThatFitsItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The choice depends on the width alone, so a new height needs no pass.
    if (newGeometry.width() != oldGeometry.width()) {
        relayout();
    }
}

void FirstThatFitsItem::updatePolish() {
    arranging_ = true;
    // Hidden children are included: they are the candidates that did not fit last time and may fit
    // now.
    const QList<QQuickItem*> children = childItems();
    std::vector<double> widths;
    widths.reserve(static_cast<std::size_t>(children.size()));
    for (const QQuickItem* child : children) {
        widths.push_back(child->implicitWidth());
    }
    // With implicit widths of 400, 250 and 120 and a width of 300, the second child, index 1, is
    // chosen.
    const auto chosen = static_cast<int>(ui::firstThatFits(widths, width()));
    for (int i = 0; i < children.size(); ++i) {
        QQuickItem* child = children[i];
        child->setVisible(i == chosen);
        if (i == chosen) {
            child->setPosition({0, 0});
            // The width goes first because the implicit height read next can depend on it, as with
            // wrapped text.
            child->setWidth(width());
            setImplicitHeight(child->implicitHeight());
            child->setHeight(child->implicitHeight());
        }
    }
    // Reports the last child rather than the shown one, so the implicit width does not jump when
    // the choice changes.
    setImplicitWidth(children.isEmpty() ? 0 : children.back()->implicitWidth());
    if (children.isEmpty()) {
        setImplicitHeight(0);
    }
    if (chosen_ != chosen) {
        chosen_ = chosen;
        emit chosenChanged();
    }
    arranging_ = false;
}

} // namespace keystrel
