/*
 * Lets QML call the carousel's paging functions, packing index and direction into one position and
 * wrapping the position that comes back; the view keeps the position itself.
 */
#include "NoticesKit.h"

#include "app/notices/model/CarouselPaging.h"

namespace keystrel {

NoticesKit::NoticesKit(QObject* parent) : QObject(parent) {}

NoticesKit* NoticesKit::create(QQmlEngine*, QJSEngine*) {
    return new NoticesKit;
}

int NoticesKit::shownCarouselIndex(int index, int count) {
    // The namespace is needed: without it the name would find this method, which would call itself
    // without end.
    return keystrel::shownCarouselIndex(index, count);
}

CarouselPositionValue NoticesKit::advanceCarousel(int index, bool isReversing, int count) {
    return CarouselPositionValue(keystrel::advanceCarousel({index, isReversing}, count));
}

CarouselPositionValue NoticesKit::selectCarouselPage(int index, bool isReversing, int target, int count) {
    return CarouselPositionValue(keystrel::selectCarouselPage({index, isReversing}, target, count));
}

} // namespace keystrel
