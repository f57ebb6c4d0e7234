/*
 * Draws a bundled SVG in one colour by editing its text before rendering. A changed name or colour
 * schedules a repaint, and paint hands both to draw, which gets the recoloured text from tinted.
 * Files are read once per name and kept in a table that all instances share.
 */
#include "SymbolImage.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace keystrel {

SymbolImage::SymbolImage(QQuickItem* parent) : AtlasPaintedItem(parent) {
    setImplicitSize(16, 16);
}

void SymbolImage::setName(const QString& name) {
    if (name_ == name) {
        return;
    }
    name_ = name;
    emit nameChanged();
    update();
}

void SymbolImage::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    emit colorChanged();
    update();
}

QByteArray SymbolImage::tinted(const QString& name, const QColor& color) {
    // Grows by one entry per name asked for and drops none. An unreadable name is stored as empty
    // bytes, so the file is not tried again.
    static QHash<QString, QByteArray> sources;
    auto found = sources.find(name);
    if (found == sources.end()) {
        // A name with a folder ("SocialMedia/discord") is a picture of its own; any other one is an icon.
        QFile file(name.contains(QLatin1Char('/')) ? QStringLiteral(":/keystrel/%1.svg").arg(name)
                                                   : QStringLiteral(":/keystrel/Icons/%1.svg").arg(name));
        found = sources.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    // The icon set draws with "currentColor", which the SVG renderer does not know.
    QByteArray svg = *found;
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    // The six-digit colour above carries no alpha, so it goes on the root element: alpha 128 gives
    // an opacity of about 0.502.
    if (color.alpha() < 255) {
        svg.replace("<svg", QByteArrayLiteral("<svg opacity=\"") + QByteArray::number(color.alphaF()) + "\"");
    }
    return svg;
}

QString SymbolImage::pictureKey() const {
    return QStringLiteral("symbol:%1:%2").arg(name_, color_.name(QColor::HexArgb));
}

void SymbolImage::draw(QPainter& painter, const QString& name, const QColor& color, const QRectF& box) {
    const QByteArray svg = tinted(name, color);
    if (svg.isEmpty()) {
        return;
    }
    QSvgRenderer renderer(svg);
    // A 24 × 24 symbol in a 32 × 16 box becomes 16 × 16.
    const QSizeF side = QSizeF(renderer.defaultSize()).scaled(box.size(), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side));
}

void SymbolImage::paint(QPainter* painter) {
    draw(*painter, name_, color_, boundingRect());
}

} // namespace keystrel
