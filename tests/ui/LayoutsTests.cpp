/*
 * Checks the arithmetic of the layout rules without a window: a test builds a layout value, offers
 * it children of known size and compares the sizes, frames or placements it returns with numbers
 * worked out by hand. The children are Box objects, which Children owns and hands over as
 * Subviews. Several widths sit exactly on a breakpoint and then one point below it, so a changed
 * comparison shows up at once. An empty optional among the frames or placements means that the
 * layout leaves that child out.
 */
#include "app/ui/rules/Layouts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace keystrel::ui;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// A child of a fixed ideal size that takes the width it is offered; with `area` set, its height at a
// width keeps width × height constant, like wrapping text.
class Box final : public Subview {
public:
    Box(double width, double height, bool wraps = false) : width_(width), height_(height), wraps_(wraps) {}

    Size sizeThatFits(const Proposal& proposal) const override {
        // A missing, infinite or NaN width falls back to the ideal one; a finite width is taken as
        // it is, even zero or a negative one.
        const double width = proposal.width && std::isfinite(*proposal.width) ? *proposal.width : width_;
        double height = height_;
        // Height grows by whole lines: a 200 × 30 box offered 100 gives ceil(200 / 100) × 30 = 60.
        // Asking for a positive width keeps zero out of the division.
        if (wraps_ && width > 0 && width < width_) {
            height = std::ceil(width_ / width) * height_;
        }
        // A finite height wins over the wrapped one, so a test that wants to see wrapping must
        // leave the height open.
        if (proposal.height && std::isfinite(*proposal.height)) {
            height = *proposal.height;
        }
        return {width, height};
    }

private:
    double width_;
    double height_;
    bool wraps_;
};

// Keeps the boxes and a parallel list of plain pointers in the same order. Each box has its own
// allocation, so its pointer stays valid when the vector grows, but only as long as the box itself
// lives.
struct Children {
    std::vector<std::unique_ptr<Box>> boxes;
    std::vector<const Subview*> pointers;

    // Boxes listed here do not wrap; a wrapping one has to come through add with its last argument
    // set.
    Children(std::initializer_list<Size> sizes) {
        for (const Size& size : sizes) {
            add(size.width, size.height);
        }
    }
    void add(double width, double height, bool wraps = false) {
        boxes.push_back(std::make_unique<Box>(width, height, wraps));
        pointers.push_back(boxes.back().get());
    }
    Subviews views() const { return pointers; }
};

} // namespace

// An infinite or NaN proposal counts as none and gives the minimum, while a finite one is raised
// to it: 500 becomes 900, but 700 stays above 600. The children lie on top of one another, as each
// gets the origin and full size of the bounds.
TEST(WindowRootLayout, FillsProposalsAboveItsMinimums) {
    const WindowRootLayout layout{900, 600};
    EXPECT_EQ(layout.sizeThatFits({1000.0, infinity}), (Size{1000, 600}));
    EXPECT_EQ(layout.sizeThatFits({500.0, 700.0}), (Size{900, 700}));
    EXPECT_EQ(layout.sizeThatFits({}), (Size{900, 600}));
    EXPECT_EQ(layout.sizeThatFits({std::numeric_limits<double>::quiet_NaN(), 0.0}), (Size{900, 600}));
    const Children children{{10, 10}, {20, 20}};
    for (const auto& placement : layout.place({5, 6, 1000, 700}, children.views())) {
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->x, 5);
        EXPECT_EQ(placement->y, 6);
        EXPECT_EQ(placement->proposal.width, 1000);
        EXPECT_EQ(placement->proposal.height, 700);
    }
}

