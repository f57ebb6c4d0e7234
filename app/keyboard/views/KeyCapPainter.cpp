/*
 * Paints the two layers of a key separately: the rounded cap, and the legend over it. The legend
 * is either a translated word for a modifier, shrunk when it is too wide, or the characters of the
 * layout entry the caller looked up. All insets and sizes of the legend derive from the font size
 * passed in, so it scales with the keyboard. Both functions leave their pen, brush or font set on
 * the painter.
 */
#include "KeyCapPainter.h"

#include "app/keyboard/model/OnScreenKeyboard.h"
#include "app/ui/TextStyles.h"

#include <QCoreApplication>
#include <QFontMetricsF>

namespace keystrel {

namespace {

QString legendText(KeyboardGeometry::Modifier modifier) {
    using Modifier = KeyboardGeometry::Modifier;
    switch (modifier) {
    case Modifier::deleteKey:
        return QCoreApplication::translate("Keyboard", "Backspace");
    case Modifier::tab:
        return QCoreApplication::translate("Keyboard", "Tab");
    case Modifier::capsLock:
        return QCoreApplication::translate("Keyboard", "Caps Lock");
    case Modifier::returnKey:
        return QCoreApplication::translate("Keyboard", "Enter");
    case Modifier::shift:
        return QCoreApplication::translate("Keyboard", "Shift");
    case Modifier::control:
        return QCoreApplication::translate("Keyboard", "Ctrl");
    case Modifier::super:
        return QCoreApplication::translate("Keyboard", "Super");
    case Modifier::alt:
        return QCoreApplication::translate("Keyboard", "Alt");
    case Modifier::altGr:
        return QCoreApplication::translate("Keyboard", "AltGr");
    }
    // Reached only by a value outside the cases above; the legend is then empty.
    return {};
}

} // namespace

void paintKeyCap(QPainter& painter, const QRectF& frame, const QColor& fill, const QColor& stroke) {
    // The 1-point border lies inside the cap's edge.
    auto inner = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(stroke, 1));
    painter.setBrush(fill);
    // The radius shrinks with the half-point inset, so the border's outer edge still curves by
    // keyCornerRadius.
    painter.drawRoundedRect(inner, keyCornerRadius - 0.5, keyCornerRadius - 0.5);
}

void paintKeyLegend(QPainter& painter, const QRectF& frame, const KeyboardGeometry::Key& key,
                    const KeyboardLayout::Key* legend, qreal fontSize, const QColor& color) {
    if (fontSize <= 0) {
        return;
    }
    painter.setPen(color);
    if (key.modifier) {
        auto text = legendText(*key.modifier);
        // At least legible where the word fits the key; else it shrinks to stay on one line, to at most half
        // the size the key's height gives it.
        const double size = std::max(0.8 * fontSize, legibleLegendSize);
        auto font = TextStyles::systemFont(size, QFont::Medium);
        auto available = frame.adjusted(0.3 * fontSize, 0, -0.3 * fontSize, 0);
        auto width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > available.width() && available.width() > 0) {
            // Width grows about in step with font size, so the ratio gives the size that fits.
            // With a size of 16 from a fontSize of 20, a word 80 wide in 60 of room gets 16 * 60 /
            // 80 = 12; the floor there is 8, and a word that needs less than that overflows.
            font = TextStyles::systemFont(std::max(0.4 * fontSize, size * available.width() / width),
                                          QFont::Medium);
        }
        painter.setFont(font);
        painter.drawText(available, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    if (!legend) {
        // A character key missing from the layout keeps a blank cap.
        return;
    }
    auto inner = frame.adjusted(0.45 * fontSize, 0.2 * fontSize, -0.45 * fontSize, -0.2 * fontSize);
    if (legend->secondaryChar) {
        painter.setFont(TextStyles::systemFont(std::max(1.0, 0.9 * fontSize)));
        // Opacity is multiplied and later divided back, not set to 1, so that an opacity the
        // caller chose survives for the main character.
        painter.setOpacity(painter.opacity() * 0.8);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(*legend->secondaryChar));
        painter.setOpacity(painter.opacity() / 0.8);
    }
    // The lower bound of 1 keeps the font size valid on a very small keyboard.
    painter.setFont(TextStyles::systemFont(std::max(1.0, fontSize), QFont::DemiBold));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                     QString::fromStdString(legend->originalChar));
}

} // namespace keystrel
