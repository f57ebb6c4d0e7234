/*
 * Checks the conversion between UTF-8 text and UTF-16 units both ways, with U+FFFD replacing
 * whatever cannot be decoded.
 */
#include "core/Utf16.h"

#include <gtest/gtest.h>

using namespace keystrel;

TEST(Utf16, RoundTripsAndRepairs) {
    // U+10400 less 0x10000 is 0x400, whose upper ten bits give 0xD801 and lower ten 0xDC00.
    EXPECT_EQ(toUnits("aÄ\xF0\x90\x90\x80"), (std::u16string{u'a', u'Ä', 0xD801, 0xDC00}));
    EXPECT_EQ(toText(u"aÄ\U00010400"), "aÄ\xF0\x90\x90\x80");
    EXPECT_EQ(toText(std::u16string{u'a', 0xD801}), "a\xEF\xBF\xBD");
    EXPECT_EQ(toText(std::u16string{0xDC00, u'b'}), "\xEF\xBF\xBD"
                                                    "b");
    EXPECT_EQ(toUnits("a\xFF"
                      "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
}