TEST(FlowLayout, WrapsRowsAndCentresItemsVertically) {
    const FlowLayout layout{10, 5};
    // Children has no default constructor, so empty braces call the list constructor with no
    // sizes.
    const Children none{};
    EXPECT_EQ(layout.sizeThatFits({300.0, std::nullopt}, none.views()), (Size{0, 0}));

    const Children children{{100, 20}, {100, 40}, {100, 20}};
    // With no width offered everything stays on one row: 3 × 100 + 2 × 10 = 320, as high as the
    // tallest item.
    EXPECT_EQ(layout.sizeThatFits({}, children.views()), (Size{320, 40}));
    // 100 + 10 + 100 = 210 fits exactly; the third item wraps.
    EXPECT_EQ(layout.sizeThatFits({210.0, std::nullopt}, children.views()), (Size{210, 65}));
    // The first row is 40 high, so its 20-high item starts at (40 - 20) / 2 = 10. The second row
    // begins below it and the row gap, at 40 + 5 = 45.
    const auto placements = layout.place({0, 0, 210, 65}, children.views());
    EXPECT_EQ(placements[0]->y, 10);
    EXPECT_EQ(placements[1]->x, 110);
    EXPECT_EQ(placements[1]->y, 0);
    EXPECT_EQ(placements[2]->x, 0);
    EXPECT_EQ(placements[2]->y, 45);
}

// The 400-wide child fits no row of 300, yet it must not leave an empty row before it or be
// dropped. Three rows of 10 with two gaps of 8 make 46, and the reported width stays at the 300
// offered.
TEST(FlowLayout, AChildWiderThanTheRowSitsAlone) {
    const FlowLayout layout{8, 8};
    const Children children{{50, 10}, {400, 10}, {50, 10}};
    EXPECT_EQ(layout.sizeThatFits({300.0, std::nullopt}, children.views()), (Size{300, 46}));
    EXPECT_EQ(FlowLayout::rows(children.views(), 300, 8).size(), 3U);
    EXPECT_EQ(FlowLayout::rows(children.views(), infinity, 8).size(), 1U);
}

// At the breakpoint the first pane wants 500 but is capped at 0.4 × 600 = 240. The second starts
// after the gap at 260 and takes the remaining 340. One point less stacks them at full width, the
// second at 100 + 20 = 120.
TEST(SplitLayout, SideBySideFromTheBreakpoint) {
    const SplitLayout layout{600, 20, 0.4};
    Children children{{500, 100}, {300, 50}};
    const auto frames = layout.frames({0, 0, 600, 0}, children.views());
    EXPECT_EQ(frames[0], (Rect{0, 0, 240, 100}));
    EXPECT_EQ(frames[1], (Rect{260, 0, 340, 50}));

    const auto stacked = layout.frames({0, 0, 599, 0}, children.views());
    EXPECT_EQ(stacked[0], (Rect{0, 0, 599, 100}));
    EXPECT_EQ(stacked[1], (Rect{0, 120, 599, 50}));
}

// The ideal 200 is below the cap of 0.6 × 800 = 480, so it stands. From x = 10 the divider lands
// at 10 + 200 + 10 = 220, and the last pane at 220 + 1 + 10 = 231 with 810 - 231 = 579 left for
// it.
TEST(SplitLayout, LeadingPaneKeepsItsIdealWidthAndTheDividerSpansTheTallerPane) {
    const SplitLayout layout{500, 10, 0.6};
    Children children{{200, 80}, {1, 1}, {300, 120}};
    const auto frames = layout.frames({10, 0, 800, 0}, children.views());
    EXPECT_EQ(frames[0], (Rect{10, 0, 200, 80}));
    EXPECT_EQ(frames[1], (Rect{220, 0, 1, 120}));
    EXPECT_EQ(frames[2], (Rect{231, 0, 579, 120}));

    const auto stacked = layout.frames({0, 0, 400, 0}, children.views());
    EXPECT_EQ(stacked[1], (Rect{0, 90, 400, 1}));
    EXPECT_EQ(stacked[2], (Rect{0, 101, 400, 120}));
    EXPECT_EQ(layout.sizeThatFits({400.0, std::nullopt}, children.views()).height, 221);
}

