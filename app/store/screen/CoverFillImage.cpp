/*
 * Loads a cover for an address and size, keeps it with an averaged backdrop colour, and paints it
 * cropped to fill the item. Changes of address, a size that was waited for and the completion of
 * the component lead to load(), which takes the picture from the shared cover cache or asks for
 * it. Pictures go through show(), so image, backdrop and repaint stay together. The other setters
 * only change how paint() draws the picture already held.
 */
#include "CoverFillImage.h"

#include "app/store/model/CoverBackdrop.h"
#include "app/ui/Palette.h"
#include "app/ui/pictures/CoverImages.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace keystrel {

// The backdrop starts as the placeholder colour, so it can be read before a picture has arrived.
CoverFillImage::CoverFillImage(QQuickItem* parent)
    : QQuickPaintedItem(parent), backdrop_(placeholderColor()) {
    setAntialiasing(true);
    setFlag(ItemHasContents, true);
}

QColor CoverFillImage::placeholderColor() {
    return toQColor(coverPlaceholderColor());
}

QColor CoverFillImage::backdropOf(const QImage& image) {
    if (image.isNull()) {
        return placeholderColor();
    }
    // A smooth scale down to one pixel averages the whole picture; premultiplied, transparent parts count
    // as black.
    const QImage pixel = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (pixel.isNull()) {
        return placeholderColor();
    }
    const QRgb average = pixel.pixel(0, 0);
    // The channels are brought from 0..255 to 0..1, so 51 becomes 0.2, and the result is made
    // opaque whatever the picture's alpha.
    return toQColor(
        backdropColor(ui::Rgba{qRed(average) / 255.0, qGreen(average) / 255.0, qBlue(average) / 255.0, 1}));
}

void CoverFillImage::setUrl(const QUrl& url) {
    if (url_ == url) {
        return;
    }
    url_ = url;
    emit urlChanged();
    load();
}

void CoverFillImage::setPoints(qreal points) {
    if (points_ != points) {
        points_ = points;
        emit pointsChanged();
        // A size given only once the item is laid out starts the load that had to wait for it.
        if (waitsForSize_) {
            load();
        }
    }
}

void CoverFillImage::setTopAligned(bool topAligned) {
    if (topAligned_ != topAligned) {
        topAligned_ = topAligned;
        emit topAlignedChanged();
        update();
    }
}

void CoverFillImage::setRadius(qreal radius) {
    if (radius_ != radius) {
        radius_ = radius;
        emit shapeChanged();
        update();
    }
}

void CoverFillImage::setFadesLeading(bool fades) {
    if (fadesLeading_ != fades) {
        fadesLeading_ = fades;
        emit shapeChanged();
        update();
    }
}

void CoverFillImage::setRightToLeft(bool rightToLeft) {
    if (rightToLeft_ != rightToLeft) {
        rightToLeft_ = rightToLeft;
        emit shapeChanged();
        update();
    }
}

void CoverFillImage::setZoom(qreal zoom) {
    if (zoom_ != zoom) {
        zoom_ = zoom;
        emit shapeChanged();
        update();
    }
}

// QML sets the initial properties before this call and load() returns early until then, so address
// and size may come in either order and lead to one first load.
void CoverFillImage::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void CoverFillImage::show(QImage image) {
    image_ = std::move(image);
    // Image and backdrop share one notification, so the backdrop has to be ready before
    // imageChanged goes out. Callers that emit `loaded` do so after show() for the same reason.
    backdrop_ = backdropOf(image_);
    emit imageChanged();
    update();
}

void CoverFillImage::load() {
    if (!isComponentComplete()) {
        return;
    }
    // Counted up before the early returns, so clearing the address or waiting for a size also
    // makes an answer still under way stale.
    const quint64 generation = ++generation_;
    // Written as a negation so that a size that is not a number waits as well.
    waitsForSize_ = !url_.isEmpty() && !(points_ > 0);
    if (waitsForSize_) {
        return;
    }
    if (url_.isEmpty()) {
        if (!image_.isNull()) {
            // Clearing the address drops the picture and returns the backdrop to the placeholder,
            // without emitting `loaded`.
            show({});
        }
        return;
    }
    CoverImages& covers = CoverImages::shared();
    const double scale = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    QImage exact = covers.cachedImage(url_, points_, scale);
    // A cached picture appears without `revealed`, so no fade is asked for.
    if (!exact.isNull()) {
        show(std::move(exact));
        emit loaded(backdrop_);
        return;
    }
    covers.image(url_, points_, scale, this, [this, generation](const QImage& image) {
        // The lambda holds the number of its own request. If request 5 answers after a new address
        // has made `generation_` 6, its picture is dropped.
        if (generation != generation_) {
            return;
        }
        if (!image.isNull()) {
            // Has to be read before show() replaces the image, or it would be false every time.
            const bool overPlaceholder = image_.isNull();
            show(image);
            if (overPlaceholder) {
                emit revealed();
            }
        }
        // A failed load of a new address keeps the picture shown before, and says so again.
        if (!image_.isNull()) {
            emit loaded(backdrop_);
        }
    });
}

void CoverFillImage::paint(QPainter* painter) {
    // Also keeps the divisions below away from zero: a null image has no size, and an empty item
    // could give a scale of 0.
    if (image_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QSizeF source = image_.size();
    // The larger ratio fills both sides. A 400x600 picture in a 200x200 item gives max(0.5, 0.33)
    // = 0.5, so 400x400 source pixels are shown, from y 100 when centred or 0 when top aligned.
    // Zoom 2 halves that to 200x200. A zoom below 1 counts as 1, since the crop could otherwise
    // reach beyond the picture.
    const double scale =
        std::max(width() / source.width(), height() / source.height()) * std::max(zoom_, 1.0);
    const QSizeF shown(width() / scale, height() / scale);
    const double top = topAligned_ ? 0 : (source.height() - shown.height()) / 2;
    const QRectF crop((source.width() - shown.width()) / 2, top, shown.width(), shown.height());
    const auto drawCover = [&](QPainter& target, const QRectF& frame) {
        target.setRenderHint(QPainter::Antialiasing, true);
        target.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (radius_ > 0) {
            QPainterPath shape;
            shape.addRoundedRect(frame, radius_, radius_);
            target.setClipPath(shape);
        }
        target.drawImage(frame, image_, crop);
    };
    if (!fadesLeading_) {
        drawCover(*painter, boundingRect());
        return;
    }
    // The fade is drawn into the picture's own layer, which needs no shader.
    const double scaleFactor = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The layer is sized in device pixels but drawn in item coordinates: a 200x100 item at scale 2
    // gets 400x200 pixels.
    QImage layer((size() * scaleFactor).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scaleFactor);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    drawCover(layerPainter, boundingRect());
    layerPainter.setClipping(false);
    // This mode keeps what is already drawn and multiplies it by the alpha of what is painted over
    // it, so only the gradient's alpha counts, not its black.
    layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const double leading = rightToLeft_ ? width() : 0;
    // For a width of 300 the fade runs from 0 to 150, or from 300 to 150 when right to left. Past
    // its end the gradient stays opaque, which leaves the other half of the picture as it was.
    QLinearGradient fade(leading, 0, width() / 2, 0);
    fade.setColorAt(0, Qt::transparent);
    fade.setColorAt(1, Qt::black);
    layerPainter.fillRect(boundingRect(), fade);
    // The painter has to let go of the layer before the layer is drawn.
    layerPainter.end();
    painter->drawImage(boundingRect(), layer);
}

} // namespace keystrel
