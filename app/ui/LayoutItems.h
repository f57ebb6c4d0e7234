/*
 * Declares layout items for QML that hold properties and leave the geometry to plain rules from
 * `Layouts.h`. `KitLayout` owns the whole cycle: it watches children and size, schedules a polish,
 * and calls the two virtual methods `measure` and `arrange` during it. A concrete layout adds its
 * properties, one `changed` signal that its constructor ties to `relayout`, and those two
 * overrides. `FirstThatFitsItem` stands outside that hierarchy, because it decides which child is
 * visible instead of laying out the visible ones.
 */
#pragma once

#include "app/ui/rules/Layouts.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The base of the kit's layouts: it measures its visible children through their implicit sizes (a
// child's height at a width is its implicit height once it has that width), takes the size the layout
// asks for as its own implicit size, and places the children by the layout's rules.
class KitLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the kit's layouts")
    // Places the children from the right edge, for right-to-left layouts; bind it to LayoutMirroring.enabled.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit KitLayout(QQuickItem* parent = nullptr);
    // Disconnects the children first, since they still report visibility changes while the base
    // class is being torn down.
    ~KitLayout() override;

    [[nodiscard]] bool mirrored() const noexcept { return mirrored_; }
    void setMirrored(bool mirrored);

signals:
    void mirroredChanged();

protected:
    // Called with an empty proposal for the natural size and, once the layout has a width, again
    // with that width and no height. Asking a child for its size resizes the real item, so the
    // method is const only towards the layout. `children` is valid during the call alone.
    [[nodiscard]] virtual ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const = 0;
    // Entry i of the result belongs to child i of `children`, and an empty entry leaves that child
    // where it is. Bounds start at 0, 0 and places are given from the left; `updatePolish` does
    // the mirroring afterwards, so an override must not.
    [[nodiscard]] virtual ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const = 0;

    // Every property setter of a layout ends here.
    void relayout();

    // The one place where children are measured and moved; Qt calls it before a frame after
    // `polish` was requested.
    void updatePolish() override;
    // Starts and stops watching children as they come and go, so items made later by a Repeater
    // are laid out too.
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void watch(QQuickItem* child);
    // True while `updatePolish` runs. `relayout` does nothing then, since the pass itself causes
    // the size changes it would react to.
    bool arranging_ = false;
    bool mirrored_ = false;
    // Whether the parent has given it a width yet.
    bool sized_ = false;
};

// Differs from the other layouts in that its size does not depend on its children, who are
// consulted only when they are placed.
class WindowRootLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowRootLayout)
    Q_PROPERTY(double minWidth MEMBER minWidth_ NOTIFY changed)
    Q_PROPERTY(double minHeight MEMBER minHeight_ NOTIFY changed)

public:
    explicit WindowRootLayoutItem(QQuickItem* parent = nullptr);

signals:
    // Emitted when a property above gets a different value. The signal is declared per class, as
    // the properties of that class name it in their NOTIFY.
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double minWidth_ = 0;
    double minHeight_ = 0;
};

class FlowLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlowLayout)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)
    Q_PROPERTY(double lineSpacing MEMBER lineSpacing_ NOTIFY changed)

public:
    explicit FlowLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // Values are matched to the fields of `ui::FlowLayout` by position. Both are doubles, so
    // swapping them would still compile and exchange the two gaps.
    [[nodiscard]] ui::FlowLayout layout() const { return {spacing_, lineSpacing_}; }
    double spacing_ = 8;
    double lineSpacing_ = 8;
};

class SplitLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplitLayout)
    Q_PROPERTY(double breakpoint MEMBER breakpoint_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)
    Q_PROPERTY(double leadingFraction MEMBER leadingFraction_ NOTIFY changed)

