/*
 * Checks the functions that turn a row's raw values into text: speeds, grouped numbers, relative
 * dates and the list of left-out characters. Each test feeds in fixed values, with the locale,
 * time zone and current moment fixed where they matter, so the expected strings do not depend on
 * the machine.
 */
#include "app/texts/library/CustomTextFormat.h"
#include "app/texts/model/LeftOutCharacters.h"
#include "app/texts/model/RelativeDates.h"
#include "app/texts/model/SpeedFigure.h"
#include "practice/PracticeTestSupport.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace keystrel::testing {
namespace {

using namespace std::chrono;

TEST(RowFigures, SpeedsRoundHalvesAwayFromZeroAndShowADashWithoutAFiniteValue) {
    struct Case {
        std::optional<float> wpm;
        std::optional<int64_t> shown;
    };
    // 72.5 rounds up to 73 and 72.49 down to 72. 1e30 is finite but far beyond the largest
    // int64_t, about 9.2e18, so it has no figure either.
    const std::vector<Case> cases{
        {72.5F, 73},
        {72.49F, 72},
        {0.4F, 0},
        {std::nullopt, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<float>::infinity(), std::nullopt},
        {1e30F, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speedFigure(c.wpm), c.shown) << (c.wpm ? *c.wpm : -1.0F);
    }
}

TEST(RowFigures, WholeNumbersHaveTheLocalesGroupingAndAbsentSpeedsAnEnDash) {
    ensureGuiApplication();
    // The default locale is shared by the whole process, so the current one is kept here and put
    // back at the end.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(CustomTextFormat::whole(1234), QStringLiteral("1,234"));
    EXPECT_EQ(CustomTextFormat::speed(QVariant(1234.5)), QStringLiteral("1,235"));
    EXPECT_EQ(CustomTextFormat::speed(QVariant()), QStringLiteral("\u2013"));
    EXPECT_EQ(CustomTextFormat::speed(QVariant(std::nan(""))), QStringLiteral("\u2013"));
    EXPECT_EQ(CustomTextFormat::newTextShortcut(), QStringLiteral("Ctrl+T"));
    QLocale::setDefault(before);
}

TEST(RowFigures, ARelativeDateNamesTheLargestUnitInWhichTheMomentsDiffer) {
    const RelativeDates dates("en_US", "UTC");
    const Date now = sys_days{year{2024} / 6 / 12} + hours{10};
    struct Case {
        Date created;
        const char* shown;
    };
    // Thirty hours before June 12, 10:00 is June 11, 04:00, hence "yesterday". Forty days back is
    // May 3, "last month"; 400 days back is May 9, 2023, "last year"; 800 days back is April 4,
    // 2022, "2 years ago".
    const std::vector<Case> cases{
        {now, "now"},
        {now - seconds{5}, "5 seconds ago"},
        {now - minutes{3}, "3 minutes ago"},
        {now - hours{3}, "3 hours ago"},
        {now - hours{30}, "yesterday"},
        {now - days{3}, "3 days ago"},
        {now - days{14}, "2 weeks ago"},
        {now - days{7}, "last week"},
        {now - days{40}, "last month"},
        {now - days{400}, "last year"},
        {now - days{800}, "2 years ago"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dates.relative(c.created, now), c.shown) << c.shown;
    }
    // A narrow no-break space, U+202F, stands before AM; an ordinary space would not match.
    EXPECT_EQ(dates.full(now), "June 12, 2024 at 10:00\u202fAM");
}

TEST(LeftOutList, ListsTwelveInTheirOrderAndWritesCharactersWithoutAVisibleFormAsCodes) {
    EXPECT_EQ(leftOutList({"ß"}), "ß");
    std::vector<std::string> fifteen;
    for (const char* letter : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"}) {
        fifteen.emplace_back(letter);
    }
    EXPECT_EQ(leftOutList(fifteen), "a b c d e f g h i j k l \u2026");
    // Exactly twelve characters fit without an ellipsis, which appears only when something has
    // been cut.
    fifteen.resize(12);
    EXPECT_EQ(leftOutList(fifteen), "a b c d e f g h i j k l");
    struct Case {
        const char* character;
        const char* shown;
    };
    // Codes have at least four hexadecimal digits, so the bell is U+0007, and more where needed,
    // as in U+E0001. The combining accent has a visible form and stays as it is.
    const std::vector<Case> cases{
        {"\u200b", "U+200B"}, {"\u200f", "U+200F"},      {"\u00a0", "U+00A0"}, {"\u2028", "U+2028"},
        {"\a", "U+0007"},     {"\U000E0001", "U+E0001"}, {"é", "é"},           {"\u0301", "\u0301"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownCharacter(c.character), c.shown) << c.shown;
    }
}

} // namespace
} // namespace keystrel::testing
