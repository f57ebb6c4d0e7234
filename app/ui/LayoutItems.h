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
    ~KitLayout() override;

    [[nodiscard]] bool mirrored() const noexcept { return m_mirrored; }
    void setMirrored(bool mirrored);

signals:
    void mirroredChanged();

protected:
    [[nodiscard]] virtual ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const = 0;
    [[nodiscard]] virtual ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const = 0;

    // Every property setter of a layout ends here.
    void relayout();

    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void watch(QQuickItem* child);
    bool m_arranging = false;
    bool m_mirrored = false;
    // Whether the parent has given it a width yet.
    bool m_sized = false;
};

class WindowRootLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowRootLayout)
    Q_PROPERTY(double minWidth MEMBER m_minWidth NOTIFY changed)
    Q_PROPERTY(double minHeight MEMBER m_minHeight NOTIFY changed)

public:
    explicit WindowRootLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double m_minWidth = 0;
    double m_minHeight = 0;
};

class FlowLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlowLayout)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)
    Q_PROPERTY(double lineSpacing MEMBER m_lineSpacing NOTIFY changed)

public:
    explicit FlowLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    [[nodiscard]] ui::FlowLayout layout() const { return {m_spacing, m_lineSpacing}; }
    double m_spacing = 8;
    double m_lineSpacing = 8;
};

class SplitLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplitLayout)
    Q_PROPERTY(double breakpoint MEMBER m_breakpoint NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)
    Q_PROPERTY(double leadingFraction MEMBER m_leadingFraction NOTIFY changed)

public:
    explicit SplitLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    [[nodiscard]] ui::SplitLayout layout() const { return {m_breakpoint, m_spacing, m_leadingFraction}; }
    double m_breakpoint = 0;
    double m_spacing = 0;
    double m_leadingFraction = 0.5;
};

class EvenGridLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(EvenGridLayout)
    Q_PROPERTY(int narrowColumns MEMBER m_narrowColumns NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit EvenGridLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    [[nodiscard]] ui::EvenGridLayout layout() const { return {m_narrowColumns, m_spacing}; }
    int m_narrowColumns = 2;
    double m_spacing = 0;
};

class CardGridLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardGridLayout)
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY changed)
    Q_PROPERTY(double minColumnWidth MEMBER m_minColumnWidth NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit CardGridLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    [[nodiscard]] ui::CardGridLayout layout() const { return {m_columns, m_minColumnWidth, m_spacing}; }
    int m_columns = 1;
    double m_minColumnWidth = 0;
    double m_spacing = 0;
};

class FractionalWidthLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(FractionalWidthLayout)
    Q_PROPERTY(double fraction MEMBER m_fraction NOTIFY changed)

public:
    explicit FractionalWidthLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double m_fraction = 1;
};

class ClampedRowLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClampedRowLayout)
    Q_PROPERTY(double minWidth MEMBER m_minWidth NOTIFY changed)
    Q_PROPERTY(double maxWidth MEMBER m_maxWidth NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit ClampedRowLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    [[nodiscard]] ui::ClampedRowLayout layout() const { return {m_minWidth, m_maxWidth, m_spacing}; }
    double m_minWidth = 0;
    double m_maxWidth = 0;
    double m_spacing = 0;
};

class AdaptiveTrioLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdaptiveTrioLayout)
    Q_PROPERTY(double threeColumnBreakpoint MEMBER m_threeColumnBreakpoint NOTIFY changed)
    Q_PROPERTY(double twoColumnBreakpoint MEMBER m_twoColumnBreakpoint NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit AdaptiveTrioLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    [[nodiscard]] ui::AdaptiveTrioLayout layout() const {
        return {m_threeColumnBreakpoint, m_twoColumnBreakpoint, m_spacing};
    }
    double m_threeColumnBreakpoint = 0;
    double m_twoColumnBreakpoint = 0;
    double m_spacing = 0;
};

class AdaptiveHeaderRowItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdaptiveHeaderRow)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit AdaptiveHeaderRowItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double m_spacing = 0;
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

    [[nodiscard]] int chosen() const noexcept { return m_chosen; }

signals:
    void chosenChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();
    bool m_arranging = false;
    int m_chosen = 0;
};

} // namespace keystrel