public:
    explicit SplitLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // Three doubles matched by position: breakpoint, spacing, fraction. A change to the field
    // order in `ui::SplitLayout` must be followed here.
    [[nodiscard]] ui::SplitLayout layout() const { return {breakpoint_, spacing_, leadingFraction_}; }
    double breakpoint_ = 0;
    double spacing_ = 0;
    // Starts at an equal share, while the breakpoint and the spacing start at 0 until QML sets
    // them.
    double leadingFraction_ = 0.5;
};

class EvenGridLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(EvenGridLayout)
    Q_PROPERTY(int narrowColumns MEMBER narrowColumns_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit EvenGridLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // Built anew for each call from the current properties, so there is no stored rule to keep up
    // to date.
    [[nodiscard]] ui::EvenGridLayout layout() const { return {narrowColumns_, spacing_}; }
    int narrowColumns_ = 2;
    double spacing_ = 0;
};

class CardGridLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardGridLayout)
    Q_PROPERTY(int columns MEMBER columns_ NOTIFY changed)
    Q_PROPERTY(double minColumnWidth MEMBER minColumnWidth_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit CardGridLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // The column count comes first, then the minimum width and the spacing; the last two are both
    // doubles and easily exchanged unnoticed.
    [[nodiscard]] ui::CardGridLayout layout() const { return {columns_, minColumnWidth_, spacing_}; }
    int columns_ = 1;
    double minColumnWidth_ = 0;
    double spacing_ = 0;
};

class FractionalWidthLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(FractionalWidthLayout)
    Q_PROPERTY(double fraction MEMBER fraction_ NOTIFY changed)

public:
    explicit FractionalWidthLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // Passed straight to `ui::FractionalWidthLayout` by both overrides; with a single value there
    // is no `layout()` helper.
    double fraction_ = 1;
};

class ClampedRowLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClampedRowLayout)
    Q_PROPERTY(double minWidth MEMBER minWidth_ NOTIFY changed)
    Q_PROPERTY(double maxWidth MEMBER maxWidth_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit ClampedRowLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // Minimum before maximum, then the spacing, in the field order of `ui::ClampedRowLayout`.
    [[nodiscard]] ui::ClampedRowLayout layout() const { return {minWidth_, maxWidth_, spacing_}; }
    double minWidth_ = 0;
    double maxWidth_ = 0;
    double spacing_ = 0;
};

class AdaptiveTrioLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdaptiveTrioLayout)
    Q_PROPERTY(double threeColumnBreakpoint MEMBER threeColumnBreakpoint_ NOTIFY changed)
    Q_PROPERTY(double twoColumnBreakpoint MEMBER twoColumnBreakpoint_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit AdaptiveTrioLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // The three-column breakpoint goes before the two-column one, though both start at 0 and have
    // the same type.
    [[nodiscard]] ui::AdaptiveTrioLayout layout() const {
        return {threeColumnBreakpoint_, twoColumnBreakpoint_, spacing_};
    }
    double threeColumnBreakpoint_ = 0;
    double twoColumnBreakpoint_ = 0;
    double spacing_ = 0;
};

class AdaptiveHeaderRowItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdaptiveHeaderRow)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit AdaptiveHeaderRowItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // The sole input from QML; what else the row adapts to comes from the proposal and the
    // children.
    double spacing_ = 0;
};

// Shows the first of its children whose implicit width fits its own width, else the last, at its full
// width; the others are hidden. Its implicit height is the shown child's, its implicit width the last
// child's, the narrowest arrangement.
class FirstThatFitsItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FirstThatFits)
    // The index of the child shown.
    Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged)

public:
    explicit FirstThatFitsItem(QQuickItem* parent = nullptr);

    [[nodiscard]] int chosen() const noexcept { return chosen_; }

signals:
    void chosenChanged();

protected:
    // Sets the visibility of the children itself, so a `visible` value given to a child from
    // outside does not last beyond the next pass.
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Asks for a polish unless one is running, for the same reason as in `KitLayout`.
    void relayout();
    bool arranging_ = false;
    // Starts at 0, so a first pass that picks the first child emits no `chosenChanged`.
    int chosen_ = 0;
};

} // namespace keystrel
