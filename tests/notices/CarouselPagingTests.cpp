/*
 * Checks the turning rules of a carousel as plain functions over a position, which pairs a page
 * index with a direction flag.
 */
#include "app/notices/model/CarouselPaging.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

std::vector<int> turns(CarouselPosition start, int count, int steps) {
    std::vector<int> shown;
    for (int step = 0; step < steps; ++step) {
        start = advanceCarousel(start, count);
        shown.push_back(shownCarouselIndex(start.index, count));
    }
    return shown;
}

TEST(CarouselPaging, TurnsBackAndForth) {
    EXPECT_EQ(turns({}, 2, 4), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(turns({}, 3, 6), (std::vector<int>{1, 2, 1, 0, 1, 2}));
    EXPECT_EQ(turns({}, 1, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(advanceCarousel({}, 0), CarouselPosition{});
}

TEST(CarouselPaging, AShrunkListShowsTheFirstPageUntilTheNextTurn) {
    // Index 4 lies outside three pages, so page 0 is shown, and the next turn counts from there to
    // 1.
    const CarouselPosition past{4, false};
    EXPECT_EQ(shownCarouselIndex(past.index, 3), 0);
    EXPECT_EQ(advanceCarousel(past, 3), (CarouselPosition{1, true}));
}

TEST(CarouselPaging, ChoosingALowerPageTurnsBackwards) {
    const CarouselPosition chosen = selectCarouselPage({2, false}, 0, 3);
    // The flag is true when the next turn goes up, and it already flips on arrival at an end: page
    // 0 leaves it true, page 2 of three false.
    EXPECT_EQ(chosen, (CarouselPosition{0, true}));
    EXPECT_EQ(advanceCarousel(selectCarouselPage({0, false}, 1, 3), 3), (CarouselPosition{2, false}));
    EXPECT_EQ(advanceCarousel(selectCarouselPage({2, false}, 1, 3), 3), (CarouselPosition{0, true}));
}

} // namespace
} // namespace keystrel
