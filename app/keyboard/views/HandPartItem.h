#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One digit or the palm of the large floating hand drawing (a right hand, fingers up). The item is
// 260 × 230 points with the drawing's 220 × 140 box centred in it.
class HandPartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    // "thumb", "index", "middle", "ring", "pinky" or "palm".
    Q_PROPERTY(QString part MEMBER part_ NOTIFY changed)
    Q_PROPERTY(QColor fillColor MEMBER fillColor_ NOTIFY changed)
    Q_PROPERTY(QColor strokeColor MEMBER strokeColor_ NOTIFY changed)
    Q_PROPERTY(qreal strokeWidth MEMBER strokeWidth_ NOTIFY changed)

public:
    explicit HandPartItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString part_;
    QColor fillColor_;
    QColor strokeColor_ = Qt::transparent;
    qreal strokeWidth_ = 0;
};

} // namespace keystrel
