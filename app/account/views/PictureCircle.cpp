/*
 * Draws an image stretched over the item's bounds and clipped to the ellipse inscribed in them, so
 * a square item shows a circle and a null image leaves it blank.
 */
#include "PictureCircle.h"

#include <QPainter>
#include <QPainterPath>

namespace keystrel {

PictureCircle::PictureCircle(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PictureCircle::setImage(const QImage& image) {
    m_image = image;
    emit imageChanged();
    update();
}

void PictureCircle::paint(QPainter* painter) {
    if (m_image.isNull()) {
        return;
    }
    QPainterPath circle;
    circle.addEllipse(boundingRect());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    painter->drawImage(boundingRect(), m_image);
}

} // namespace keystrel
