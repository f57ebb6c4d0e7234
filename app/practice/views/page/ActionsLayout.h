#pragma once

#include "app/ui/LayoutItems.h"
#include "app/ui/rules/Layouts.h"

namespace keystrel {

// The practice actions' two slots: the buttons row, and the rating control to its right when the width
// leaves `minButtonsWidth` for the buttons, else right-aligned under them, 8 points lower.
struct PracticeActionsLayout {
    double minButtonsWidth = 540;
    double spacing = 12;

    // Without a finite proposed width the row counts as `minButtonsWidth` wide.
    [[nodiscard]] ui::Size sizeThatFits(const ui::Proposal& proposal, ui::Subviews children) const;
    [[nodiscard]] ui::Placements place(const ui::Rect& bounds, ui::Subviews children) const;
};

class PracticeActionsLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(PracticeActionsLayout)
    Q_PROPERTY(double minButtonsWidth MEMBER m_minButtonsWidth NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit PracticeActionsLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double m_minButtonsWidth = 540;
    double m_spacing = 12;
};

// The home page's hero row as a layout item: the page's sector timing and competitor card sit in one.
class BentoHeroLayoutItem : public KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(BentoHeroLayout)
    Q_PROPERTY(double breakpoint MEMBER m_breakpoint NOTIFY changed)
    Q_PROPERTY(double leadingFraction MEMBER m_leadingFraction NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY changed)

public:
    explicit BentoHeroLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double m_breakpoint = 0;
    double m_leadingFraction = 0.5;
    double m_spacing = 0;
};

} // namespace keystrel
