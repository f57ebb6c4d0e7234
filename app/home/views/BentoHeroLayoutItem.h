#pragma once

#include "app/home/model/BentoHeroLayout.h"
#include "app/ui/LayoutItems.h"

namespace keystrel {

// The hero row of the home page as a Qt Quick layout: two cards side by side from the breakpoint on, both
// as tall as the taller, and stacked below it.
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
    [[nodiscard]] BentoHeroLayout layout() const { return {m_breakpoint, m_leadingFraction, m_spacing}; }
    double m_breakpoint = 0;
    double m_leadingFraction = 0.5;
    double m_spacing = 0;
};

} // namespace keystrel
