/*
 * Checks that a float or double becomes the shortest text that reads back to the same value, with
 * ".0" added to whole numbers.
 */
#include "core/DecimalText.h"

#include <gtest/gtest.h>
#include <limits>

namespace keystrel {
namespace {

TEST(DecimalTextTest, IsTheShortestTextThatReadsBackAndNeverAnInteger) {
    // Widened to double, 54.3F would print as 54.29999923706055, so floats need their own shortest
    // form.
    EXPECT_EQ(shortestDecimalText(54.3F), "54.3");
    EXPECT_EQ(shortestDecimalText(100.0F), "100.0");
    EXPECT_EQ(shortestDecimalText(0.1F), "0.1");
    EXPECT_EQ(shortestDecimalText(0.1), "0.1");
    EXPECT_EQ(shortestDecimalText(2.0), "2.0");
    EXPECT_EQ(shortestDecimalText(-0.0), "-0.0");
    EXPECT_EQ(shortestDecimalText(1e30), "1e+30");
    EXPECT_EQ(shortestDecimalText(std::numeric_limits<double>::infinity()), "inf");
}

} // namespace
} // namespace keystrel
