#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A cover drawn edge to edge: aspect-filled and cropped to the item, keeping its top or its middle in view.
// It asks the cover cache at `points` for the display's scale, takes a cached picture at once and a loaded
// one when it arrives, and hands on the backdrop colour of every picture it ends up showing. Only the load
// of the current address may touch the picture: every new address starts a new generation.
class CoverFillImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(qreal points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(bool topAligned READ topAligned WRITE setTopAligned NOTIFY topAlignedChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    // The leading half fades from clear into the picture, as the spotlight banner's cover does; the
    // leading edge is on the right when `rightToLeft` is set.
    Q_PROPERTY(bool fadesLeading READ fadesLeading WRITE setFadesLeading NOTIFY shapeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY shapeChanged)
    // Above 1 the picture is enlarged about its centre inside the unchanged frame and shape.
    Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY shapeChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QColor backdrop READ backdrop NOTIFY imageChanged)

public:
    explicit CoverFillImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl url() const { return url_; }
    void setUrl(const QUrl& url);
    [[nodiscard]] qreal points() const noexcept { return points_; }
    void setPoints(qreal points);
    [[nodiscard]] bool topAligned() const noexcept { return topAligned_; }
    void setTopAligned(bool topAligned);
    [[nodiscard]] qreal radius() const noexcept { return radius_; }
    void setRadius(qreal radius);
    [[nodiscard]] bool fadesLeading() const noexcept { return fadesLeading_; }
    void setFadesLeading(bool fades);
    [[nodiscard]] bool rightToLeft() const noexcept { return rightToLeft_; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] qreal zoom() const noexcept { return zoom_; }
    void setZoom(qreal zoom);
    [[nodiscard]] bool hasImage() const noexcept { return !image_.isNull(); }
    [[nodiscard]] QColor backdrop() const { return backdrop_; }

    void paint(QPainter* painter) override;

    // The placeholder colour when the picture has no pixel to average.
    [[nodiscard]] static QColor backdropOf(const QImage& image);
    [[nodiscard]] static QColor placeholderColor();

signals:
    void urlChanged();
    void pointsChanged();
    void topAlignedChanged();
    void shapeChanged();
    void imageChanged();
    // A loaded picture replaced the placeholder, and should fade in over it.
    void revealed();
    // After every load that leaves a picture shown, with that picture's backdrop.
    void loaded(const QColor& backdrop);

protected:
    void componentComplete() override;

private:
    void load();
    void show(QImage image);

    QUrl url_;
    qreal points_ = 300;
    bool topAligned_ = false;
    qreal radius_ = 0;
    bool fadesLeading_ = false;
    bool rightToLeft_ = false;
    qreal zoom_ = 1;
    QImage image_;
    QColor backdrop_;
    quint64 generation_ = 0;
    bool waitsForSize_ = false;
};

} // namespace keystrel
