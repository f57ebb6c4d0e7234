/*
 * Lays out and paints one line of text that may carry a style. A setter that changes a value emits
 * appearanceChanged, which runs relayout; a new width reaches it through geometryChange. relayout
 * measures the whole text for the implicit size, then the cut text for paintedWidth and elided,
 * and asks for a repaint. paint works the cut text out again from the same helpers, so that
 * measuring and drawing agree.
 */
#include "StyledTextLine.h"

#include "CardFonts.h"
#include "app/leaderboard/style/ColorFromHex.h"
#include "app/ui/Palette.h"
#include "app/ui/TextStyles.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace keystrel {

StyledTextLine::StyledTextLine(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &StyledTextLine::appearanceChanged, this, &StyledTextLine::relayout);
}

void StyledTextLine::setText(const QString& text) {
    if (text != text_) {
        text_ = text;
        emit appearanceChanged();
    }
}

void StyledTextLine::setTextStyle(const CardTextStyle& style) {
    if (!(style == style_)) {
        style_ = style;
        emit appearanceChanged();
    }
}

void StyledTextLine::setRole(const QString& role) {
    if (role != role_) {
        role_ = role;
        emit appearanceChanged();
    }
}

void StyledTextLine::setSize(qreal size) {
    if (size != size_) {
        size_ = size;
        emit appearanceChanged();
    }
}

void StyledTextLine::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        emit appearanceChanged();
    }
}

void StyledTextLine::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != rightToLeft_) {
        rightToLeft_ = rightToLeft;
        emit appearanceChanged();
    }
}

QString StyledTextLine::shownText() const {
    const auto& style = style_.style();
    if (!style) {
        // The role's capitals are applied to the text itself, and shownFont switches them off in
        // the font, so that measuring, cutting and drawing see the same letters.
        return TextStyles::font(role_).capitalization() == QFont::AllUppercase ? text_.toUpper() : text_;
    }
    return styledCase(text_, style->style);
}

QFont StyledTextLine::shownFont() const {
    const auto& style = style_.style();
    if (!style) {
        QFont font = TextStyles::font(role_);
        font.setCapitalization(QFont::MixedCase);
        return font;
    }
    return cardFont(style->fontFamily, style->style.weight,
                    style->style.style == LeaderboardCardStyle::FontStyle::italic, size_);
}

QBrush StyledTextLine::brush(qreal width) const {
    const auto& style = style_.style();
    if (!style || style->colors.empty()) {
        return color_;
    }
    if (style->colors.size() == 1) {
        return toQColor(colorFromHex(style->colors.front()));
    }
    QLinearGradient gradient(rightToLeft_ ? width : 0, 0, rightToLeft_ ? 0 : width, 0);
    // Colours sit at equal steps: three of them at 0, 0.5 and 1. Two or more are left here, so the
    // divisor is not 0.
    const auto last = static_cast<double>(style->colors.size() - 1);
    for (std::size_t i = 0; i < style->colors.size(); ++i) {
        gradient.setColorAt(static_cast<double>(i) / last, toQColor(colorFromHex(style->colors[i])));
    }
    return gradient;
}

QString StyledTextLine::fittedText() const {
    const QString shown = shownText();
    if (width() <= 0 || inkBounds(shown).width() <= width()) {
        return shown;
    }
    const QFontMetricsF metrics(shownFont());
    // elidedText counts advances, so the ink beyond the advance is taken off the room first: at
    // width 100, with ink 126 wide and an advance of 120, the text is cut to 94.
    return metrics.elidedText(shown, Qt::ElideRight,
                              width() - (inkBounds(shown).width() - metrics.horizontalAdvance(shown)));
}

// Slanted and swashed glyphs reach beyond their advance; the item takes that ink in, so that none of it is
// cut off at its edges.
QRectF StyledTextLine::inkBounds(const QString& shown) const {
    const QFontMetricsF metrics(shownFont());
    const QRectF ink = metrics.boundingRect(shown);
    const qreal left = std::min<qreal>(0, ink.left());
    return QRectF(left, 0, std::max(metrics.horizontalAdvance(shown), ink.right()) - left, metrics.height());
}

void StyledTextLine::relayout() {
    const QFontMetricsF metrics(shownFont());
    const QRectF ink = inkBounds(shownText());
    // The size comes from the uncut text, rounded up so that the line fits its own implicit width.
    // Without an explicit width Qt takes this one at once, which may re-enter relayout through
    // geometryChange; the lines below read width() after that.
    setImplicitSize(std::ceil(ink.width()), std::ceil(metrics.height()));
    setBaselineOffset(metrics.ascent());
    const QString fitted = fittedText();
    // A width of 0 counts as not yet set and puts no limit on the text.
    const qreal painted = std::min(inkBounds(fitted).width(), width() > 0 ? width() : 1e9);
    if (painted != paintedWidth_) {
        paintedWidth_ = painted;
        emit paintedWidthChanged();
    }
    if (const bool elided = fitted != shownText(); elided != elided_) {
        elided_ = elided;
        emit elidedChanged();
    }
    update();
}

void StyledTextLine::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        relayout();
    }
}

void StyledTextLine::paint(QPainter* painter) {
    const QFont font = shownFont();
    const QFontMetricsF metrics(font);
    const QString shown = fittedText();
    // ink.left() is 0 or negative, and subtracting it below moves the text in by its overhang: at
    // width 200, ink 120 wide starting at −2 gives left = 2, or 82 from right to left.
    const QRectF ink = inkBounds(shown);
    // The text stands at the leading edge: the right one in a right-to-left interface.
    const qreal left = (rightToLeft_ ? std::max<qreal>(0, width() - ink.width()) : 0) - ink.left();
    painter->setFont(font);
    painter->setLayoutDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    QBrush fill = brush(metrics.horizontalAdvance(shown));
    // The gradient runs from 0 in its own coordinates, so it has to move along with the text.
    fill.setTransform(QTransform::fromTranslate(left, 0));
    painter->setPen(QPen(fill, 0));
    painter->drawText(QPointF(left, metrics.ascent()), shown);
}

} // namespace keystrel
