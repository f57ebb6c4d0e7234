#include "ServicePicture.h"

#include "app/ui/pictures/CoverImages.h"

#include <QPainter>
#include <QPainterPath>

namespace keystrel {

ServicePicture::ServicePicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ServicePicture::setSource(const QUrl& source) {
    if (source == m_source) {
        return;
    }
    m_source = source;
    emit sourceChanged();
    load();
}

void ServicePicture::setPixels(int pixels) {
    if (pixels == m_pixels) {
        return;
    }
    m_pixels = pixels;
    emit sourceChanged();
    load();
}

void ServicePicture::setRadius(double radius) {
    if (radius == m_radius) {
        return;
    }
    m_radius = radius;
    emit radiusChanged();
    update();
}

void ServicePicture::load() {
    const quint64 generation = ++m_generation;
    const bool hadPicture = hasPicture();
    m_image = {};
    if (m_source.isEmpty()) {
        if (hadPicture) {
            emit pictureChanged();
        }
        update();
        return;
    }
    m_image = CoverImages::shared().cachedImageByPixels(m_source, m_pixels);
    if (hasPicture() != hadPicture) {
        emit pictureChanged();
    }
    update();
    if (hasPicture()) {
        return;
    }
    CoverImages::shared().imageByPixels(m_source, m_pixels, this, [this, generation](const QImage& image) {
        if (generation != m_generation || image.isNull()) {
            return;
        }
        m_image = image;
        emit pictureChanged();
        update();
    });
}

void ServicePicture::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QSizeF filled = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - filled.width()) / 2, (height() - filled.height()) / 2, filled.width(),
                        filled.height());
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), m_radius, m_radius);
    painter->setClipPath(shape);
    painter->drawImage(target, m_image);
}

} // namespace keystrel
