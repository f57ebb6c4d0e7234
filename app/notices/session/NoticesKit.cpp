#include "NoticesKit.h"

#include "app/notices/model/CarouselPaging.h"

namespace keystrel {

namespace {

QVariantMap positionMap(CarouselPosition position) {
    return {{QStringLiteral("index"), position.index}, {QStringLiteral("isReversing"), position.isReversing}};
}

} // namespace

NoticesKit::NoticesKit(QObject* parent) : QObject(parent) {}

NoticesKit* NoticesKit::create(QQmlEngine*, QJSEngine*) {
    return new NoticesKit;
}

int NoticesKit::shownCarouselIndex(int index, int count) {
    return keystrel::shownCarouselIndex(index, count);
}

QVariantMap NoticesKit::advanceCarousel(int index, bool isReversing, int count) {
    return positionMap(keystrel::advanceCarousel({index, isReversing}, count));
}

QVariantMap NoticesKit::selectCarouselPage(int index, bool isReversing, int target, int count) {
    return positionMap(keystrel::selectCarouselPage({index, isReversing}, target, count));
}

} // namespace keystrel
