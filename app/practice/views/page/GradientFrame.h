#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A rounded frame stroked inside its edge with a linear gradient between two unit points of its bounds.
// Painted once per size or colour: a pulse over it changes only the opacity of its layer.
class GradientFrame : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth_ NOTIFY changed)
    Q_PROPERTY(QColor startColor MEMBER startColor_ NOTIFY changed)
    Q_PROPERTY(QColor endColor MEMBER endColor_ NOTIFY changed)
    Q_PROPERTY(QPointF startPoint MEMBER startPoint_ NOTIFY changed)
    Q_PROPERTY(QPointF endPoint MEMBER endPoint_ NOTIFY changed)

public:
    explicit GradientFrame(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    qreal radius_ = 0;
    qreal lineWidth_ = 1;
    QColor startColor_;
    QColor endColor_;
    QPointF startPoint_{0, 0.5};
    QPointF endPoint_{1, 0.5};
};

} // namespace keystrel
