/*
 * Checks how a text is prepared for typing and how positions in it follow the change.
 * PracticeText::shape takes the text, boundaries into it, and flags for dropping special
 * characters and for case sensitivity, then returns the shaped text with one moved boundary for
 * each given. Boundaries count UTF-16 units.
 */
#include "core/PracticeText.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(PracticeText, NothingToTypeGivesAnEmptyTextWithZeroBoundaries) {
    // White space alone, including the no-break space, counts as nothing to type even when nothing
    // is to be dropped.
    const std::optional<std::string> texts[] = {std::nullopt, "", " \t\r\n\u00A0 "};
    for (const auto& text : texts) {
        for (bool drop : {false, true}) {
            for (bool caseSensitive : {false, true}) {
                EXPECT_EQ(PracticeText::shape(text, {3, 7, 9}, drop, caseSensitive),
                          (ShapedText{"", {0, 0, 0}}));
            }
        }
    }
}

TEST(PracticeText, DropsSpecialCharactersAndFolds) {
    const std::string text = "Hello, world!  It's 9 o'clock.";
    // Dropping also merges runs of white space, so the two spaces after "world!" become one.
    EXPECT_EQ(PracticeText::shape(text, {}, true, true).text, "Hello world Its 9 oclock");
    EXPECT_EQ(PracticeText::shape(text, {}, true, false).text, "hello world its 9 oclock");
    EXPECT_EQ(PracticeText::shape(text, {}, false, false).text, "hello, world!  it's 9 o'clock.");
}

TEST(PracticeText, MovesBoundariesToTheShapedText) {
    // The comma goes, so 3 becomes 2 and 4 becomes 3. Values outside the text are clamped: 10 to
    // the length 5, -1 to 0.
    EXPECT_EQ(PracticeText::shape("ab, cd", {3, 4, 10, -1, 0}, true, true),
              (ShapedText{"ab cd", {2, 3, 5, 0, 0}}));
    // A boundary inside trailing white space lands on the end of the trimmed text.
    EXPECT_EQ(PracticeText::shape("ab  ", {3}, true, true), (ShapedText{"ab", {2}}));
}

TEST(PracticeText, WhichUnitsStayWhenDroppingSpecialCharacters) {
    struct Case {
        std::string input, expected;
    };
    const Case cases[] = {
        {"a\nb", "a b"},
        {"a\tb", "a b"},
        {"a\u00A0b", "a b"},
        {"a\u200Bb", "ab"},             // a zero-width space is not white space
        {"e\u0301t\u00E9", "et\u00E9"}, // a combining accent goes, a precomposed letter stays
        {"a\U0001F600b", "ab"},         // outside the Basic Multilingual Plane
        {"\u0416\u05D0\u0663\u02B0", "\u0416\u05D0\u0663\u02B0"},
        {"\u2163\u00B2 x", "x"}, // letter and other numbers
        {"  lead - trail  ", "lead trail"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PracticeText::shape(c.input, {}, true, true).text, c.expected) << c.input;
    }
}

// Without dropping, outer and double spaces stay, and even the boundary 40, past the end, is
// returned unchanged.
TEST(PracticeText, KeepsTheTextAsGivenWithoutDropping) {
    EXPECT_EQ(PracticeText::shape("  a  b \U0001F600e\u0301 ", {1, 40}, false, true),
              (ShapedText{"  a  b \U0001F600e\u0301 ", {1, 40}}));
}
