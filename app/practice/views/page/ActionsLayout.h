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

class PracticeActionsLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(PracticeActionsLayout)
    Q_PROPERTY(double minButtonsWidth MEMBER minButtonsWidth_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit PracticeActionsLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double minButtonsWidth_ = 540;
    double spacing_ = 12;
};

// The home page's hero row as a layout item: the page's sector timing and competitor card sit in one.
class BentoHeroLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(BentoHeroLayout)
    Q_PROPERTY(double breakpoint MEMBER breakpoint_ NOTIFY changed)
    Q_PROPERTY(double leadingFraction MEMBER leadingFraction_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit BentoHeroLayoutItem(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    double breakpoint_ = 0;
    double leadingFraction_ = 0.5;
    double spacing_ = 0;
};

} // namespace keystrel
