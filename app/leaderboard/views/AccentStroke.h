#pragma once

#include "app/leaderboard/model/RacerRow.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The accent stroke under a racer's name: the accent's shape stroked with its colour (or `color` where it
// names none), its thickness, round caps and joins. The shape fills the item less `bleed` on every side,
// which leaves room for the stroke's width beyond the shape's box.
class AccentStroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::CardAccent accent READ accent WRITE setAccent NOTIFY appearanceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal bleed READ bleed NOTIFY appearanceChanged)

public:
    explicit AccentStroke(QQuickItem* parent = nullptr);

    [[nodiscard]] CardAccent accent() const { return accent_; }
    void setAccent(const CardAccent& accent);
    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);
    // Half the thickest stroke, so that no stroke is cut off.
    [[nodiscard]] static qreal bleed() { return 4; }

    // The stroke's colour as drawn.
    [[nodiscard]] QColor strokeColor() const;

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    CardAccent accent_;
    QColor color_ = Qt::black;
};

} // namespace keystrel