// A lone child takes the whole width, whatever its ideal. With a fraction of 1.0 the first pane
// may use all 200 points, which leaves 200 - 200 - 10 = -10 for the second; its width stops at 0
// instead of going negative.
TEST(SplitLayout, OneChildAndAnOverfullRow) {
    const SplitLayout layout{100, 10, 1.0};
    const Children single{{50, 30}};
    EXPECT_EQ(layout.frames({0, 0, 300, 0}, single.views())[0], (Rect{0, 0, 300, 30}));

    const Children wide{{500, 10}, {500, 10}};
    const auto frames = layout.frames({0, 0, 200, 0}, wide.views());
    EXPECT_EQ(frames[1]->width, 0);
    EXPECT_EQ(layout.idealWidth(wide.views()), 1010);
}

// The first and last children are the panes. The two between them get no frame, so callers must
// test each optional before reading it.
TEST(SplitLayout, FourChildrenSideBySideArrangeOnlyTheOuterPanes) {
    const SplitLayout layout{100, 10, 0.5};
    const Children children{{50, 10}, {50, 10}, {50, 10}, {50, 10}};
    const auto frames = layout.frames({0, 0, 400, 0}, children.views());
    EXPECT_TRUE(frames[0]);
    EXPECT_FALSE(frames[1]);
    EXPECT_FALSE(frames[2]);
    EXPECT_TRUE(frames[3]);
}

// Cells are as wide as the widest child, so one row needs 3 × 100 + 2 × 10 = 320. At 319 the grid
// drops to two columns of (319 - 10) / 2 = 154.5, and each row is as high as its own tallest
// child: 30 + 10 + 10 = 50.
TEST(EvenGridLayout, OneRowWhenEverythingFitsElseNarrowColumns) {
    const EvenGridLayout layout{2, 10};
    Children children{{100, 20}, {80, 30}, {90, 10}};
    EXPECT_EQ(layout.idealWidth(children.views()), 320);
    const auto row = layout.frames(320, children.views());
    EXPECT_EQ(row[2], (Rect{220, 0, 100, 30}));

    const auto grid = layout.frames(319, children.views());
    EXPECT_EQ(grid[0], (Rect{0, 0, 154.5, 30}));
    EXPECT_EQ(grid[1], (Rect{164.5, 0, 154.5, 30}));
    EXPECT_EQ(grid[2], (Rect{0, 40, 154.5, 10}));
    EXPECT_EQ(layout.sizeThatFits({319.0, std::nullopt}, children.views()).height, 50);
}

TEST(CardGridLayout, ColumnsFollowTheWidth) {
    const CardGridLayout layout{3, 280, 16};
    // Two columns need 2 × 280 + 16 = 576 and three need 3 × 280 + 2 × 16 = 872. The count never
    // leaves 1 to 3 here, even for a width of zero or infinity.
    const std::vector<std::pair<double, std::int64_t>> cases{{0, 1},   {575, 1},  {576, 2},     {871, 2},
                                                             {872, 3}, {5000, 3}, {infinity, 3}};
    for (const auto& [width, columns] : cases) {
        EXPECT_EQ(layout.columnCount(width), columns) << width;
    }
    // The first three cards share a row of height 70, so the fourth starts at 70 + 16 = 86 and
    // keeps its own height of 40.
    Children children{{10, 50}, {10, 70}, {10, 20}, {10, 40}};
    const auto frames = layout.frames(872, children.views());
    EXPECT_EQ(frames[0].height, 70);
    EXPECT_EQ(frames[3], (Rect{0, 86, (872 - 32) / 3.0, 40}));
    EXPECT_EQ(layout.sizeThatFits({}, children.views()).width, 3 * 280 + 2 * 16);
}

TEST(CardGridLayout, DegenerateParametersDoNotStopTheLayout) {
    const CardGridLayout zero{0, 0, 0};
    Children children{{10, 10}, {10, 10}};
    EXPECT_EQ(zero.columnCount(500), 1);
    EXPECT_EQ(zero.columnCount(0), 1);
    // Zero times infinity is NaN, so the first column's x is the value to watch when the column
    // width is infinite.
    const auto frames = CardGridLayout{3, 280, 16}.frames(infinity, children.views());
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].x, 0);
    EXPECT_FALSE(std::isnan(frames[0].height));
}

