#include "CoverBitmap.h"

#include "app/ui/pictures/CoverImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QQuickWindow>
#include <algorithm>

namespace keystrel {

CoverBitmap::CoverBitmap(QQuickItem* parent) : AtlasPaintedItem(parent) {}

void CoverBitmap::setUrl(const QUrl& url) {
    if (url_ == url) {
        return;
    }
    url_ = url;
    // Listeners run before load(), so they see the new address while image() still holds the
    // former picture.
    emit urlChanged();
    load();
}

void CoverBitmap::setRadius(qreal radius) {
    if (radius_ != radius) {
        radius_ = radius;
        emit radiusChanged();
        update();
    }
}

void CoverBitmap::setBorderColor(const QColor& color) {
    if (borderColor_ != color) {
        borderColor_ = color;
        emit borderColorChanged();
        update();
    }
}

void CoverBitmap::componentComplete() {
    AtlasPaintedItem::componentComplete();
    load();
}

void CoverBitmap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    AtlasPaintedItem::geometryChange(newGeometry, oldGeometry);
    // load() leaves loaded_ untouched while the item has no width, so the first real width starts
    // the load that was put off.
    if (loaded_ != url_) {
        load();
    }
}

void CoverBitmap::show(QImage image) {
    image_ = std::move(image);
    emit imageChanged();
    update();
}

void CoverBitmap::load() {
    if (!isComponentComplete() || width() <= 0) {
        return;
    }
    loaded_ = url_;
    if (url_.isEmpty()) {
        // Clears the picture once; with none there, imageChanged is not emitted again.
        if (!image_.isNull()) {
            show({});
        }
        return;
    }
    CoverImages& covers = CoverImages::shared();
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double points = std::max(width(), height());
    QImage exact = covers.cachedImage(url_, points, scale);
    if (!exact.isNull()) {
        show(std::move(exact));
        return;
    }
    // Replaces the former address's picture even when the cache has no size of the new one; the
    // null image then leaves the item empty until the load ends.
    show(covers.largestCachedImage(url_));
    const QUrl asked = url_;
    covers.image(url_, points, scale, this, [this, asked](const QImage& loaded) {
        if (asked != url_ || loaded.isNull()) {
            return;
        }
        // Has to be read before show() overwrites image_.
        const bool overPlaceholder = image_.isNull();
        show(loaded);
        if (overPlaceholder) {
            emit revealed();
        }
    });
}

void CoverBitmap::drawFilled(QPainter& painter, const QImage& image, const QRectF& target, qreal radius) {
    if (image.isNull() || target.isEmpty()) {
        return;
    }
    const QSizeF source = image.size();
    // The larger ratio makes the picture cover the target on both axes. A 300 by 200 picture in a
    // 100 by 100 target gets max(0.33, 0.5) = 0.5, so 200 by 200 of its pixels show, cropped from
    // x = 50.
    const double scale = std::max(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    const QRectF crop((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2,
                      shown.width(), shown.height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath shape;
    shape.addRoundedRect(target, radius, radius);
    // The clip stays set on the painter after the return, so paint() turns it off before drawing
    // the border.
    painter.setClipPath(shape);
    painter.drawImage(target, image, crop);
}

QString CoverBitmap::pictureKey() const {
    // Copies of one cached picture share its key; a null picture paints nothing.
    return QStringLiteral("cover:%1:%2:%3")
        .arg(image_.cacheKey())
        .arg(radius_)
        .arg(borderColor_.name(QColor::HexArgb));
}

void CoverBitmap::paint(QPainter* painter) {
    drawFilled(*painter, image_, boundingRect(), radius_);
    if (image_.isNull() || borderColor_.alpha() == 0) {
        return;
    }
    // As Qt Quick draws a one-point border: inside the item's edge, following its corners. Drawn into the
    // picture rather than by a rectangle above it, so the covers of a grid stay one batch.
    painter->setClipping(false);
    painter->setPen(QPen(borderColor_, 1));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the path lies half a point inside the edge and its
    // corners shrink alike: a radius of 8 becomes 7.5.
    const double inner = std::max(0.0, radius_ - 0.5);
    painter->drawRoundedRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5), inner, inner);
}

} // namespace keystrel
