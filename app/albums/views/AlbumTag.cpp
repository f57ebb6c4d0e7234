/*
 * Lays out, measures and paints one tag whose finished picture can serve several cards. The
 * setters ignore a value equal to the present one and otherwise go through changed(), which lays
 * out the label anew, derives the implicit size and asks for a repaint. paint() reuses that stored
 * layout and the same paddings, so measuring and drawing have to change together.
 */
#include "AlbumTag.h"

#include "app/ui/SymbolImage.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

// The kit tag's room around its content and between symbol and label.
constexpr double sidePadding = 7;
constexpr double topPadding = 2;
constexpr double symbolSpacing = 4;

// The label on one line as Qt Quick's Text lays it out, with the fonts that stand in for scripts the font
// lacks (which make an Arabic line taller than the font's own).
std::unique_ptr<QTextLayout> labelLayout(const QString& text, const QFont& font) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        // Wide enough that the line is not cut short; labelSize() reads the natural width instead.
        line.setLineWidth(1e6);
        line.setPosition(QPointF());
    }
    layout->endLayout();
    return layout;
}

QSizeF labelSize(const QTextLayout& layout) {
    if (layout.lineCount() == 0) {
        return {};
    }
    const QTextLine line = layout.lineAt(0);
    return {std::ceil(line.naturalTextWidth()), std::ceil(line.height())};
}

} // namespace

// A QQuickItem counts as complete until QML begins building it, so this call already makes a first
// layout; paint() uses layout_ without a null check.
AlbumTag::AlbumTag(QQuickItem* parent) : AtlasPaintedItem(parent) {
    changed();
}

void AlbumTag::setText(const QString& text) {
    if (text_ != text) {
        text_ = text;
        changed();
    }
}

void AlbumTag::setSystemImage(const QString& name) {
    if (systemImage_ != name) {
        systemImage_ = name;
        changed();
    }
}

void AlbumTag::setTint(const QColor& tint) {
    if (tint_ != tint) {
        tint_ = tint;
        changed();
    }
}

void AlbumTag::setFont(const QFont& font) {
    if (font_ != font) {
        font_ = font;
        changed();
    }
}

void AlbumTag::setMirrored(bool mirrored) {
    if (mirrored_ != mirrored) {
        mirrored_ = mirrored;
        changed();
    }
}

double AlbumTag::symbolSide() const {
    // QFontInfo gives the pixel size of the font in use, even for a font set in points, whose own
    // pixelSize() is -1.
    return systemImage_.isEmpty() ? 0 : QFontInfo(font_).pixelSize();
}

void AlbumTag::componentComplete() {
    AtlasPaintedItem::componentComplete();
    changed();
}

// Laid out once the item is complete, not again for each property QML sets while it makes a card.
void AlbumTag::changed() {
    if (!isComponentComplete()) {
        return;
    }
    layout_ = labelLayout(text_, font_);
    const QSizeF label = labelSize(*layout_);
    const double symbol = symbolSide();
    const double content = label.width() + (symbol > 0 ? symbol + symbolSpacing : 0);
    // A label of 40 by 15 with a symbol of 12 has a content of 40 + 12 + 4 = 56, so the tag asks
    // for 70 by 19.
    setImplicitSize(content + 2 * sidePadding, std::max(label.height(), symbol) + 2 * topPadding);
    emit appearanceChanged();
    update();
}

QString AlbumTag::pictureKey() const {
    // Each property that paint() reads is part of the key; a new one that alters the drawing
    // belongs here too, or differing tags would share a picture.
    return QStringLiteral("tag:%1:%2:%3:%4:%5")
        .arg(text_, systemImage_, tint_.name(QColor::HexArgb), font_.key())
        .arg(mirrored_);
}

void AlbumTag::paint(QPainter* painter) {
    const QRectF bounds = boundingRect();
    QColor fill = tint_;
    fill.setAlphaF(tint_.alphaF() * 0.15F);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);

    const QSizeF labelBox = labelSize(*layout_);
    const double symbol = symbolSide();
    const double label = labelBox.width();
    const double content = label + (symbol > 0 ? symbol + symbolSpacing : 0);
    double x = (bounds.width() - content) / 2;
    if (symbol > 0) {
        // With a label of 40 and a symbol of 12 in a width of 70, x is 7: the symbol goes to 7 and
        // the label to 23, or, mirrored, the label to 7 and the symbol to 51.
        const double symbolX = mirrored_ ? x + label + symbolSpacing : x;
        SymbolImage::draw(*painter, systemImage_, tint_,
                          QRectF(symbolX, (bounds.height() - symbol) / 2, symbol, symbol));
        if (!mirrored_) {
            x += symbol + symbolSpacing;
        }
    }
    painter->setPen(tint_);
    layout_->draw(painter, QPointF(x, (bounds.height() - labelBox.height()) / 2));
}

} // namespace keystrel
