#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The soft shadow under a cover: one picture, blurred once, drawn stretched over the cover's rectangle
// grown by the blur and moved down by the drop. One textured quad, so it costs nothing per frame.
class CoverShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY shapeChanged)
    Q_PROPERTY(qreal drop READ drop WRITE setDrop NOTIFY shapeChanged)
    Q_PROPERTY(qreal strength READ strength WRITE setStrength NOTIFY shapeChanged)

public:
    explicit CoverShadow(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal blur() const noexcept { return blur_; }
    void setBlur(qreal blur);
    [[nodiscard]] qreal drop() const noexcept { return drop_; }
    void setDrop(qreal drop);
    [[nodiscard]] qreal strength() const noexcept { return strength_; }
    void setStrength(qreal strength);

    // A rounded rectangle of black at `strength` fading out over its edge, for a shape of `aspect`; at most
    // 256 pixels high, since it is drawn stretched. `blurShare` is the blur's share of the picture's height.
    [[nodiscard]] static QImage picture(double aspect, double strength, double blurShare);
    // Where the picture lies for a rectangle of the shape.
    [[nodiscard]] static QRectF spread(const QRectF& shape, double blur, double drop);

signals:
    void shapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    qreal blur_ = 12;
    qreal drop_ = 6;
    qreal strength_ = 0.12;
    bool dirty_ = true;
};

} // namespace keystrel
