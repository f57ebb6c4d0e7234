#include "ResultStyle.h"

#include "app/results/model/SpeedShade.h"

namespace keystrel {

ResultStyle::ResultStyle(QObject* parent) : QObject(parent) {}

ResultStyle* ResultStyle::create(QQmlEngine*, QJSEngine*) {
    return new ResultStyle;
}

QColor ResultStyle::speedShade(double rank) {
    const auto shade = keystrel::speedShade(rank);
    return QColor::fromRgbF(static_cast<float>(shade.red), static_cast<float>(shade.green),
                            static_cast<float>(shade.blue));
}

QColor ResultStyle::speedShadeText(double rank) {
    return speedShadeTakesBlackText(rank) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace keystrel
