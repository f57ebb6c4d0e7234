#pragma once

#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"

#include <QColor>
#include <QPainter>

namespace keystrel {

inline constexpr qreal keyCornerRadius = 6;

void paintKeyCap(QPainter& painter, const QRectF& frame, const QColor& fill, const QColor& stroke);
// A modifier key shows its modifier's legend; a character key the layout's two characters.
void paintKeyLegend(QPainter& painter, const QRectF& frame, const KeyboardGeometry::Key& key,
                    const KeyboardLayout::Key* legend, qreal fontSize, const QColor& color);

[[nodiscard]] inline QRectF toQRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace keystrel
