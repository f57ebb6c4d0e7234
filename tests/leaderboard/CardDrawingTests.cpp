/*
 * Checks the drawing side of the leaderboard cards: fonts, letter case, text colours, accent
 * outlines, theme fills and avatar rings. Styles are first resolved by the catalogue and then
 * handed to the drawing types, and the tests read back the font, brush, path or colours these
 * would use. Nothing is painted, but a GUI application must exist before fonts can be asked for.
 * Several tests change one object step by step, so the order of their lines matters.
 */
#include "LeaderboardTestSupport.h"
#include "app/leaderboard/views/AccentOutline.h"
#include "app/leaderboard/views/CardFonts.h"
#include "app/leaderboard/views/RacerRings.h"
#include "app/leaderboard/views/StyledTextLine.h"
#include "app/leaderboard/views/ThemedCardFill.h"
#include "app/ui/TextStyles.h"

#include <QFontInfo>
#include <QLinearGradient>

namespace keystrel::testing {
namespace {

namespace Catalog = LeaderboardStyleCatalog;
using Style = LeaderboardCardStyle;

class CardDrawingTest : public ::testing::Test {
protected:
    // Runs once before the tests of this suite; Qt needs a GUI application before it can look up
    // fonts.
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

// Turns the ids of a style into families and colours through the catalogue.
CardTextStyle resolvedText(Style::TextStyle style) {
    return CardTextStyle(Catalog::resolveText(style));
}

TEST_F(CardDrawingTest, TheTwelveFamiliesDrawWithTheirShippedFonts) {
    for (const auto& [id, family] : Catalog::fonts()) {
        for (const auto weight : {Style::Weight::regular, Style::Weight::black}) {
            // QFontInfo tells which font is really used, not which was asked for, so a font that
            // failed to load shows up as its substitute.
            const QFontInfo info(cardFont(family, weight, false, 20));
            // Only the start of the name is compared, because a heavy weight may be installed as a
            // family of its own with the weight added to the name.
            EXPECT_TRUE(info.family().startsWith(QString::fromUtf8(family.data(), family.size())))
                << id << " draws as " << info.family().toStdString();
        }
    }
    EXPECT_EQ(QFontInfo(cardFont("Barlow Condensed", Style::Weight::bold, true, 20)).style(),
              QFont::StyleItalic);
    // Without a family the card falls back to the system font.
    EXPECT_EQ(QFontInfo(cardFont(std::nullopt, Style::Weight::bold, false, 20)).family(),
              QFontInfo(TextStyles::systemFont(20)).family());
}

TEST_F(CardDrawingTest, TheStyleSetsTheLetterCase) {
    struct Case {
        Style::FontStyle style;
        Style::TextCase textCase;
        QString shown;
    };
    // Small caps show capitals even when lower case is asked for, so the font style outranks the
    // text case. Upper case follows the full Unicode rule, turning "ß" into "SS" and making the
    // text one letter longer.
    const std::vector<Case> cases{{Style::FontStyle::smallCaps, Style::TextCase::lower, "ÉCLAIR STRASSE"},
                                  {Style::FontStyle::normal, Style::TextCase::upper, "ÉCLAIR STRASSE"},
                                  {Style::FontStyle::italic, Style::TextCase::lower, "éclair straße"},
                                  {Style::FontStyle::normal, Style::TextCase::defaultCase, "Éclair Straße"}};
    for (const auto& [style, textCase, shown] : cases) {
        Style::TextStyle text;
        text.style = style;
        text.textCase = textCase;
        StyledTextLine line;
        line.setText("Éclair Straße");
        line.setTextStyle(resolvedText(text));
        EXPECT_EQ(line.shownText(), shown);
    }
}

TEST_F(CardDrawingTest, ColoursFillTheTextFlatOrAsAGradient) {
    StyledTextLine line;
    // This colour is the fallback for styles that bring none of their own.
    line.setColor(Qt::darkGreen);
    EXPECT_EQ(line.brush(100).color(), QColor(Qt::darkGreen));

    Style::TextStyle solid;
    solid.solidColorID = "white";
    line.setTextStyle(resolvedText(solid));
    EXPECT_EQ(line.brush(100).style(), Qt::SolidPattern);
    EXPECT_EQ(line.brush(100).color(), QColor(Qt::white));

    Style::TextStyle noColour;
    // A style without a colour brings back the fallback set at the start, not the white of the
    // style before.
    line.setTextStyle(resolvedText(noColour));
    EXPECT_EQ(line.brush(100).color(), QColor(Qt::darkGreen));

    Style::TextStyle ocean;
    ocean.colorMode = Style::ColorMode::gradient;
    ocean.gradientID = "ocean";
    line.setTextStyle(resolvedText(ocean));
    // The brush is kept in a variable because the gradient pointer read from it belongs to it.
    const QBrush brush = line.brush(200);
    ASSERT_EQ(brush.style(), Qt::LinearGradientPattern);
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    EXPECT_EQ(gradient->stops().size(), 3);
    // Three colours are spread evenly, so the middle one sits at 0.5.
    EXPECT_EQ(gradient->stops()[1].first, 0.5);
    EXPECT_EQ(gradient->stops()[0].second, QColor("#06B6D4"));
    EXPECT_EQ(gradient->start(), QPointF(0, 0));
    EXPECT_EQ(gradient->finalStop(), QPointF(200, 0));
    // In right-to-left text the gradient starts at the right edge, here 200, so the first colour
    // stays with the first letter.
    line.setRightToLeft(true);
    EXPECT_EQ(static_cast<const QLinearGradient*>(line.brush(200).gradient())->start(), QPointF(200, 0));
}

TEST_F(CardDrawingTest, WithoutAStyleTheTextTakesTheRolesLook) {
    StyledTextLine line;
    line.setRole("subtitle");
    // The size counts only for styled text: with no style set, the role's own pixel size is used.
    line.setSize(40);
    EXPECT_EQ(line.shownFont().pixelSize(), TextStyles::font(TextRole::subtitle).pixelSize());
    EXPECT_EQ(line.shownFont().family(), TextStyles::font(TextRole::subtitle).family());
    line.setText("quiet");
    // The eyebrow role shows capitals by itself, without a text style.
    line.setRole("eyebrow");
    EXPECT_EQ(line.shownText(), "QUIET");
}

TEST_F(CardDrawingTest, AccentOutlinesSpanTheirShareOfTheName) {
    // Path coordinates run over a box of 100 by 12. The height of 10 turns y 6 into 5, and the
    // short size takes 0.55 of the width of 200, so x 100 lands at 110.
    const auto line =
        accentOutline("M0,6 L100,6", QRectF(0, 0, 200, 10), accentWidthFactor(Style::AccentSize::shortSize));
    // Must hold before the elements are read by index.
    ASSERT_EQ(line.elementCount(), 2);
    EXPECT_EQ(QPointF(line.elementAt(0)), QPointF(0, 5));
    EXPECT_EQ(QPointF(line.elementAt(1)), QPointF(110, 5));
    // The offset of the rectangle is added after scaling: y 12 becomes 20 + 10 = 30, and y 0
    // becomes 20.
    const auto moved = accentOutline("M0,12 L100,0", QRectF(10, 20, 100, 10), 1.0);
    EXPECT_EQ(QPointF(moved.elementAt(0)), QPointF(10, 30));
    EXPECT_EQ(QPointF(moved.elementAt(1)), QPointF(110, 20));
    EXPECT_TRUE(accentOutline("Z", QRectF(0, 0, 100, 10), 1).isEmpty());
}

TEST_F(CardDrawingTest, ThemesFillByTheAppearance) {
    Style style;
    style.themeID = "midnight";
    ThemedCardFill fill;
    fill.setTheme(CardTheme(Catalog::resolve(style).theme));
    // A theme of one colour gives two equal stops, so it is filled like a gradient.
    EXPECT_EQ(fill.stops(), (QList<QColor>{QColor("#E6EAFB"), QColor("#E6EAFB")}));
    EXPECT_EQ(fill.borderColor(), QColor("#8793C7"));
    // The theme stays set; switching the appearance alone changes the fill and the border.
    fill.setDark(true);
    EXPECT_EQ(fill.stops(), (QList<QColor>{QColor("#151726"), QColor("#151726")}));
    EXPECT_EQ(fill.borderColor(), QColor("#4C5680"));
    style.themeID = "galaxy";
    fill.setTheme(CardTheme(Catalog::resolve(style).theme));
    EXPECT_EQ(fill.stops().size(), 3);
    // An empty theme clears the stops and leaves a fully transparent border.
    fill.setTheme(CardTheme());
    EXPECT_TRUE(fill.stops().isEmpty());
    EXPECT_EQ(fill.borderColor().alpha(), 0);
}

TEST_F(CardDrawingTest, RingsAreAskedForTheWornAvatarOrTheSpeedLevel) {
    // Records the arguments of each call, to be compared once the source has been removed.
    std::vector<std::tuple<std::optional<std::string>, ui::SpeedLevel, bool>> asked;
    RacerRings::setSource([&](const std::optional<std::string>& avatar, ui::SpeedLevel level, bool large) {
        asked.emplace_back(avatar, level, large);
        return QUrl("qrc:/ring.png");
    });
    // An empty avatar name is passed on as no avatar. A size of 80 still asks for the normal ring,
    // while the 80.5 of the next call asks for the large one.
    EXPECT_EQ(RacerRings::ring("", 45, 80), QUrl("qrc:/ring.png"));
    static_cast<void>(RacerRings::ring("rocket", 100, 80.5));
    // The source is shared by all callers and captures a local variable by reference, so it must
    // be removed before the test ends. From then on a ring has an empty address and nothing more
    // is recorded.
    RacerRings::setSource({});
    EXPECT_EQ(RacerRings::ring("rocket", 100, 120), QUrl());
    const decltype(asked) expected{{std::nullopt, ui::SpeedLevel::average, false},
                                   {"rocket", ui::SpeedLevel::extremelyFast, true}};
    EXPECT_EQ(asked, expected);
}

} // namespace
} // namespace keystrel::testing
