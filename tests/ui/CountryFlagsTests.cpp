/*
 * Checks that a country code leads to one shared flag renderer, and that the flag it draws has the
 * right colours.
 */
#include "app/ui/CountryFlagImage.h"
#include "support/QtTestApplication.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(CountryFlags, MakesEachFlagOnceForEveryPickerThatShowsIt) {
    testing::ensureApplication<QGuiApplication>();
    const auto german = CountryFlagImage::flagRenderer("de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(CountryFlagImage::flagRenderer("DE"), german) << "one image whatever the letter case";
    EXPECT_NE(CountryFlagImage::flagRenderer("fr"), german);
    // Only two letters make a code; other lengths and digits give null.
    for (const char* code : {"", "d", "deu", "d1", "419"}) {
        EXPECT_EQ(CountryFlagImage::flagRenderer(code), nullptr) << code;
    }

    // Germany's flag is black over red over gold.
    QImage drawn(36, 32, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined pixels, so it is cleared before drawing.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    CountryFlagImage::drawFlag(painter, *german, QRectF(0, 0, 36, 32));
    painter.end();
    // The centre lies in the red stripe: high red, low green.
    const QColor middle = drawn.pixelColor(18, 16);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 80);
}

} // namespace
} // namespace keystrel
