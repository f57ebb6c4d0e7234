/*
 * Checks the index arithmetic for shelves that turn in pages and rails that scroll by cards. Shelf
 * tests go from a width to a page count, then to the entry in each slot and the page chosen. Rail
 * tests go from a width to the number of whole cards, then to the leading card and the two scroll
 * flags. Both cover empty content and positions beyond the ends.
 */
#include "app/store/model/RailScrolling.h"
#include "app/store/model/ShelfPaging.h"

#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

TEST(ShelfPaging, PagesHoldThreeRowsOrSixInTwoColumnsFromTheWideWidth) {
    // A page holds three entries below 704 and six from there, so seven entries need three pages
    // at 703.5 and two at 704. An empty shelf still has one page.
    const struct {
        std::size_t entries;
        double width;
        int pages;
    } cases[] = {{0, 0, 1}, {3, 0, 1}, {4, 0, 2}, {7, 703.5, 3}, {7, 704, 2}, {6, 900, 1}};
    for (const auto& example : cases) {
        EXPECT_EQ(shelf::pageCount(example.entries, example.width), example.pages)
            << example.entries << " at " << example.width;
    }
    // The first column fills before the second; past the entries the slots stay empty.
    EXPECT_EQ(shelf::entryAt(0, 0, 2, 4, 800), 2u);
    // The arguments are page, column, row, entry count and width. Column 1, row 0 follows the
    // three rows of column 0, which makes it entry 3.
    EXPECT_EQ(shelf::entryAt(0, 1, 0, 4, 800), 3u);
    EXPECT_EQ(shelf::entryAt(0, 1, 1, 4, 800), std::nullopt);
    EXPECT_EQ(shelf::entryAt(1, 0, 0, 4, 300), 3u);
    EXPECT_EQ(shelf::entryAt(1, 0, 1, 4, 300), std::nullopt);
    // At 300 there is no second column, so this slot is empty although entry 3 exists on the next
    // page.
    EXPECT_EQ(shelf::entryAt(0, 1, 0, 4, 300), std::nullopt);
}

TEST(ShelfPaging, ChoosingAPageMovesOnlyWithinThePagesAndRemembersTheDirection) {
    const shelf::PageState first{0, true};
    EXPECT_EQ(shelf::selectPage(first, 2, 3), (shelf::PageState{2, true}));
    EXPECT_EQ(shelf::selectPage({2, true}, 1, 3), (shelf::PageState{1, false}));
    // Choosing the page already shown gives no new state, just as a page outside 0 to 2 does.
    for (const int wanted : {0, -1, 3, 4}) {
        EXPECT_EQ(shelf::selectPage(first, wanted, 3), std::nullopt) << wanted;
    }
    // When the pages shrink, a page past the end becomes the last one left.
    EXPECT_EQ(shelf::clampedPage(2, 1), 0);
    EXPECT_EQ(shelf::clampedPage(2, 2), 1);
    EXPECT_EQ(shelf::clampedPage(1, 3), 1);
}

TEST(RailScrolling, CountsWholeCardsAndStepsByAScreenfulWithinTheRail) {
    // Three cards of 160 with two gaps of 16 need exactly 512. A width or card size that is zero
    // or negative counts as one card, and an infinite width gives the largest integer instead of
    // overflowing.
    const struct {
        double width;
        double cardWidth;
        std::int64_t visible;
    } counts[] = {{512, 160, 3},
                  {511.9, 160, 2},
                  {0, 160, 1},
                  {-40, 160, 1},
                  {900, 0, 1},
                  {900, -5, 1},
                  {std::numeric_limits<double>::infinity(), 160, std::numeric_limits<std::int64_t>::max()}};
    for (const auto& example : counts) {
        EXPECT_EQ(rail::visibleCount(example.width, example.cardWidth), example.visible) << example.width;
    }

    // With ten cards and three visible the last leading index is 7, so the third step forward
    // moves by one. Going back from 7 gives 4, 1 and then 0.
    std::int64_t leading = 0;
    std::vector<std::int64_t> forward;
    for (int step = 0; step < 3; ++step) {
        forward.push_back(leading = rail::steppedIndex(leading, 3, 10, 3));
    }
    EXPECT_EQ(forward, (std::vector<std::int64_t>{3, 6, 7}));
    EXPECT_EQ(rail::flagsAt(7, 3, 10), (rail::Flags{true, false}));
    std::vector<std::int64_t> back;
    for (int step = 0; step < 3; ++step) {
        back.push_back(leading = rail::steppedIndex(leading, -3, 10, 3));
    }
    EXPECT_EQ(back, (std::vector<std::int64_t>{4, 1, 0}));
    EXPECT_EQ(rail::flagsAt(0, 3, 10), (rail::Flags{false, true}));
    // Two cards fit in a view of three, so there is nowhere to step. An empty rail leaves the
    // index as it was.
    EXPECT_EQ(rail::steppedIndex(0, 3, 2, 3), 0);
    EXPECT_EQ(rail::steppedIndex(5, 3, 0, 3), 5);
    // Before the rail is measured one card counts as visible.
    EXPECT_EQ(rail::flagsAt(0, 1, 2), (rail::Flags{false, true}));
}

TEST(RailScrolling, ChevronsFollowTheReportedOffsetsAndTheNearestCardLeads) {
    const auto flags = [](double offset, double content, double container) {
        return rail::applyScrollMetrics({offset, content, container}, 160, 10, 0).flags;
    };
    // Offsets within 4 of an end count as being at it. The furthest offset here is 1000 - 500 =
    // 500, so 496 is the end and 495.5 is not.
    EXPECT_FALSE(flags(4, 1000, 500).canScrollBack);
    EXPECT_TRUE(flags(4.5, 1000, 500).canScrollBack);
    EXPECT_FALSE(flags(496, 1000, 500).canScrollForward);
    EXPECT_TRUE(flags(495.5, 1000, 500).canScrollForward);

    const auto leading = [](double offset) {
        return rail::applyScrollMetrics({offset, 2000, 500}, 160, 10, 4).leadingIndex;
    };
    // Cards start 176 apart, 160 plus the gap, so the lead changes at half of that, 88. Offsets
    // outside the rail are held to the first or last of the ten cards.
    EXPECT_EQ(leading(87.9), 0);
    EXPECT_EQ(leading(88), 1);
    EXPECT_EQ(leading(-30), 0);
    EXPECT_EQ(leading(50'000), 9);
}

} // namespace
} // namespace keystrel
