#include "app/ui/rules/FlagScalars.h"

#include <gtest/gtest.h>

using namespace keystrel::ui;

TEST(FlagScalars, MovesLettersToRegionalIndicatorsAndDropsWhatIsNoScalar) {
    EXPECT_EQ(flagScalars(U"DE"), (std::u32string{0x1F1E9, 0x1F1EA}));
    EXPECT_EQ(flagScalars(U""), U"");
    // Far above the letters the move leaves the scalar range; just below A it lands before the indicators.
    EXPECT_EQ(flagScalars(std::u32string{U'A', 0x10FFFF, 0xFFFFFFF0}), (std::u32string{0x1F1E6}));
    EXPECT_EQ(flagScalars(U"1"), (std::u32string{0x1F1E6 - U'A' + U'1'}));
}

TEST(FlagScalars, NamesTheTwemojiPictureOfTwoLetterCodesOnly) {
    const std::pair<std::u32string, std::string> cases[] = {
        {U"de", "1f1e9-1f1ea"}, {U"NG", "1f1f3-1f1ec"}, {U"D1", ""}, {U"DEU", ""}, {U"", ""}, {U"É1", ""},
        {U"\u00e9s", ""},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(countryFlagPictureName(code), name);
    }
}
