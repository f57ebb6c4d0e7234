/*
 * Paints one accent outline and repaints when a setter really changes a value. Each setter
 * compares first and then emits appearanceChanged, which the constructor ties to update(); paint
 * asks strokeColor for the colour and accentOutline for the shape.
 */
#include "AccentStroke.h"

#include "AccentOutline.h"
#include "app/leaderboard/style/ColorFromHex.h"
#include "app/ui/Palette.h"

#include <QPainter>

namespace keystrel {

AccentStroke::AccentStroke(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &AccentStroke::appearanceChanged, this, [this] { update(); });
}

void AccentStroke::setAccent(const CardAccent& accent) {
    if (!(accent == accent_)) {
        accent_ = accent;
        emit appearanceChanged();
    }
}

void AccentStroke::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        emit appearanceChanged();
    }
}

QColor AccentStroke::strokeColor() const {
    const auto& accent = accent_.accent();
    if (!accent || !accent->color) {
        return color_;
    }
    return toQColor(colorFromHex(*accent->color));
}

void AccentStroke::paint(QPainter* painter) {
    const auto& accent = accent_.accent();
    if (!accent) {
        return;
    }
    // The outline gets the box left inside the bleed: an item of 108 × 20 leaves 100 × 12, of
    // which a medium accent spans 80.
    const QRectF box = boundingRect().adjusted(bleed(), bleed(), -bleed(), -bleed());
    QPen pen(strokeColor(), static_cast<qreal>(accent->thickness), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(accentOutline(accent->path, box, accentWidthFactor(accent->size)));
}

} // namespace keystrel