// 0.8 × 1000 = 800 leaves 200, half of it on the left, so x is 100. Just the first child is
// placed; with no proposal the layout reports that child's ideal size, and with no children zero.
TEST(FractionalWidthLayout, CentresItsFirstChildAtTheTop) {
    const FractionalWidthLayout layout{0.8};
    Children children{{100, 20}, {5, 5}};
    const auto placements = layout.place({0, 10, 1000, 300}, children.views());
    ASSERT_TRUE(placements[0]);
    EXPECT_EQ(placements[0]->proposal.width, 800);
    EXPECT_EQ(placements[0]->x, 100);
    EXPECT_EQ(placements[0]->y, 10);
    EXPECT_FALSE(placements[1]);
    EXPECT_EQ(layout.sizeThatFits({}, children.views()), (Size{100, 20}));
    EXPECT_EQ(layout.sizeThatFits({}, Children{}.views()), (Size{0, 0}));
}

// For three items the share is (width - 20) / 3: 326.7 at 1000 is cut to the maximum of 200, while
// 93.3 at 300 stays below the minimum of 120 so that the row still fits. At 10 the share would be
// negative and becomes 0.
TEST(ClampedRowLayout, ClampsAndCentresItems) {
    const ClampedRowLayout layout{120, 200, 10};
    Children children{{50, 20}, {50, 30}, {50, 10}};
    EXPECT_EQ(layout.itemWidth(1000, 3), 200);
    EXPECT_NEAR(layout.itemWidth(400, 3), 126.667, 1e-3);
    EXPECT_NEAR(layout.itemWidth(300, 3), 93.333, 1e-3);
    EXPECT_EQ(layout.itemWidth(10, 3), 0);
    // The items and gaps take 3 × 200 + 20 = 620, so the row starts at (1000 - 620) / 2 = 190 and
    // the next item follows 210 further on.
    const auto placements = layout.place({0, 0, 1000, 50}, children.views());
    EXPECT_EQ(placements[0]->x, 190);
    EXPECT_EQ(placements[1]->x, 400);
    const auto narrow = layout.place({0, 0, 300, 50}, children.views());
    EXPECT_EQ(narrow[0]->x, 0);
    EXPECT_EQ(layout.sizeThatFits({}, children.views()), (Size{620, 30}));
}

// The calls with discarded results only have to return. The wrapping child makes heights depend on
// the width, and the one EXPECT_GE would fail for NaN too, since comparisons with NaN are false.
TEST(Layouts, ZeroAndInfiniteWidthsDoNotCrash) {
    Children children{{100, 20}, {60, 40}, {30, 10}};
    children.add(200, 15, true);
    for (const double width : {0.0, infinity, -10.0}) {
        const Proposal proposal{width, std::nullopt};
        EXPECT_GE(FlowLayout{}.sizeThatFits(proposal, children.views()).height, 0);
        (void)SplitLayout{500, 10, 0.5}.sizeThatFits(proposal, children.views());
        (void)EvenGridLayout{2, 10}.sizeThatFits(proposal, children.views());
        (void)CardGridLayout{3, 280, 16}.sizeThatFits(proposal, children.views());
        (void)ClampedRowLayout{120, 200, 10}.sizeThatFits(proposal, children.views());
        (void)FractionalWidthLayout{0.5}.sizeThatFits(proposal, children.views());
        (void)FlowLayout{}.place({0, 0, width, 100}, children.views());
        (void)CardGridLayout{3, 280, 16}.place({0, 0, width, 100}, children.views());
    }
}

