/*
 * Checks the sizes, lit keys and spoken description of the on-screen keyboard, all as plain values
 * without drawing anything. A layout decides the form of the geometry, and the geometry decides
 * which keys of a guide can light up. The description is taken from the layout instead, so a key
 * can be spoken though it is not drawn. The last test covers the band of rows touched when the lit
 * keys change.
 */
#include "app/keyboard/model/OnScreenKeyboard.h"

#include <gtest/gtest.h>
#include <limits>

using namespace keystrel;

namespace {

// Keeps the order of the keys, so comparing the result also fixes the order in which they are
// returned.
std::vector<std::string> ids(const std::vector<KeyboardGeometry::Key>& keys) {
    std::vector<std::string> result;
    for (const auto& key : keys)
        result.push_back(key.id);
    return result;
}

} // namespace

// The percentage is held between 30 and 100 before it becomes a fraction: 10 gives 0.3 and 150
// gives 1. NaN needs its own case because it fails every comparison, so an ordinary clamp would
// let it through.
TEST(OnScreenKeyboard, SizeFraction) {
    for (auto [percent, fraction] : {std::pair{10.0, 0.3},
                                     {30.0, 0.3},
                                     {31.0, 0.31},
                                     {100.0, 1.0},
                                     {150.0, 1.0},
                                     {std::numeric_limits<double>::quiet_NaN(), 0.3}}) {
        EXPECT_DOUBLE_EQ(keyboardWidthFraction(percent), fraction) << percent;
    }
    EXPECT_NEAR(keyboardAspectRatio(), 2.9685, 5e-5);
    // Half of 800 is a width of 400, and the height follows from the aspect ratio, about 134.75.
    KeyboardGeometry half(800 * keyboardWidthFraction(50));
    EXPECT_NEAR(half.height, 400 / keyboardAspectRatio(), 1e-9);
    // This is the bare product, before legendSize raises it to the legible minimum.
    EXPECT_NEAR(half.keyHeight * legendSizeFactor, 6.78, 5e-3);
}

TEST(OnScreenKeyboard, LegendsAreLegibleOrLeftOut) {
    // On larger keys the legend grows with the key: 13 on a height of 50 is a factor of 0.26.
    EXPECT_DOUBLE_EQ(legendSize(50), 13);
    // At this height the proportional size equals the minimum, so the two rules meet without a
    // jump.
    EXPECT_DOUBLE_EQ(legendSize(legibleLegendSize / legendSizeFactor), legibleLegendSize);
    // A keyboard of 400 points, as in the smallest window, would draw its legends under 7 points.
    EXPECT_DOUBLE_EQ(legendSize(KeyboardGeometry(400).keyHeight), legibleLegendSize);
    // Keys too small for two legible lines carry none.
    const double leastKey = legibleLegendSize * legendRowsHeight;
    // The limit itself still carries a legend.
    EXPECT_DOUBLE_EQ(legendSize(leastKey), legibleLegendSize);
    // Zero stands for no legend at all, so it is compared exactly.
    EXPECT_EQ(legendSize(leastKey - 0.01), 0);
}

TEST(OnScreenKeyboard, LitKeys) {
    KeyboardGeometry geometry(1000);
    // The guided key comes first and its Shift key second.
    EXPECT_EQ(ids(litKeys(geometry, {"KeyA", Finger::leftPinky, ShiftSide::right, false})),
              (std::vector<std::string>{"KeyA", "ShiftRight"}));
    EXPECT_EQ(ids(litKeys(geometry, KeyGuide::correcting())), std::vector<std::string>{"Backspace"});
    EXPECT_TRUE(litKeys(geometry, KeyGuide::empty()).empty());
    // The default geometry has no IntlBackslash key; it is passed over, but the Shift key still
    // lights.
    EXPECT_EQ(ids(litKeys(geometry, {"IntlBackslash", Finger::leftPinky, ShiftSide::left, false})),
              std::vector<std::string>{"ShiftLeft"});
}

// The first layout has only plain and Shift variants, and both flags stay false. An AltGr variant
// and an IntlBackslash key then set them both.
TEST(OnScreenKeyboard, FormFollowsTheLayout) {
    KeyboardLayout layout;
    layout.keys["KeyQ"] = {"KeyQ",
                           "q",
                           std::nullopt,
                           0,
                           KeyboardLayout::PreferredShift::rightShift,
                           {{"q", {}}, {"Q", {"Shift"}}}};
    EXPECT_EQ(keyboardForm(layout), (KeyboardForm{false, false}));
    layout.keys["KeyQ"].variants.push_back({"@", {"AltGr"}});
    layout.keys["IntlBackslash"] = {"IntlBackslash", "<", ">", 0, KeyboardLayout::PreferredShift::rightShift,
                                    {{"<", {}}}};
    EXPECT_EQ(keyboardForm(layout), (KeyboardForm{true, true}));
    // A geometry made from this form does have the IntlBackslash key, so the guide that lit only
    // Shift on the default geometry now lights both.
    KeyboardGeometry geometry(1000, keyboardForm(layout));
    EXPECT_EQ(ids(litKeys(geometry, {"IntlBackslash", Finger::leftPinky, ShiftSide::right, false})),
              (std::vector<std::string>{"IntlBackslash", "ShiftRight"}));
}

