/*
 * Loads a picture by URL and pixel size through a cover cache and paints it clipped to a circle or
 * rounded square. loadPicture takes a cached image at once or asks for one and waits for the
 * callback; shownPicture decides on each call what can be drawn now. Loading starts when the
 * component is complete, and again for a new URL or window. The generation number ties each answer
 * to the request that is still wanted.
 */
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
    if (imageURL_ == url) {
        return;
    }
    imageURL_ = url;
    ++generation_;
    emit imageURLChanged();
    // Before completion the size may not be set yet; componentComplete does the first load
    // instead.
    if (isComponentComplete()) {
        loadPicture();
    }
    emit pictureChanged();
    update();
}

// The cache is not owned, and null goes back to the shared one.
void AvatarPicture::setCache(CoverImages* cache) {
    cache_ = cache;
}

CoverImages& AvatarPicture::cache() const {
    return cache_ ? *cache_ : CoverImages::shared();
}

qint64 AvatarPicture::pixels() const {
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The longer side decides, so the picture is large enough for both.
    return CoverImages::pixelBucket(std::max(width(), height()), scale);
}

QImage AvatarPicture::shownPicture() const {
    if (imageURL_.isEmpty()) {
        return {};
    }
    const QImage cached = cache().cachedImageByPixels(imageURL_, pixels());
    if (!cached.isNull()) {
        return cached;
    }
    // loaded_ can still hold the picture of an earlier URL, so the URL is compared. The size is
    // not: a picture loaded for another size is shown while the cache has none for this one.
    if (loaded_ && loaded_->url == imageURL_) {
        return loaded_->image;
    }
    return {};
}

void AvatarPicture::loadPicture() {
    if (imageURL_.isEmpty()) {
        loaded_.reset();
        return;
    }
    const qint64 size = pixels();
    const QImage cached = cache().cachedImageByPixels(imageURL_, size);
    if (!cached.isNull()) {
        loaded_ = Loaded{imageURL_, cached};
        return;
    }
    const quint64 generation = generation_;
    const QUrl url = imageURL_;
    cache().imageByPixels(url, size, this, [this, generation, url](const QImage& image) {
        // A failed load keeps what is there. If the URL changes from A to B while A loads, the
        // generation has moved on and A's late answer is dropped.
        if (image.isNull() || generation != generation_) {
            return;
        }
        loaded_ = Loaded{url, image};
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
    // The pixel size follows the item's size, and with it the cached picture that is found, so
    // both properties are announced again.
    if (newGeometry.size() != oldGeometry.size()) {
        emit pictureChanged();
    }
}

void AvatarPicture::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // The avatar (re)appears in a window: the display scale is known now, so load for it.
    if (change == ItemSceneChange && value.window && isComponentComplete()) {
        // Drops answers still on their way for the former window's scale.
        ++generation_;
        loadPicture();
    }
}

void AvatarPicture::paint(QPainter* painter) {
    const QImage picture = shownPicture();
    if (picture.isNull()) {
        return;
    }
    QPainterPath outline;
    if (cornerRadius_ < 0) {
        outline.addEllipse(boundingRect());
    } else {
        outline.addRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
    }
    painter->setClipPath(outline);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Scale to fill: cover the whole shape, cutting what overflows.
    const QSizeF filled = QSizeF(picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    // Centres the overflow: a 200 by 100 picture in a 50 by 50 item is scaled to 100 by 50 and
    // starts at x = -25, so 25 are cut on each side.
    const QRectF target(QPointF((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled);
    painter->drawImage(target, picture);
}

} // namespace keystrel
