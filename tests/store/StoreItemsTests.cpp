/*
 * Checks the step from service data to what a store card shows: cover, counts, kept mark, action
 * and the line of figures. Albums and folders go through the same card type, and a folder is
 * recognised by its album count. The figures then depend on which numbers are worth showing and on
 * whether the line is compact, and downloads are written in the locale's short form.
 */
#include "StoreFixtures.h"
#include "app/store/model/AlbumStats.h"
#include "app/store/model/StoreItems.h"

#include <cmath>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using testing::storeAlbum;
using testing::storeFolder;

TEST(StoreItems, AlbumsAndFoldersBecomeCardsWithTheirCoverCountsAndKeptMark) {
    AlbumReference album = storeAlbum("Speed");
    album.category = "Drills";
    album.coverImageURL = "https://covers.example/a.png";
    album.averageRating = 4.5F;
    album.reviewsCount = 12;
    // A negative count from the service appears as 0 on the card.
    album.purchasesCount = -3;
    AlbumFolder folder = storeFolder("Start");
    folder.albumsCount = 4;
    folder.coverImageURLs = {"https://covers.example/1.png", "https://covers.example/2.png",
                             "https://covers.example/3.png"};
    AlbumFolder bare = storeFolder("Bare");
    // A folder never counts as kept, even under the id of a kept album.
    bare.id = album.id;
    const Storefront::Section mixed{"Mixed", Storefront::Layout::rail, {album, folder, bare}};

    const auto items = albumItems(mixed, {album.id});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (StoreAlbumItem{album.id, "Speed", "Drills", "https://covers.example/a.png", 4.5F, 12,
                                        0, std::nullopt, true}));
    // A folder has no rating or downloads of its own; it takes the first of its three covers and
    // carries its album count, 4.
    EXPECT_EQ(items[1],
              (StoreAlbumItem{folder.id, "Start", "", "https://covers.example/1.png", 0, 0, 0, 4, false}));
    // Without covers the address is absent rather than an empty text.
    EXPECT_EQ(items[2].coverURL, std::nullopt);
    EXPECT_FALSE(items[2].isKept);
    // A kept album opens, a folder is viewed, and the same album without the kept mark is offered
    // with "get".
    EXPECT_EQ(actionOf(items[0]), StoreAction::open);
    EXPECT_EQ(actionOf(items[1]), StoreAction::view);
    EXPECT_EQ(actionOf(albumItems(mixed, {})[0]), StoreAction::get);

    const auto slides = spotlightItems(mixed);
    ASSERT_EQ(slides.size(), 3u);
    EXPECT_FALSE(slides[0].isFolder);
    EXPECT_TRUE(slides[1].isFolder);
    EXPECT_EQ(slides[2].description, "");

    EXPECT_EQ(folders(mixed), (std::vector{folder, bare}));
    // An album inside a folder section is skipped, so the row may end up empty.
    EXPECT_TRUE(folders(Storefront::Section{"Albums", Storefront::Layout::folders, {album}}).empty());
}

TEST(StoreItems, ARatingThatIsNotANumberMakesEqualCardsUnequal) {
    StoreAlbumItem one{Uuid::random(), "A", "", std::nullopt, 4, 2, 3, std::nullopt, false};
    StoreAlbumItem other = one;
    other.reviews = 3;
    EXPECT_NE(one, other);
    // NaN is unequal even to itself, so a plain copy of the card no longer equals its source. Code
    // that compares cards to detect changes sees one here each time.
    one.rating = NAN;
    other = one;
    EXPECT_NE(one, other);
}

TEST(AlbumStats, ShowsTheFiguresThatHaveSomethingBehindThem) {
    const auto album = [](std::int64_t reviews, std::int64_t downloads, float rating = 4) {
        return StoreAlbumItem{Uuid::random(), "A",       "",           std::nullopt, rating,
                              reviews,        downloads, std::nullopt, false};
    };
    StoreAlbumItem folder = album(5, 5);
    // Zero albums still make this a folder: the count is shown, and the 5 reviews and 5 downloads
    // are ignored.
    folder.folderAlbums = 0;
    // In the full line the first flag needs reviews, the third needs downloads, and the second is
    // set only when both are there. The compact line shows one figure: reviews win, and downloads
    // take the last flag only when there is no rating to show. A rating of 0 with one review still
    // counts, since the reviews decide.
    const struct {
        StoreAlbumItem item;
        AlbumStatsLine full;
        AlbumStatsLine compact;
    } cases[] = {
        {folder, {0, false, false, false, false}, {0, false, false, false, false}},
        {album(0, 0), {}, {}},
        {album(-2, -5), {}, {}},
        {album(0, 7), {std::nullopt, false, false, true, false}, {std::nullopt, false, false, false, true}},
        {album(3, 0), {std::nullopt, true, false, false, false}, {std::nullopt, true, false, false, false}},
        {album(3, 7), {std::nullopt, true, true, true, false}, {std::nullopt, true, false, false, false}},
        {album(1, 0, 0),
         {std::nullopt, true, false, false, false},
         {std::nullopt, true, false, false, false}},
        // A rating that cannot be shown leaves the downloads to speak.
        {album(3, 7, INFINITY),
         {std::nullopt, false, false, true, false},
         {std::nullopt, false, false, false, true}},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(statsLine(example.item, false), example.full);
        EXPECT_EQ(statsLine(example.item, true), example.compact);
    }
}

TEST(AlbumStats, CountsDownloadsInTheLocalesCompactNotation) {
    // Below a thousand nothing is shortened.
    EXPECT_EQ(compactCount(950, "en"), "950");
    EXPECT_EQ(compactCount(1234, "en"), "1.2K");
    // The language may come with a region, joined by a hyphen here and by an underscore below.
    EXPECT_EQ(compactCount(1'500'000, "en-US"), "1.5M");
    // German has no short form for thousands: 1234 stays whole, and 12,345 only gains its grouping
    // point.
    EXPECT_EQ(compactCount(1234, "de_DE"), "1234");
    EXPECT_EQ(compactCount(12'345, "de"), "12.345");
    // The number and its unit are joined by a no-break space, so a comparison with an ordinary
    // space would fail.
    EXPECT_EQ(compactCount(1234, "es"), "1,2\u00a0mil");
    EXPECT_EQ(compactCount(1234, "ar"), "١٫٢\u00a0ألف");
}

} // namespace
} // namespace keystrel
