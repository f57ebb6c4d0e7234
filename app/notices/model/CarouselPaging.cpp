/*
 * Works out carousel pages from plain values, without a timer or stored state.
 */
#include "app/notices/model/CarouselPaging.h"

#include <algorithm>

namespace keystrel {

int shownCarouselIndex(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

CarouselPosition advanceCarousel(CarouselPosition position, int count) {
    if (count < 2) {
        return position;
    }
    int next = position.isReversing ? position.index - 1 : position.index + 1;
    // At either end the turn flips and steps inwards: of 3 pages, 2 going forwards leads to 1
    // turning back, and a stale 7 also leads to 1.
    if (next >= count) {
        position.isReversing = true;
        next = count - 2;
    } else if (next < 0) {
        position.isReversing = false;
        next = 1;
    }
    position.index = std::clamp(next, 0, count - 1);
    return position;
}

CarouselPosition selectCarouselPage(CarouselPosition position, int target, int count) {
    return {target, target < shownCarouselIndex(position.index, count)};
}

} // namespace keystrel
