#include "AvatarPicture.h"

#include "app/ui/pictures/CoverImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace keystrel {

AvatarPicture::AvatarPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &AvatarPicture::cornerRadiusChanged, this, [this] { update(); });
}

void AvatarPicture::setImageURL(const QUrl& url) {
    if (m_imageURL == url) {
        return;
    }
    m_imageURL = url;
    ++m_generation;
    emit imageURLChanged();
    if (isComponentComplete()) {
        loadPicture();
    }
    emit pictureChanged();
    update();
}

void AvatarPicture::setCache(CoverImages* cache) {
    m_cache = cache;
}

CoverImages& AvatarPicture::cache() const {
    return m_cache ? *m_cache : CoverImages::shared();
}

qint64 AvatarPicture::pixels() const {
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return CoverImages::pixelBucket(std::max(width(), height()), scale);
}

QImage AvatarPicture::shownPicture() const {
    if (m_imageURL.isEmpty()) {
        return {};
    }
    const QImage cached = cache().cachedImageByPixels(m_imageURL, pixels());
    if (!cached.isNull()) {
        return cached;
    }
    if (m_loaded && m_loaded->url == m_imageURL) {
        return m_loaded->image;
    }
    return {};
}

void AvatarPicture::loadPicture() {
    if (m_imageURL.isEmpty()) {
        m_loaded.reset();
        return;
    }
    const qint64 size = pixels();
    const QImage cached = cache().cachedImageByPixels(m_imageURL, size);
    if (!cached.isNull()) {
        m_loaded = Loaded{m_imageURL, cached};
        return;
    }
    const quint64 generation = m_generation;
    const QUrl url = m_imageURL;
    cache().imageByPixels(url, size, this, [this, generation, url](const QImage& image) {
        if (image.isNull() || generation != m_generation) {
            return;
        }
        m_loaded = Loaded{url, image};
        emit pictureChanged();
        update();
    });
}

void AvatarPicture::componentComplete() {
    QQuickPaintedItem::componentComplete();
    loadPicture();
}

void AvatarPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        emit pictureChanged();
    }
}

void AvatarPicture::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // The avatar (re)appears in a window: the display scale is known now, so load for it.
    if (change == ItemSceneChange && value.window && isComponentComplete()) {
        ++m_generation;
        loadPicture();
    }
}

void AvatarPicture::paint(QPainter* painter) {
    const QImage picture = shownPicture();
    if (picture.isNull()) {
        return;
    }
    QPainterPath outline;
    if (m_cornerRadius < 0) {
        outline.addEllipse(boundingRect());
    } else {
        outline.addRoundedRect(boundingRect(), m_cornerRadius, m_cornerRadius);
    }
    painter->setClipPath(outline);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Scale to fill: cover the whole shape, cutting what overflows.
    const QSizeF filled = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled);
    painter->drawImage(target, picture);
}

} // namespace keystrel
