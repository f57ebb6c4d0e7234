#pragma once

#include "app/leaderboard/model/RacerRow.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One line of a racer's text in its resolved style: the style's font, weight, slant and letter case, filled
// with its colour or a gradient through its colours from the leading to the trailing edge; without a style,
// the kit's text role. Cut with an ellipsis when narrower than the text. Drawn with QPainter, so that the
// gradient shows on every scene-graph backend.
class StyledTextLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY appearanceChanged)
    Q_PROPERTY(CardTextStyle textStyle READ textStyle WRITE setTextStyle NOTIFY appearanceChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY appearanceChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY appearanceChanged)
    // The text's colour where the style gives none, and for the plain look.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY appearanceChanged)
    // The width the text takes as drawn, after any cut.
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedWidthChanged)
    // Whether the text is drawn cut with an ellipsis.
    Q_PROPERTY(bool elided READ elided NOTIFY elidedChanged)

public:
    explicit StyledTextLine(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] CardTextStyle textStyle() const { return m_style; }
    void setTextStyle(const CardTextStyle& style);
    [[nodiscard]] QString role() const { return m_role; }
    void setRole(const QString& role);
    [[nodiscard]] qreal size() const { return m_size; }
    void setSize(qreal size);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] qreal paintedWidth() const { return m_paintedWidth; }
    [[nodiscard]] bool elided() const { return m_elided; }

    // What is drawn: the text in its letter case, the font and the brush over the text's width.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QFont shownFont() const;
    [[nodiscard]] QBrush brush(qreal width) const;

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();
    void paintedWidthChanged();
    void elidedChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();
    [[nodiscard]] QString fittedText() const;
    [[nodiscard]] QRectF inkBounds(const QString& shown) const;

    QString m_text;
    CardTextStyle m_style;
    QString m_role = QStringLiteral("body");
    qreal m_size = 17;
    QColor m_color = Qt::black;
    bool m_rightToLeft = false;
    qreal m_paintedWidth = 0;
    bool m_elided = false;
};

} // namespace keystrel
