#pragma once

#include "app/ui/AtlasPaintedItem.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One picture of the cover cache, drawn to fill the item (cropped to its shape, never stretched) inside
// rounded corners, with a hairline edge of `borderColor` inside them when it is not transparent. The exact
// size is taken from the cache at once; else any size of the same picture in memory stands in while the exact
// size loads. A load that ends after the address changed is dropped.
class CoverBitmap : public keystrel::AtlasPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit CoverBitmap(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl url() const { return url_; }
    void setUrl(const QUrl& url);
    [[nodiscard]] qreal radius() const noexcept { return radius_; }
    void setRadius(qreal radius);
    [[nodiscard]] QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    [[nodiscard]] bool hasImage() const noexcept { return !image_.isNull(); }
    [[nodiscard]] const QImage& image() const noexcept { return image_; }

    void paint(QPainter* painter) override;

    // Draws `image` to fill `target` within corners of `radius`.
    static void drawFilled(QPainter& painter, const QImage& image, const QRectF& target, qreal radius);

signals:
    void urlChanged();
    void radiusChanged();
    void borderColorChanged();
    void imageChanged();
    // The picture arrived over the placeholder, rather than replacing another size of itself.
    void revealed();

protected:
    [[nodiscard]] QString pictureKey() const override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void load();
    void show(QImage image);

    QUrl url_;
    qreal radius_ = 0;
    QColor borderColor_ = Qt::transparent;
    QImage image_;
    // The address loaded for; a size change alone does not load again.
    QUrl loaded_;
};

} // namespace keystrel
