#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

class CoverImages;

// The picture layer of an avatar or a cover: loads the picture through the shared cover cache at the pixel
// size of the display, draws it filling a circle (or a rounded square, with a `cornerRadius`) and keeps
// the last picture it loaded.
class AvatarPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl imageURL READ imageURL WRITE setImageURL NOTIFY imageURLChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(qint64 pixels READ pixels NOTIFY pictureChanged)
    // Negative for a circle.
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius_ NOTIFY cornerRadiusChanged)

public:
    explicit AvatarPicture(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl imageURL() const { return imageURL_; }
    void setImageURL(const QUrl& url);
    [[nodiscard]] bool hasPicture() const { return !shownPicture().isNull(); }
    [[nodiscard]] qint64 pixels() const;

    // Tests point avatars at a cache of their own.
    void setCache(CoverImages* cache);

    void paint(QPainter* painter) override;

signals:
    void imageURLChanged();
    void pictureChanged();
    void cornerRadiusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    struct Loaded {
        QUrl url;
        QImage image;
    };

    [[nodiscard]] QImage shownPicture() const;
    [[nodiscard]] CoverImages& cache() const;
    void loadPicture();

    QUrl imageURL_;
    std::optional<Loaded> loaded_;
    CoverImages* cache_ = nullptr;
    qreal cornerRadius_ = -1;
    // Moves on whenever the URL changes, so that a load for an earlier URL is dropped as cancelled.
    quint64 generation_ = 0;
};

} // namespace keystrel
