/*
 * Checks a layout that puts two cards side by side when there is room and stacks them when there
 * is not. The cards are fakes with a constant area, so the height a card reports reveals the width
 * it was offered. `frames` gives the rectangles for a width, `sizeThatFits` the total size, and
 * `place` the positions within given bounds; the tests compare the three against the same
 * arithmetic.
 */
#include "app/ui/rules/BentoHeroLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace keystrel;
using ui::Rect;
using ui::Size;

namespace {

// A card whose text wraps: it keeps width × height at `area` and answers the width it is offered.
class Card final : public ui::Subview {
public:
    explicit Card(double area) : area_(area) {}

    Size sizeThatFits(const ui::Proposal& proposal) const override {
        // A missing, infinite or NaN width falls back to 500, so a card's answer is always finite.
        const double width = proposal.width && std::isfinite(*proposal.width) ? *proposal.width : 500;
        // At zero width the height is the area itself, which avoids dividing by zero.
        return {width, width > 0 ? area_ / width : area_};
    }

private:
    double area_;
};

// Owns the cards and lists plain pointers to them, as the layout takes them. The cards live on the
// heap, so the pointers stay valid while the vectors grow, but not beyond this object.
struct Cards {
    std::vector<std::unique_ptr<Card>> cards;
    std::vector<const ui::Subview*> views;

    explicit Cards(std::initializer_list<double> areas) {
        for (const double area : areas) {
            cards.push_back(std::make_unique<Card>(area));
            views.push_back(cards.back().get());
        }
    }
};

// Breakpoint 860, first card's share 0.58, gap 20.
const BentoHeroLayout hero{860, 0.58, 20};

} // namespace

TEST(BentoHeroLayout, SideBySideFromTheBreakpointAndStackedBelowIt) {
    const Cards cards{56840, 20580};
    // The gap comes off first: (1000 - 20) × 0.58 = 568.4 for the first card, the second starts at
    // 568.4 + 20 = 588.4, and 411.6 remains for it.
    const auto wide = hero.frames(1000, cards.views);
    ASSERT_EQ(wide.size(), 2U);
    EXPECT_DOUBLE_EQ(wide[0].width, 568.4);
    EXPECT_DOUBLE_EQ(wide[1].x, 588.4);
    EXPECT_DOUBLE_EQ(wide[1].width, 411.6);
    // Both take the taller one's height: 56840 / 568.4 = 100 against 20580 / 411.6 = 50.
    EXPECT_NEAR(wide[0].height, 100, 1e-9);
    EXPECT_EQ(wide[1].height, wide[0].height);
    // The offered height of 5 has no effect; the height follows from the width alone.
    const Size size = hero.sizeThatFits({1000.0, 5.0}, cards.views);
    EXPECT_EQ(size.width, 1000);
    EXPECT_NEAR(size.height, 100, 1e-9);

    // A width equal to the breakpoint still counts as wide: 840 × 0.58 = 487.2 and 840 - 487.2 =
    // 352.8.
    const auto exact = hero.frames(860, cards.views);
    EXPECT_DOUBLE_EQ(exact[0].width, 487.2);
    EXPECT_DOUBLE_EQ(exact[1].width, 352.8);

    // One unit less and both cards get the full width, each with its own height, the second below
    // the first and the gap.
    const auto stacked = hero.frames(859, cards.views);
    EXPECT_EQ(stacked[0], (Rect{0, 0, 859, 56840 / 859.0}));
    EXPECT_EQ(stacked[1], (Rect{0, 56840 / 859.0 + 20, 859, 20580 / 859.0}));
    EXPECT_DOUBLE_EQ(hero.sizeThatFits({859.0, std::nullopt}, cards.views).height,
                     56840 / 859.0 + 20 + 20580 / 859.0);
}

TEST(BentoHeroLayout, WithoutAFiniteWidthItSizesAtTheBreakpoint) {
    const Cards cards{48720, 8000};
    for (const auto width :
         {std::optional<double>{}, std::optional<double>{std::numeric_limits<double>::infinity()},
          std::optional<double>{std::numeric_limits<double>::quiet_NaN()}}) {
        // 48720 / 487.2 = 100.
        const Size size = hero.sizeThatFits({width, std::nullopt}, cards.views);
        EXPECT_EQ(size.width, 860);
        EXPECT_NEAR(size.height, 100, 1e-9);
    }
}

TEST(BentoHeroLayout, ExtremeFractionsLeaveOneSideEmpty) {
    const Cards cards{1000, 1000};
    const auto none = BentoHeroLayout{860, 0, 20}.frames(1000, cards.views);
    EXPECT_EQ(none[0].width, 0);
    // The gap stays even beside an empty side, so the second card starts at 20. The empty card
    // answers 1000 high at zero width, and that height sets the row.
    EXPECT_EQ(none[1], (Rect{20, 0, 980, 1000}));
    const auto all = BentoHeroLayout{860, 1, 20}.frames(1000, cards.views);
    EXPECT_EQ(all[0].width, 980);
    EXPECT_EQ(all[1].x, 1000);
    EXPECT_EQ(all[1].width, 0);
}

TEST(BentoHeroLayout, PlacingChoosesAgainFromTheBounds) {
    const Cards cards{56840, 20580};
    // The bounds are 600 wide, below the breakpoint, so the cards stack from the corner (10, 30).
    // The spare height of 500 is not shared out among them.
    const auto placements = hero.place({10, 30, 600, 500}, cards.views);
    ASSERT_EQ(placements.size(), 2U);
    EXPECT_EQ(placements[0]->x, 10);
    EXPECT_EQ(placements[1]->x, 10);
    EXPECT_DOUBLE_EQ(placements[1]->y, 30 + 56840 / 600.0 + 20);
    EXPECT_EQ(placements[1]->proposal.width, 600);
    EXPECT_DOUBLE_EQ(*placements[1]->proposal.height, 20580 / 600.0);
}

TEST(BentoHeroLayout, OtherCountsOverlapAtTheCorner) {
    EXPECT_EQ(hero.sizeThatFits({700.0, std::nullopt}, Cards{}.views), (Size{700, 0}));
    EXPECT_TRUE(hero.place({0, 0, 700, 100}, Cards{}.views).empty());
    const Cards one{7000};
    EXPECT_EQ(hero.frames(1000, one.views), (std::vector<Rect>{{0, 0, 1000, 7}}));
    const Cards three{1000, 2000, 3000};
    // With three cards the breakpoint plays no part: all get the full width at the origin, with
    // heights 1, 2 and 3, and the tallest gives the total.
    const auto frames = hero.frames(1000, three.views);
    ASSERT_EQ(frames.size(), 3U);
    for (const Rect& frame : frames) {
        EXPECT_EQ(frame.x, 0);
        EXPECT_EQ(frame.y, 0);
    }
    EXPECT_EQ(hero.sizeThatFits({1000.0, std::nullopt}, three.views).height, 3);
}
