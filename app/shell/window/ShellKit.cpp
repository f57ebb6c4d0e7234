#include "ShellKit.h"

#include "app/shell/model/CarouselPaging.h"

#include <QAccessible>
#include <QQuickItem>

namespace keystrel {

namespace {

QVariantMap positionMap(CarouselPosition position) {
    return {{QStringLiteral("index"), position.index}, {QStringLiteral("isReversing"), position.isReversing}};
}

} // namespace

ShellKit* ShellKit::create(QQmlEngine*, QJSEngine*) {
    return new ShellKit;
}

int ShellKit::shownCarouselIndex(int index, int count) {
    return keystrel::shownCarouselIndex(index, count);
}

QVariantMap ShellKit::advanceCarousel(int index, bool isReversing, int count) {
    return positionMap(keystrel::advanceCarousel({index, isReversing}, count));
}

QVariantMap ShellKit::selectCarouselPage(int index, bool isReversing, int target, int count) {
    return positionMap(keystrel::selectCarouselPage({index, isReversing}, target, count));
}

void ShellKit::announce(QQuickItem* item) {
    if (item == nullptr || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace keystrel
