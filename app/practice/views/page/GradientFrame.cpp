/*
 * Paints a gradient outline just inside the item's bounds, and repaints when a property reports a
 * change.
 */
#include "GradientFrame.h"

#include <QLinearGradient>
#include <QPainter>

namespace keystrel {

GradientFrame::GradientFrame(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &GradientFrame::changed, this, [this] { update(); });
}

void GradientFrame::paint(QPainter* painter) {
    const qreal w = width();
    const qreal h = height();
    // The end points are fractions of the size: (0, 0.5) to (1, 0.5) runs level from left to
    // right.
    QLinearGradient gradient(QPointF(startPoint_.x() * w, startPoint_.y() * h),
                             QPointF(endPoint_.x() * w, endPoint_.y() * h));
    gradient.setColorAt(0, startColor_);
    gradient.setColorAt(1, endColor_);
    painter->setRenderHint(QPainter::Antialiasing);
    // Inside the edge: the line's middle runs half its width in.
    const qreal inset = lineWidth_ / 2;
    QPen pen(QBrush(gradient), lineWidth_);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(inset, inset, w - lineWidth_, h - lineWidth_), radius_ - inset,
                             radius_ - inset);
}

} // namespace keystrel
