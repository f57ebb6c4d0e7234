/*
 * Paints its image stretched to the item's bounds, whatever the proportions; setting an image
 * schedules a repaint, and a null one paints nothing.
 */
#include "FramedPhoto.h"

#include <QPainter>

namespace keystrel {

FramedPhoto::FramedPhoto(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void FramedPhoto::setImage(const QImage& image) {
    image_ = image;
    emit imageChanged();
    update();
}

void FramedPhoto::paint(QPainter* painter) {
    if (image_.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), image_);
}

} // namespace keystrel
