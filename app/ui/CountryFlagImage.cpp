/*
 * Shows a country's flag from an SVG resource. Setting a code fetches a shared renderer from a
 * process-wide cache and keeps it in the item, so painting does no lookup and draws nothing when
 * no flag was found. The lookup and the drawing step are static, so other code can draw the same
 * flags without an item.
 */
#include "CountryFlagImage.h"

#include "app/ui/rules/FlagScalars.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace keystrel {

CountryFlagImage::CountryFlagImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(18, 18);
    setAntialiasing(true);
}

std::shared_ptr<QSvgRenderer> CountryFlagImage::flagRenderer(const QString& code) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> flags;
    const QString name = QString::fromStdString(ui::countryFlagPictureName(code.toStdU32String()));
    if (name.isEmpty()) {
        return nullptr;
    }
    auto found = flags.find(name);
    if (found == flags.end()) {
        QFile file(QStringLiteral(":/keystrel/CountryFlags/%1.svg").arg(name));
        std::shared_ptr<QSvgRenderer> renderer;
        if (file.open(QIODevice::ReadOnly)) {
            renderer = std::make_shared<QSvgRenderer>(file.readAll());
        }
        // A missing or unreadable picture is stored as null too, so its file is not tried again.
        found = flags.insert(name, renderer && renderer->isValid() ? renderer : nullptr);
    }
    return *found;
}

void CountryFlagImage::drawFlag(QPainter& painter, QSvgRenderer& renderer, const QRectF& bounds) {
    QSizeF size = renderer.defaultSize();
    // A 36 × 36 picture in 60 × 20 bounds becomes 20 × 20 and starts 20 from the left.
    size.scale(bounds.size(), Qt::KeepAspectRatio);
    renderer.render(&painter,
                    QRectF(bounds.x() + (bounds.width() - size.width()) / 2,
                           bounds.y() + (bounds.height() - size.height()) / 2, size.width(), size.height()));
}

void CountryFlagImage::setCode(const QString& code) {
    if (code == code_) {
        return;
    }
    code_ = code;
    // Must come before the signal, which also announces `hasFlag`.
    flag_ = flagRenderer(code);
    emit codeChanged();
    update();
}

void CountryFlagImage::paint(QPainter* painter) {
    if (flag_) {
        drawFlag(*painter, *flag_, boundingRect());
    }
}

} // namespace keystrel
