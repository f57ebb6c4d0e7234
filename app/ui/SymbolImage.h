#pragma once

#include "AtlasPaintedItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One symbol of the bundled icon set (named after the symbol the views ask for, such as "xmark" or
// "star.fill"), or a one-colour picture named with its folder ("SocialMedia/discord"), drawn in one colour
// at any size.
class SymbolImage : public keystrel::AtlasPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    [[nodiscard]] QString name() const { return name_; }
    void setName(const QString& name);
    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

    // The symbol's SVG text with its ink set to `color`; empty for an unknown symbol.
    [[nodiscard]] static QByteArray tinted(const QString& name, const QColor& color);
    // Draws the symbol in `color`, as large as fits in `box` and centred in it; nothing for an unknown one.
    static void draw(QPainter& painter, const QString& name, const QColor& color, const QRectF& box);

signals:
    void nameChanged();
    void colorChanged();

protected:
    [[nodiscard]] QString pictureKey() const override;

private:
    QString name_;
    QColor color_ = Qt::black;
};

} // namespace keystrel
