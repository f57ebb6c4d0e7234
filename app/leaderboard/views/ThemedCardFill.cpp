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
    if (!(theme == m_theme)) {
        m_theme = theme;
        emit appearanceChanged();
    }
}

void ThemedCardFill::setDark(bool dark) {
    if (dark != m_dark) {
        m_dark = dark;
        emit appearanceChanged();
    }
}

void ThemedCardFill::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != m_rightToLeft) {
        m_rightToLeft = rightToLeft;
        emit appearanceChanged();
    }
}

QColor ThemedCardFill::borderColor() const {
    const auto& theme = m_theme.theme();
    if (!theme) {
        return Qt::transparent;
    }
    return toQColor(colorFromHex(m_dark ? theme->darkBorder : theme->lightBorder));
}

QList<QColor> ThemedCardFill::stops() const {
    const auto& theme = m_theme.theme();
    QList<QColor> colours;
    if (!theme) {
        return colours;
    }
    for (const std::string_view stop : m_dark ? theme->dark : theme->light) {
        colours.append(toQColor(colorFromHex(stop)));
    }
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
    QLinearGradient gradient(m_rightToLeft ? box.topRight() : box.topLeft(),
                             m_rightToLeft ? box.bottomLeft() : box.bottomRight());
    for (qsizetype i = 0; i < colours.size(); ++i) {
        gradient.setColorAt(static_cast<double>(i) / static_cast<double>(colours.size() - 1), colours[i]);
    }
    QPainterPath shape;
    shape.addRoundedRect(box, 20, 20);
    painter->fillPath(shape, gradient);
}

} // namespace keystrel
