#pragma once

#include "app/leaderboard/model/RacerRow.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A themed card's background: a rounded rectangle (radius 20) filled with a gradient through the theme's
// stops of the appearance, from the top-leading to the bottom-trailing corner. One stop fills flat.
class ThemedCardFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::CardTheme theme READ theme WRITE setTheme NOTIFY appearanceChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY appearanceChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY appearanceChanged)
    // The theme's border colour in the appearance; clear without a theme.
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY appearanceChanged)

public:
    explicit ThemedCardFill(QQuickItem* parent = nullptr);

    [[nodiscard]] CardTheme theme() const { return theme_; }
    void setTheme(const CardTheme& theme);
    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);
    [[nodiscard]] bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] QColor borderColor() const;

    // The gradient's stops as drawn: at least two.
    [[nodiscard]] QList<QColor> stops() const;

    void paint(QPainter* painter) override;

signals:
    void appearanceChanged();

private:
    CardTheme theme_;
    bool dark_ = false;
    bool rightToLeft_ = false;
};

} // namespace keystrel
