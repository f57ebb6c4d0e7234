#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One digit or the palm of a large floating hand drawing (a right hand, fingers up, mirrored for the left
// hand, tilted and scaled). The hand is 260 × 230 points at scale 1 with the drawing's 220 × 140 box
// centred in it. The item places itself over the part's own bounds in the hand, drawn upright, so that a
// part that pulses repaints only its own small rectangle.
class HandPartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    // "thumb", "index", "middle", "ring", "pinky" or "palm".
    Q_PROPERTY(QString part MEMBER part_ NOTIFY shapeChanged)
    Q_PROPERTY(bool isLeft MEMBER isLeft_ NOTIFY shapeChanged)
    Q_PROPERTY(qreal handScale MEMBER handScale_ NOTIFY shapeChanged)
    Q_PROPERTY(QColor fillColor MEMBER fillColor_ NOTIFY changed)
    Q_PROPERTY(QColor strokeColor MEMBER strokeColor_ NOTIFY changed)
    Q_PROPERTY(qreal strokeWidth MEMBER strokeWidth_ NOTIFY shapeChanged)

public:
    explicit HandPartItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    // The part's outline in the coordinates of its hand.
    [[nodiscard]] static QPainterPath outline(const QString& part, bool isLeft, qreal handScale);

signals:
    void changed();
    void shapeChanged();

private:
    void place();

    QString part_;
    bool isLeft_ = false;
    qreal handScale_ = 1;
    QColor fillColor_;
    QColor strokeColor_ = Qt::transparent;
    qreal strokeWidth_ = 0;
    QPainterPath path_;
};

} // namespace keystrel
