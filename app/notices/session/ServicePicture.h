#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A picture from the service or the application's own resources, loaded through the shared cover cache at a
// fixed pixel size and drawn to fill the item (cropped, proportions kept), with rounded corners when given a
// radius. Until it loads, or when it cannot be had, it draws nothing, so that what lies behind it shows.
class ServicePicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int pixels READ pixels WRITE setPixels NOTIFY sourceChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit ServicePicture(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    [[nodiscard]] int pixels() const { return pixels_; }
    void setPixels(int pixels);
    [[nodiscard]] bool hasPicture() const { return !image_.isNull(); }
    [[nodiscard]] double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void pictureChanged();
    void radiusChanged();

private:
    void load();

    QUrl source_;
    int pixels_ = 2400;
    double radius_ = 0;
    QImage image_;
    // Moves on with every source, so that a load for an earlier one is dropped.
    quint64 generation_ = 0;
};

} // namespace keystrel
