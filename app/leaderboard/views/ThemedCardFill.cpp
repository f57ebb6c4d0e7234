/*
 * Fills a card with its theme's gradient and repaints when a setter changes the theme, the
 * appearance or the direction. stops picks the dark or the light list and turns its hex texts into
 * colours; paint spreads them along the item's diagonal. borderColor follows the same choice of
 * appearance but is only offered as a property, and is not drawn here.
 */
#include "ThemedCardFill.h"

#include "app/leaderboard/style/ColorFromHex.h"
#include "app/ui/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace keystrel {

ThemedCardFill::ThemedCardFill(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &ThemedCardFill::appearanceChanged, this, [this] { update(); });
}

void ThemedCardFill::setTheme(const CardTheme& theme) {
    if (!(theme == theme_)) {
        theme_ = theme;
        emit appearanceChanged();
    }
}

void ThemedCardFill::setDark(bool dark) {
    if (dark != dark_) {
        dark_ = dark;
        emit appearanceChanged();
    }
}

void ThemedCardFill::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != rightToLeft_) {
        rightToLeft_ = rightToLeft;
        emit appearanceChanged();
    }
}

QColor ThemedCardFill::borderColor() const {
    const auto& theme = theme_.theme();
    if (!theme) {
        return Qt::transparent;
    }
    return toQColor(colorFromHex(dark_ ? theme->darkBorder : theme->lightBorder));
}

QList<QColor> ThemedCardFill::stops() const {
    const auto& theme = theme_.theme();
    QList<QColor> colours;
    if (!theme) {
        return colours;
    }
    for (const std::string_view stop : dark_ ? theme->dark : theme->light) {
        colours.append(toQColor(colorFromHex(stop)));
    }
    // One stop is doubled into two equal ones, which draw as a flat fill; an empty list stays
    // empty, and paint then draws nothing.
    if (colours.size() < 2) {
        colours.append(colours);
    }
    return colours;
}

void ThemedCardFill::paint(QPainter* painter) {
    const QList<QColor> colours = stops();
    if (colours.size() < 2) {
        return;
    }
    const QRectF box = boundingRect();
    QLinearGradient gradient(rightToLeft_ ? box.topRight() : box.topLeft(),
                             rightToLeft_ ? box.bottomLeft() : box.bottomRight());
    for (qsizetype i = 0; i < colours.size(); ++i) {
        // Two or more stops are certain here, so the divisor is at least 1: three stops stand at
        // 0, 0.5 and 1.
        gradient.setColorAt(static_cast<double>(i) / static_cast<double>(colours.size() - 1), colours[i]);
    }
    QPainterPath shape;
    shape.addRoundedRect(box, 20, 20);
    painter->fillPath(shape, gradient);
}

} // namespace keystrel
