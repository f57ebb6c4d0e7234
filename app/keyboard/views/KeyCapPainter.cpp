#include "KeyCapPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>

namespace keystrel {

void paintKeyCap(QPainter& painter, const QRectF& frame, const QColor& fill, const QColor& stroke) {
    // The 1-point border lies inside the cap's edge.
    auto inner = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(inner, keyCornerRadius - 0.5, keyCornerRadius - 0.5);
}

void paintKeyLegend(QPainter& painter, const QRectF& frame, const KeyboardGeometry::Key& key,
                    const KeyboardLayout::Key* legend, qreal fontSize, const QColor& color) {
    if (fontSize <= 0) {
        return;
    }
    painter.setPen(color);
    if (key.modifier) {
        auto text =
            QCoreApplication::translate("Keyboard", std::string(keystrel::legend(*key.modifier)).c_str());
        QFont font;
        font.setPixelSize(std::max(1, qRound(0.8 * fontSize)));
        font.setWeight(QFont::Medium);
        auto available = frame.adjusted(0.3 * fontSize, 0, -0.3 * fontSize, 0);
        // Shrinks to at most half its size to stay on one line.
        auto width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > available.width() && available.width() > 0) {
            auto factor = std::max(0.5, available.width() / width);
            font.setPixelSize(std::max(1, qRound(0.8 * fontSize * factor)));
        }
        painter.setFont(font);
        painter.drawText(available, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    if (!legend) {
        return;
    }
    auto inner = frame.adjusted(0.45 * fontSize, 0.2 * fontSize, -0.45 * fontSize, -0.2 * fontSize);
    if (legend->secondaryChar) {
        QFont small;
        small.setPixelSize(std::max(1, qRound(0.9 * fontSize)));
        painter.setFont(small);
        painter.setOpacity(painter.opacity() * 0.8);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(*legend->secondaryChar));
        painter.setOpacity(painter.opacity() / 0.8);
    }
    QFont main;
    main.setPixelSize(std::max(1, qRound(fontSize)));
    main.setWeight(QFont::DemiBold);
    painter.setFont(main);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                     QString::fromStdString(legend->originalChar));
}

} // namespace keystrel
