/*
 * Checks the reads that fill the home page from local data. AlbumChoice picks the album to show
 * from the kept ones, and loadHomeFigures gathers stats, calendar, albums and speed chart from the
 * database for one language. The chart's range comes from the preferences through
 * storedSpeedRange, which falls back to a default. The database tests build their data through the
 * fixture's practise, keepAlbumOf and attempt before loading.
 */
#include "HomeDatabaseFixture.h"
#include "HomeTestSupport.h"
#include "app/home/model/HomeLocalLoad.h"

#include <gtest/gtest.h>

using namespace keystrel;
using namespace std::chrono_literals;

namespace {

// Whether an album was attempted is expressed by lastAttemptAt being set. The date is the same for
// all, so order in the list is what decides between them.
KeptAlbum keptAlbum(const std::string& title, std::optional<AlbumRun::Status> status, bool attempted) {
    KeptAlbum album;
    album.album.id = Uuid::random();
    album.album.title = title;
    album.status = status;
    if (attempted) {
        album.lastAttemptAt = utcDate(2025, 1, 1);
    }
    return album;
}

} // namespace

TEST(AlbumChoice, TakesTheFirstAttemptedActiveAndCompletedAlbums) {
    using Status = AlbumRun::Status;
    // The first entry must be skipped for lack of an attempt and the second for lack of a status.
    // "active" then wins over "older active" because it comes earlier in the list.
    const std::vector<KeptAlbum> albums{
        keptAlbum("active, never attempted", Status::active, false),
        keptAlbum("abandoned", std::nullopt, true),
        keptAlbum("completed", Status::completed, true),
        keptAlbum("active", Status::active, true),
        keptAlbum("older active", Status::active, true),
    };
    const AlbumChoice choice = AlbumChoice::from(albums);
    EXPECT_EQ(choice.keptCount, 5);
    EXPECT_EQ(choice.inProgress->album.title, "active");
    EXPECT_EQ(choice.completed->album.title, "completed");
    // An album in progress is preferred even though the completed one stands before it in the
    // list.
    EXPECT_EQ(choice.ongoing()->album.title, "active");

    const AlbumChoice onlyCompleted = AlbumChoice::from({albums[0], albums[2]});
    EXPECT_FALSE(onlyCompleted.inProgress);
    EXPECT_EQ(onlyCompleted.ongoing()->album.title, "completed");

    const AlbumChoice none = AlbumChoice::from({});
    EXPECT_EQ(none.keptCount, 0);
    EXPECT_FALSE(none.ongoing());
    EXPECT_FALSE(AlbumChoice::from({albums[0], albums[1]}).ongoing());
}

class HomeLocalLoad : public HomeDatabaseTest {};

TEST_F(HomeLocalLoad, ReadsTheFiguresCalendarAlbumsAndChartOfTheLanguage) {
    const HomeLocalFigures fresh = loadHomeFigures(*database, "en", SpeedRange::lastTenRuns, usEnglish());
    EXPECT_EQ(fresh.stats.languageSessions, 0);
    EXPECT_FALSE(fresh.stats.lastSessionDate);
    EXPECT_EQ(fresh.calendar.totalCount(), 0);
    EXPECT_EQ(fresh.albums, AlbumChoice{});
    // Without runs the chart of the last ten has no slots at all, unlike the week, which has a
    // slot for each of its 7 days.
    EXPECT_EQ(fresh.speed, (SpeedChart{SpeedRange::lastTenRuns, {}}));

    practise(40);
    advance(1h);
    practise(50);
    practise(90, "de");
    const auto [album, steps] = keepAlbumOf(3);
    attempt(steps[0].id);

    const HomeLocalFigures figures = loadHomeFigures(*database, "en", SpeedRange::week, usEnglish());
    // The German run is left out, so the best speed is 50 and not 90. The attempted album step
    // does not add to the count either.
    EXPECT_EQ(figures.stats.languageSessions, 2);
    EXPECT_EQ(figures.stats.bestWpm, 50);
    EXPECT_EQ(figures.stats.lastSessionDate, now());
    // Every language counts in the calendar.
    EXPECT_EQ(figures.calendar.totalCount(), 3);
    EXPECT_EQ(figures.albums.keptCount, 1);
    EXPECT_EQ(figures.albums.inProgress->album.id, album.id);
    EXPECT_EQ(figures.speed.range, SpeedRange::week);
    ASSERT_EQ(figures.speed.slotList.size(), 7U);
    // Both English runs fall in the last slot, whose speed is their mean: (40 + 50) / 2 is 45.
    EXPECT_EQ(figures.speed.slotList[6].runs, 2);
    EXPECT_DOUBLE_EQ(*figures.speed.slotList[6].wpm, 45);
    // Kept albums are counted per language, and the one kept here is English.
    EXPECT_EQ(loadHomeFigures(*database, "de", SpeedRange::week, usEnglish()).albums.keptCount, 0);
}

TEST_F(HomeLocalLoad, StopsAtTheFirstFailingRead) {
    keepAlbumOf(2);
    dropAlbumSteps();
    // The error reaches the caller, who gets no partly filled figures.
    EXPECT_THROW((void)loadHomeFigures(*database, "en", SpeedRange::year, usEnglish()), DatabaseError);
}

TEST(StoredSpeedRange, ABadStoredValueGivesTheLastTenRunsAndIsLeftAlone) {
    InMemoryPreferences preferences;
    EXPECT_EQ(storedSpeedRange(preferences), SpeedRange::lastTenRuns);
    // Stored names must match exactly, including case. A value of another type, such as the
    // integer 2, is treated like an unknown name.
    for (const auto& [stored, range] :
         std::vector<std::pair<PreferenceValue, SpeedRange>>{{std::string("month"), SpeedRange::month},
                                                             {std::string("Month"), SpeedRange::lastTenRuns},
                                                             {std::string("decade"), SpeedRange::lastTenRuns},
                                                             {int64_t{2}, SpeedRange::lastTenRuns}}) {
        preferences.setValue(speedRangeKey, stored);
        EXPECT_EQ(storedSpeedRange(preferences), range);
        // Reading does not write the default back over a value it cannot use.
        EXPECT_EQ(preferences.value(speedRangeKey), stored);
    }
    storeSpeedRange(preferences, SpeedRange::year);
    // The key is spelled out here so that changing the constant, which would lose stored choices,
    // fails the test.
    EXPECT_EQ(preferences.stringValue("home.speedRange"), "year");
}
