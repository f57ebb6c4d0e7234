#include "CountryFlagImage.h"

#include "app/ui/rules/FlagScalars.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace keystrel {

CountryFlagImage::CountryFlagImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(18, 18);
    setAntialiasing(true);
}

void CountryFlagImage::setCode(const QString& code) {
    if (code == m_code) {
        return;
    }
    m_code = code;
    const auto scalars = code.toStdU32String();
    const QString name = QString::fromStdString(ui::countryFlagPictureName(scalars));
    m_svg.clear();
    if (!name.isEmpty()) {
        QFile file(QStringLiteral(":/keystrel/CountryFlags/%1.svg").arg(name));
        if (file.open(QIODevice::ReadOnly)) {
            m_svg = file.readAll();
        }
    }
    emit codeChanged();
    update();
}

void CountryFlagImage::paint(QPainter* painter) {
    if (m_svg.isEmpty()) {
        return;
    }
    QSvgRenderer renderer(m_svg);
    QSizeF size = renderer.defaultSize();
    size.scale(boundingRect().size(), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                        size.height());
    renderer.render(painter, target);
}

} // namespace keystrel
