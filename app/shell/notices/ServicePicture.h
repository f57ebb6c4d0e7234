#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A picture from the service, loaded through the shared cover cache at a fixed pixel size and drawn to fill
// the item (cropped, proportions kept). Until it loads, or when it cannot be had, it draws nothing, so that
// what lies behind it (a gradient) shows.
class ServicePicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qint64 pixels READ pixels WRITE setPixels NOTIFY sourceChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit ServicePicture(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] qint64 pixels() const { return m_pixels; }
    void setPixels(qint64 pixels);
    [[nodiscard]] bool hasPicture() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void pictureChanged();

private:
    void load();

    QUrl m_source;
    qint64 m_pixels = 2400;
    QImage m_image;
    // Moves on with every source, so that a load for an earlier one is dropped.
    quint64 m_generation = 0;
};

} // namespace keystrel
