#include "AlbumTag.h"

#include "app/ui/SymbolImage.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

// The kit tag's room around its content and between symbol and label.
constexpr double sidePadding = 7;
constexpr double topPadding = 2;
constexpr double symbolSpacing = 4;

} // namespace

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
    return systemImage_.isEmpty() ? 0 : QFontInfo(font_).pixelSize();
}

void AlbumTag::changed() {
    const QFontMetricsF metrics(font_);
    const double symbol = symbolSide();
    const double content =
        std::ceil(metrics.horizontalAdvance(text_)) + (symbol > 0 ? symbol + symbolSpacing : 0);
    setImplicitSize(content + 2 * sidePadding,
                    std::max(std::ceil(metrics.height()), symbol) + 2 * topPadding);
    emit appearanceChanged();
    update();
}

QString AlbumTag::pictureKey() const {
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

    const QFontMetricsF metrics(font_);
    const double symbol = symbolSide();
    const double label = std::ceil(metrics.horizontalAdvance(text_));
    const double content = label + (symbol > 0 ? symbol + symbolSpacing : 0);
    double x = (bounds.width() - content) / 2;
    if (symbol > 0) {
        const double symbolX = mirrored_ ? x + label + symbolSpacing : x;
        QSvgRenderer renderer(SymbolImage::tinted(systemImage_, tint_));
        const QSizeF side =
            QSizeF(renderer.defaultSize()).scaled(QSizeF(symbol, symbol), Qt::KeepAspectRatio);
        renderer.render(painter, QRectF(symbolX + (symbol - side.width()) / 2,
                                        (bounds.height() - side.height()) / 2, side.width(), side.height()));
        if (!mirrored_) {
            x += symbol + symbolSpacing;
        }
    }
    painter->setFont(font_);
    painter->setPen(tint_);
    const double lineHeight = std::ceil(metrics.height());
    painter->drawText(QPointF(x, (bounds.height() - lineHeight) / 2 + metrics.ascent()), text_);
}

} // namespace keystrel
