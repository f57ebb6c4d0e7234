/*
 * Checks shelf geometry and cover backdrop colours against exact figures. Children owns a row of
 * Cards and lends the layout pointers to them. A Card's height is its area divided by the width it
 * is offered, so the height of a resulting frame shows which column width the layout proposed. The
 * backdrop tests go from an average colour to hue, saturation and brightness, then to the final
 * colour.
 */
#include "app/store/model/CoverBackdrop.h"
#include "app/store/model/ShelvesLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

// A card whose height shrinks as it gets wider, as wrapping text does.
class Card final : public ui::Subview {
public:
    explicit Card(double area) : area_(area) {}
    ui::Size sizeThatFits(const ui::Proposal& proposal) const override {
        const double width = proposal.width.value_or(100);
        // A width of zero or less would divide by zero or give a negative height, so the area
        // itself serves as the height.
        return {width, width > 0 ? area_ / width : area_};
    }

private:
    double area_;
};

// The pointers refer to this object's own cards, so a copy would still point into the original.
struct Children {
    std::vector<Card> cards;
    std::vector<const ui::Subview*> pointers;
    explicit Children(std::vector<double> areas) {
        for (const double area : areas) {
            cards.emplace_back(area);
        }
        // Pointers are taken only once the cards are complete, because a growing vector moves its
        // elements and would leave earlier pointers dangling.
        for (const Card& card : cards) {
            pointers.push_back(&card);
        }
    }
    [[nodiscard]] ui::Subviews views() const { return pointers; }
};

TEST(StoreShelvesLayout, LaysOutRowsOfEqualColumnsAsTallAsTheirTallestCard) {
    const StoreShelvesLayout layout;
    // At 1000 wide two columns of (1000 - 20) / 2 = 490 fit. The row is as tall as its 300 card,
    // and the third card, alone in its row, gets the full width at y = 300 + 20.
    const Children three({490 * 300, 490 * 200, 1000 * 100});
    EXPECT_EQ(layout.frames(1000, three.views()),
              (std::vector<ui::Rect>{{0, 0, 490, 300}, {510, 0, 490, 300}, {0, 320, 1000, 100}}));
    // 1200 has room for three columns, but two cards share it as two of 590.
    const Children two({590 * 10, 590 * 10});
    EXPECT_EQ(layout.frames(1200, two.views()), (std::vector<ui::Rect>{{0, 0, 590, 10}, {610, 0, 590, 10}}));
    const Children one({300});
    EXPECT_EQ(layout.frames(200, one.views()), (std::vector<ui::Rect>{{0, 0, 200, 1.5}}));
    EXPECT_TRUE(layout.frames(1000, Children({}).views()).empty());
    EXPECT_EQ(layout.sizeThatFits({1000, 5}, Children({}).views()), (ui::Size{1000, 0}));

    // Placing shifts the frames by the origin, 510 + 10 = 520, and proposes the row's height of
    // 300, not the card's own 200.
    const ui::Placements placed = layout.place({10, 20, 1000, 999}, three.views());
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1]->x, 520);
    EXPECT_EQ(placed[1]->y, 20);
    EXPECT_EQ(placed[1]->proposal.width, 490);
    EXPECT_EQ(placed[1]->proposal.height, 300);
}

TEST(StoreShelvesLayout, CountsColumnsByWidthAndTakesTheIdealWidthForOneItCannotUse) {
    const StoreShelvesLayout layout;
    // A further column needs 360 plus a gap of 20: two fit from 740 and three from 1120, which is
    // also the limit.
    const struct {
        double width;
        std::int64_t columns;
    } cases[] = {{739.5, 1}, {740, 2}, {1119, 2}, {1120, 3}, {5000, 3}, {100, 1}, {-50, 1}};
    for (const auto& example : cases) {
        EXPECT_EQ(layout.columnCount(example.width), example.columns) << example.width;
    }
    const Children six({360, 360, 360, 360, 360, 360});
    // A missing, infinite or NaN width becomes 1120, where six cards make two rows, each 1 tall.
    for (const std::optional<double> width :
         {std::optional<double>(), std::optional(std::numeric_limits<double>::infinity()),
          std::optional<double>(NAN)}) {
        const ui::Size size = layout.sizeThatFits({width, std::nullopt}, six.views());
        EXPECT_EQ(size, (ui::Size{1120, 1 + 20 + 1}));
    }
    EXPECT_EQ(layout.frames(NAN, six.views())[2], (ui::Rect{760, 0, 360, 1}));
    // A count of columns below 1 is read as one column.
    const StoreShelvesLayout single{360, 0, 20};
    EXPECT_EQ(single.columnCount(5000), 1);
    EXPECT_EQ(single.idealWidth(), 360);
    // This quotient overflows a double, so the limit of three must hold before the count becomes
    // an integer.
    const StoreShelvesLayout huge{1e-300, 3, 0};
    EXPECT_EQ(huge.columnCount(1e300), 3);
}

TEST(CoverBackdrop, PressesTheCoversAverageIntoADarkMutedBandOfItsHue) {
    // Saturation stops at 0.6 and brightness stays within 0.14 to 0.27. The third row lies between
    // the limits: saturation 0.5 is kept and brightness 0.5 becomes 0.225.
    const struct {
        ui::Rgba average;
        Hsb backdrop;
    } cases[] = {
        {{1, 1, 1, 1}, {0, 0, 0.27}},
        {{1, 0, 0, 1}, {0, 0.6, 0.27}},
        {{0.5, 0.25, 0.25, 1}, {0, 0.5, 0.225}},
        {{0, 0, 0, 1}, {0, 0, 0.14}},
        {{0, 0, 1, 1}, {2.0 / 3, 0.6, 0.27}},
    };
    for (const auto& example : cases) {
        const Hsb backdrop = backdropHsb(example.average);
        EXPECT_NEAR(backdrop.hue, example.backdrop.hue, 1e-9);
        EXPECT_NEAR(backdrop.saturation, example.backdrop.saturation, 1e-9);
        EXPECT_NEAR(backdrop.brightness, example.backdrop.brightness, 1e-9);
    }
    const ui::Rgba red = backdropColor(ui::Rgba{1, 0, 0, 1});
    // Full red keeps brightness 0.27, and the other channels are 0.27 * (1 - 0.6) = 0.108.
    EXPECT_NEAR(red.red, 0.27, 1e-9);
    EXPECT_NEAR(red.green, 0.108, 1e-9);
    EXPECT_NEAR(red.blue, 0.108, 1e-9);
    EXPECT_EQ(backdropColor(std::nullopt), (ui::Rgba{0.13, 0.14, 0.17, 1}));
}

} // namespace
} // namespace keystrel