// Three columns are (760 - 40) / 3 = 240 wide and equally high. From 520 up to 760 the first two
// share a row, (600 - 20) / 2 = 290 each, and the third lies below at full width; under 520 all
// three are stacked.
TEST(AdaptiveTrioLayout, ThreeTwoOrOneColumnsByWidth) {
    const AdaptiveTrioLayout layout{760, 520, 20};
    Children children{{100, 40}, {100, 60}, {100, 30}};

    const auto three = layout.frames(760, children.views());
    EXPECT_EQ(three[0], (Rect{0, 0, 240, 60}));
    EXPECT_EQ(three[2], (Rect{520, 0, 240, 60}));

    const auto two = layout.frames(600, children.views());
    EXPECT_EQ(two[1], (Rect{310, 0, 290, 60}));
    EXPECT_EQ(two[2], (Rect{0, 80, 600, 30}));

    const auto one = layout.frames(500, children.views());
    EXPECT_EQ(one[1], (Rect{0, 60, 500, 60}));
    EXPECT_EQ(layout.sizeThatFits({500.0, std::nullopt}, children.views()).height, 40 + 60 + 30 + 40);

    // Without a finite width the layout asks for the three-column breakpoint as its width.
    for (const std::optional<double> width : {std::optional<double>(), std::optional(infinity)}) {
        EXPECT_EQ(layout.sizeThatFits({width, std::nullopt}, children.views()), (Size{760, 60}));
    }
    // Two children are stacked even at 900, since the column arrangements are meant for exactly
    // three.
    Children pair{{100, 40}, {100, 60}};
    EXPECT_EQ(layout.frames(900, pair.views())[1], (Rect{0, 60, 900, 60}));
    EXPECT_TRUE(layout.frames(900, Children{}.views()).empty());
}

TEST(AdaptiveHeaderRow, OneLineWhileBothFitElseStacked) {
    const AdaptiveHeaderRow row{12};
    Children children{};
    children.add(120, 20);
    children.add(200, 30, true);

    // The ideal line is 120 + 12 + 200 = 332 wide. A wider offer is filled, with the second part
    // against the right edge: 10 + 400 - 200 = 210.
    EXPECT_EQ(row.sizeThatFits({}, children.views()), (Size{332, 30}));
    EXPECT_EQ(row.sizeThatFits({400.0, std::nullopt}, children.views()), (Size{400, 30}));
    const auto wide = row.place({10, 0, 400, 30}, children.views());
    EXPECT_EQ(wide[0]->x, 10);
    EXPECT_EQ(wide[0]->y, 5);
    EXPECT_EQ(wide[1]->x, 210);
    EXPECT_EQ(wide[1]->proposal.width, 200);

    // At 100 points the second part wraps onto two lines of its own.
    EXPECT_EQ(row.sizeThatFits({100.0, std::nullopt}, children.views()), (Size{100, 20 + 8 + 60}));
    const auto narrow = row.place({0, 0, 100, 88}, children.views());
    EXPECT_EQ(narrow[0]->proposal.width, 100);
    EXPECT_EQ(narrow[1]->x, 0);
    EXPECT_EQ(narrow[1]->y, 28);
    EXPECT_EQ(narrow[1]->proposal.width, 100);
    EXPECT_EQ(narrow[1]->proposal.height, 60);

    // With three children the second gets no placement.
    Children three{{50, 10}, {50, 10}, {50, 10}};
    const auto placements = row.place({0, 0, 300, 40}, three.views());
    EXPECT_TRUE(placements[0]);
    EXPECT_FALSE(placements[1]);
    EXPECT_EQ(row.sizeThatFits({}, Children{}.views()), (Size{0, 0}));
}

TEST(FirstThatFits, TakesTheFirstFittingElseTheLast) {
    const std::vector<double> widths{460, 420, 0};
    const std::vector<std::pair<double, std::size_t>> cases{{500, 0}, {460, 0}, {459, 1}, {419, 2}, {-1, 2}};
    for (const auto& [width, chosen] : cases) {
        EXPECT_EQ(firstThatFits(widths, width), chosen) << width;
    }
    // An empty list also gives 0, which is no valid index into it, so a caller has to rule out
    // emptiness before using the result.
    EXPECT_EQ(firstThatFits({}, 100), 0U);
}
