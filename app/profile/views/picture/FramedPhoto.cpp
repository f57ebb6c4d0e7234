#include "FramedPhoto.h"

#include <QPainter>

namespace keystrel {

FramedPhoto::FramedPhoto(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void FramedPhoto::setImage(const QImage& image) {
    m_image = image;
    emit imageChanged();
    update();
}

void FramedPhoto::paint(QPainter* painter) {
    if (m_image.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_image);
}

} // namespace keystrel
