/*
 * Reads achievement values by property name, the way QML does, and checks the numbers and texts
 * they give. One test wraps hand-built progress entries, the other looks up ids in the shipped
 * catalogue. The default locale is fixed to US English because grouped counts and dates are
 * compared as text.
 */
#include "app/profile/session/AchievementValues.h"
#include "app/profile/session/ShippedCatalogs.h"
#include "support/QmlValues.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using testing::readAsQML;

class AchievementValues : public ::testing::Test {
protected:
    AchievementValues() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    ~AchievementValues() override { QLocale::setDefault(previous); }

    // Taken before the constructor's body changes the default, so the destructor can put the old
    // one back.
    QLocale previous;
};

// What a tile shows and speaks: the share of an achievement under way never reads as done, an owned one
// reads as done whatever its count, and the counts are grouped.
TEST_F(AchievementValues, ProgressReadsAsTheTileShowsIt) {
    using namespace std::chrono;
    struct Case {
        bool isOwned;
        int64_t current;
        int64_t target;
        std::optional<Date> unlockedAt;
        double fraction;
        // Rounded down, not to nearest: 999 of 1,000 is 99.9 percent and must read 99.
        int percent;
        const char* countsText;
        const char* earnedText;
    };
    // Noon UTC still falls on 4 March in zones less than twelve hours away from UTC.
    const Date march4 = sys_days{2025y / March / 4} + 12h;
    // The edge rows: a count past its target caps the fraction at 1 while the text keeps 12,345; a
    // target of 0 gives 0 instead of a division by zero; an owned entry at 3 of 10 reads 100
    // percent. Without an unlock date the earned text is just "Earned".
    for (const auto& test : std::vector<Case>{
             {false, 5, 10, std::nullopt, 0.5, 50, "5 / 10", "Earned"},
             {false, 999, 1000, std::nullopt, 0.999, 99, "999 / 1,000", "Earned"},
             {false, 12345, 10000, std::nullopt, 1.0, 100, "12,345 / 10,000", "Earned"},
             {false, 3, 0, std::nullopt, 0.0, 0, "3 / 0", "Earned"},
             {true, 3, 10, march4, 1.0, 100, "3 / 10", "Earned on Mar 4, 2025"},
         }) {
        AchievementProgress entry;
        // The target belongs to the achievement's rule, while the current count is set on the
        // progress entry below.
        entry.achievement = {"ten",
                             "First Ten",
                             AchievementCategory::milestones,
                             0,
                             {"total_races", test.target, std::nullopt}};
        entry.isOwned = test.isOwned;
        entry.current = test.current;
        entry.unlockedAt = test.unlockedAt;
        const QVariant value = QVariant::fromValue(AchievementProgressValue(entry));
        // The EXPECT checks carry on after a failure, so the trace tells which row it came from.
        SCOPED_TRACE(test.countsText);
        EXPECT_EQ(readAsQML(value, "id").toString(), QStringLiteral("ten"));
        EXPECT_EQ(readAsQML(value, "isOwned").toBool(), test.isOwned);
        EXPECT_DOUBLE_EQ(readAsQML(value, "fraction").toDouble(), test.fraction);
        EXPECT_EQ(readAsQML(value, "percent").toInt(), test.percent);
        EXPECT_DOUBLE_EQ(readAsQML(value, "current").toDouble(), static_cast<double>(test.current));
        EXPECT_DOUBLE_EQ(readAsQML(value, "target").toDouble(), static_cast<double>(test.target));
        EXPECT_EQ(readAsQML(value, "countsText").toString(), QString::fromUtf8(test.countsText));
        EXPECT_EQ(readAsQML(value, "earnedText").toString(), QString::fromUtf8(test.earnedText));
    }
}

// The unlock toast drops an id the shipped catalogue does not hold, by its validity.
TEST_F(AchievementValues, AnUnknownAchievementIsNotValid) {
    const QVariant known = QVariant::fromValue(AvatarCatalogue::achievement(QStringLiteral("first-ten")));
    EXPECT_TRUE(readAsQML(known, "isValid").toBool());
    EXPECT_EQ(readAsQML(known, "id").toString(), QStringLiteral("first-ten"));
    EXPECT_FALSE(readAsQML(known, "summary").toString().isEmpty());
    // An unknown id still gives an object whose properties can be read; isValid is what tells it
    // apart.
    const QVariant unknown = QVariant::fromValue(AvatarCatalogue::achievement(QStringLiteral("no-such")));
    EXPECT_FALSE(readAsQML(unknown, "isValid").toBool());
    EXPECT_EQ(readAsQML(unknown, "name").toString(), QString());
}

} // namespace
} // namespace keystrel