TEST(OnScreenKeyboard, GuideDescription) {
    KeyboardLayout layout;
    layout.keys["KeyA"] = {"KeyA", "a", std::nullopt, 0, KeyboardLayout::PreferredShift::rightShift, {}};
    layout.keys["Space"] = {"Space", " ", std::nullopt, 9, KeyboardLayout::PreferredShift::leftShift, {}};
    // The parts come in a fixed order: the key's legend, the finger, then Shift.
    EXPECT_EQ(guideDescriptionParts(layout, {"KeyA", Finger::leftPinky, ShiftSide::right, false}),
              (std::vector<std::string>{"a", "left little finger", "with right Shift"}));
    // A thumb is named without its side, and without a Shift key the last part is left out.
    EXPECT_EQ(guideDescriptionParts(layout, {"Space", Finger::rightThumb, ShiftSide::none, false}),
              (std::vector<std::string>{" ", "thumb"}));
    EXPECT_EQ(guideDescriptionParts(layout, KeyGuide::correcting()),
              std::vector<std::string>{"Delete the mistake"});
    EXPECT_TRUE(guideDescriptionParts(layout, KeyGuide::empty()).empty());
    // KeyQ is not in the layout, so there is no legend and the finger is not spoken alone either.
    EXPECT_TRUE(guideDescriptionParts(layout, {"KeyQ", Finger::leftPinky, ShiftSide::none, false}).empty());
    // A key the geometry lacks is still spoken when the layout has it.
    layout.keys["IntlBackslash"] = {
        "IntlBackslash", "<", std::nullopt, 0, KeyboardLayout::PreferredShift::rightShift, {}};
    // A guide without a finger still gives the legend.
    EXPECT_EQ(guideDescriptionParts(layout, {"IntlBackslash", std::nullopt, ShiftSide::none, false}),
              std::vector<std::string>{"<"});
}

TEST(OnScreenKeyboard, GuideDescriptionIsTranslatedButTheLegend) {
    KeyboardLayout layout;
    layout.keys["KeyA"] = {"KeyA", "a", std::nullopt, 0, KeyboardLayout::PreferredShift::rightShift, {}};
    // Marks each text it receives with its context, so the result shows which parts were
    // translated; the legend comes back unmarked.
    auto translate = [](const char* context, const char* text) { return std::string(context) + ":" + text; };
    EXPECT_EQ(guideDescriptionParts(layout, {"KeyA", Finger::leftPinky, ShiftSide::right, false}, translate),
              (std::vector<std::string>{"a", "KeyboardGuide:left little finger",
                                        "KeyboardGuide:with right Shift"}));
    EXPECT_EQ(guideDescriptionParts(layout, KeyGuide::correcting(), translate),
              std::vector<std::string>{"KeyboardGuide:Delete the mistake"});
}

TEST(OnScreenKeyboard, LitKeysRowBand) {
    // Each rectangle is x, y, width and height, so shift covers the rows from 150 to 200.
    const Rect homeF{100, 100, 50, 50}, homeJ{300, 100, 50, 50}, shift{0, 150, 110, 50}, digit{20, 0, 50, 50};
    struct Case {
        const char* name;
        std::vector<Rect> before, after;
        RowBand band;
    };
    // The band spans the keys lit before and after, with one point added at each end, and is cut
    // to the keyboard's height of 200. From homeF to homeJ with Shift, the rows run from 100 to
    // 200; widened they are 99 to 201, and the cut gives 99 to 200. When the keys do not change,
    // the band is empty.
    for (const auto& [name, before, after, band] : std::vector<Case>{
             {"along a row", {homeF}, {homeJ}, {99, 151}},
             {"to another row, with its Shift key", {homeF}, {homeJ, shift}, {99, 200}},
             {"clamped to the keyboard", {digit}, {shift}, {0, 200}},
             {"from none", {}, {homeF}, {99, 151}},
             {"the same keys", {homeF, shift}, {homeF, shift}, {}},
         }) {
        EXPECT_EQ(litKeysRowBand(before, after, 200), band) << name;
    }
}
