/*
 * Checks the values shown by the card for the current album and by the section of newest albums.
 * Both come from free functions that take flags, counts and a HomeLocale, so no database or
 * service is needed. With usEnglish there are no translations, and the expected strings are the
 * English keys with their placeholders filled in.
 */
#include "HomeTestSupport.h"
#include "app/home/model/AlbumSpotlight.h"
#include "app/home/model/NewestAlbums.h"

#include <gtest/gtest.h>

using namespace keystrel;

namespace {

KeptAlbum kept(int64_t passed, int64_t total, std::optional<AlbumRun::Status> status) {
    KeptAlbum album;
    album.passed = passed;
    album.total = total;
    album.status = status;
    return album;
}

} // namespace

TEST(AlbumSpotlight, TheOngoingAlbumComesBeforeTheStarterAlbum) {
    // The first flag wins whenever it is set. The second matters only when the first is false.
    EXPECT_EQ(spotlightState(true, true), SpotlightState::inProgress);
    EXPECT_EQ(spotlightState(false, true), SpotlightState::starter);
    EXPECT_EQ(spotlightState(false, false), SpotlightState::empty);
    const HomeLocale locale = usEnglish();
    const auto inProgress = SpotlightHeading::of(SpotlightState::inProgress, locale);
    EXPECT_EQ(inProgress.title, "Continue your last album run");
    EXPECT_EQ(inProgress.link, SpotlightLink::myAlbums);
    EXPECT_EQ(SpotlightHeading::of(SpotlightState::starter, locale).title,
              "New to Typing? Learn Step by Step");
    const auto empty = SpotlightHeading::of(SpotlightState::empty, locale);
    // The empty state shares its title with the one in progress, so the link and its title are
    // what tell the two apart.
    EXPECT_EQ(empty.title, "Continue your last album run");
    EXPECT_EQ(empty.linkTitle, "See Albums Store");
    EXPECT_EQ(empty.link, SpotlightLink::albumsStore);
}

TEST(AlbumSpotlight, PercentRoundsHalvesUpAndTheBarTakesTheExactFraction) {
    const HomeLocale locale = usEnglish();
    struct Case {
        int64_t passed;
        int64_t total;
        std::optional<AlbumRun::Status> status;
        int64_t percent;
        bool completed;
    };
    // 1 of 8 is 12.5 percent and gives 13. 199 of 200 is 99.5 and would round to 100, but is held
    // at 99, while 1 of 300 would round to 0 and is raised to 1.
    const std::vector<Case> cases{
        {1, 8, AlbumRun::Status::active, 13, false},
        {1, 3, AlbumRun::Status::active, 33, false},
        {2, 3, std::nullopt, 67, false},
        {0, 0, AlbumRun::Status::abandoned, 0, false},
        {5, 5, AlbumRun::Status::completed, 100, true},
        // An album under way never reads as done, nor as not begun.
        {199, 200, AlbumRun::Status::active, 99, false},
        {1, 300, AlbumRun::Status::active, 1, false},
    };
    for (const auto& [passed, total, status, percent, completed] : cases) {
        const auto progress = SpotlightProgress::of(kept(passed, total, status), locale);
        EXPECT_EQ(progress.percent, percent) << passed << "/" << total;
        EXPECT_EQ(progress.isCompleted, completed);
        // The fraction is neither rounded nor held back like the percentage: 199 of 200 gives
        // 0.995 here. A total of 0 must give 0, because dividing 0.0 by 0 would yield NaN.
        EXPECT_DOUBLE_EQ(progress.fraction, total == 0 ? 0 : static_cast<double>(passed) / total);
        EXPECT_EQ(progress.percentText, std::to_string(percent) + "%");
        EXPECT_EQ(progress.passedText,
                  std::to_string(passed) + " of " + std::to_string(total) + " texts passed");
    }
}

TEST(NewestAlbums, SectionPlaceholdersAndTileTexts) {
    // The first flag is required, and then either of the other two is enough.
    EXPECT_FALSE(showsNewestAlbums(false, true, true));
    EXPECT_FALSE(showsNewestAlbums(true, false, false));
    EXPECT_TRUE(showsNewestAlbums(true, true, false));
    EXPECT_TRUE(showsNewestAlbums(true, false, true));
    EXPECT_TRUE(showsNewestAlbumPlaceholders(true, false));
    EXPECT_FALSE(showsNewestAlbumPlaceholders(true, true));
    EXPECT_FALSE(showsNewestAlbumPlaceholders(false, false));

    const HomeLocale locale = usEnglish();
    EXPECT_EQ(albumKindTag(true, locale), "Challenging");
    EXPECT_EQ(albumKindTag(false, locale), "Casual");
    EXPECT_EQ(albumTextsCount(12, locale), "12 texts");
    // Without a single rating there is no text at all, even though an average is passed in.
    EXPECT_FALSE(albumRatingText(0, 4.5, locale));
    EXPECT_EQ(albumRatingText(1, 4, locale), "4.0");
    EXPECT_EQ(albumRatingText(3, 4.66, locale), "4.7");
    EXPECT_EQ(albumRatingText(3, 4.66, HomeLocale{"de_DE", "UTC", {}}), "4,7");
}
