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
    Q_PROPERTY(keystrel::CardTextStyle textStyle READ textStyle WRITE setTextStyle NOTIFY appearanceChanged)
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

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] CardTextStyle textStyle() const { return style_; }
    void setTextStyle(const CardTextStyle& style);
    [[nodiscard]] QString role() const { return role_; }
    void setRole(const QString& role);
    [[nodiscard]] qreal size() const { return size_; }
    void setSize(qreal size);
    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);
    [[nodiscard]] bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] qreal paintedWidth() const { return paintedWidth_; }
    [[nodiscard]] bool elided() const { return elided_; }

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

    QString text_;
    CardTextStyle style_;
    QString role_ = QStringLiteral("body");
    qreal size_ = 17;
    QColor color_ = Qt::black;
    bool rightToLeft_ = false;
    qreal paintedWidth_ = 0;
    bool elided_ = false;
};

} // namespace keystrel
