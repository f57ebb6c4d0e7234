/*
 * Loads a picture through the shared cache and paints it, cropped, into a rounded rectangle. A new
 * source or pixel size drops the current image and goes through load, which takes a cached image
 * at once or else requests one and repaints when it arrives. A new radius only repaints.
 */
#include "ServicePicture.h"

#include "app/ui/pictures/CoverImages.h"

#include <QPainter>
#include <QPainterPath>

namespace keystrel {

ServicePicture::ServicePicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ServicePicture::setSource(const QUrl& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    emit sourceChanged();
    load();
}

void ServicePicture::setPixels(int pixels) {
    if (pixels == pixels_) {
        return;
    }
    pixels_ = pixels;
    emit sourceChanged();
    load();
}

void ServicePicture::setRadius(double radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    emit radiusChanged();
    update();
}

void ServicePicture::load() {
    // Counted even for an empty source or a cached picture, so that a request still under way for
    // the earlier source cannot bring its picture back.
    const quint64 generation = ++generation_;
    const bool hadPicture = hasPicture();
    image_ = {};
    if (source_.isEmpty()) {
        if (hadPicture) {
            emit pictureChanged();
        }
        update();
        return;
    }
    image_ = CoverImages::shared().cachedImageByPixels(source_, pixels_);
    // Going from one picture straight to another cached one needs a repaint but no signal, since
    // hasPicture stays true.
    if (hasPicture() != hadPicture) {
        emit pictureChanged();
    }
    update();
    if (hasPicture()) {
        return;
    }
    CoverImages::shared().imageByPixels(source_, pixels_, this, [this, generation](const QImage& image) {
        if (generation != generation_ || image.isNull()) {
            return;
        }
        image_ = image;
        emit pictureChanged();
        update();
    });
}

void ServicePicture::paint(QPainter* painter) {
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    // The picture covers the item and the overhang is split evenly: 200 by 100 in an item of 100
    // by 100 stays 200 wide, target starts at x = -50, and 50 is cut off on each side.
    const QSizeF filled = QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - filled.width()) / 2, (height() - filled.height()) / 2, filled.width(),
                        filled.height());
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), radius_, radius_);
    painter->setClipPath(shape);
    painter->drawImage(target, image_);
}

} // namespace keystrel
