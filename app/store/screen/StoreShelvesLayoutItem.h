/*
 * Declares the QML item that lays out shelves in columns, with its limits set as properties.
 */
#pragma once

#include "app/store/model/ShelvesLayout.h"
#include "app/ui/LayoutItems.h"

namespace keystrel {

// The shelves block's columns, and the skeleton's: each row of cards as tall as its tallest.
class StoreShelvesLayoutItem : public keystrel::KitLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(StoreShelvesLayout)
    Q_PROPERTY(double minWidth MEMBER minWidth_ NOTIFY changed)
    Q_PROPERTY(int maxColumns MEMBER maxColumns_ NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY changed)

public:
    explicit StoreShelvesLayoutItem(QQuickItem* parent = nullptr);

signals:
    // Shared by the three properties: writing a different value to one emits it, and the
    // constructor's connection then calls relayout().
    void changed();

protected:
    ui::Size measure(const ui::Proposal& proposal, ui::Subviews children) const override;
    ui::Placements arrange(const ui::Rect& bounds, ui::Subviews children) const override;

private:
    // Made anew for each call, so measure() and arrange() work from the same current values.
    [[nodiscard]] StoreShelvesLayout layout() const { return {minWidth_, maxColumns_, spacing_}; }
    double minWidth_ = 360;
    int maxColumns_ = 3;
    double spacing_ = 20;
};

} // namespace keystrel
