/*
 * Covers the decisions behind the store page that need no window: how the spotlight divides its
 * row, which slide it shows next, what the page displays in each load state and which folder an id
 * opens. The functions are called directly with plain values, so each expectation depends on its
 * arguments alone. Tables hold the cases where several inputs interact, with rows on both sides of
 * a width threshold.
 */
#include "StoreFixtures.h"
#include "app/store/model/Spotlight.h"
#include "app/store/model/StorePage.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(Spotlight, ArrangesBannerAndTilesByTheRowsWidth) {
    using spotlight::Arrangement;
    // With slides and at least one tile, a row from 760 wide puts two columns of tiles beside the
    // banner, taking (width - 16) * 0.4, so 1000 gives 393.6. At 759, or with no tiles, the banner
    // stands alone. Without slides the tiles take the whole width, in four columns from 760 and
    // two at 600.
    const struct {
        double width;
        bool slides;
        std::size_t tiles;
        Arrangement arrangement;
    } cases[] = {
        {1000, true, 4, {true, 2, 380, 393.6}}, {900, true, 3, {true, 2, 380, 353.6}},
        {760, true, 1, {true, 2, 380, 297.6}},  {759, true, 4, {true, 0, 380, 0}},
        {700, true, 4, {true, 0, 380, 0}},      {560, true, 4, {true, 0, 380, 0}},
        {500, true, 4, {true, 0, 300, 0}},      {1000, true, 0, {true, 0, 380, 0}},
        {800, false, 3, {false, 4, 0, 800}},    {760, false, 3, {false, 4, 0, 760}},
        {600, false, 3, {false, 2, 0, 600}},
    };
    for (const auto& example : cases) {
        const Arrangement arrangement = spotlight::arrange(example.width, example.slides, example.tiles);
        EXPECT_EQ(arrangement.banner, example.arrangement.banner) << example.width;
        EXPECT_EQ(arrangement.tileColumns, example.arrangement.tileColumns) << example.width;
        EXPECT_EQ(arrangement.height, example.arrangement.height) << example.width;
        // Fractions such as 393.6 have no exact binary form, so this width is compared with a
        // tolerance.
        EXPECT_NEAR(arrangement.tilesWidth, example.arrangement.tilesWidth, 1e-9) << example.width;
    }
    // From 560 the text column gets 0.55 of the width, here 308, but at 1000 it is held to 400
    // instead of 550. Just below 560 the share is 0.8, which gives 447.6.
    EXPECT_EQ(spotlight::bannerLayout(560), (spotlight::BannerLayout{false, 30, 3, 308, 40, 0}));
    EXPECT_EQ(spotlight::bannerLayout(1000).columnMaxWidth, 400);
    EXPECT_EQ(spotlight::bannerLayout(559.5), (spotlight::BannerLayout{true, 24, 2, 447.6, 24, 0.4}));
}

TEST(Spotlight, TheCarouselWrapsAndShowsTheFirstSlideForAPositionPastTheEnd) {
    // Without slides there is no index to show, unlike a position out of range, which falls back
    // to slide 0.
    EXPECT_EQ(spotlight::currentSlide(0, 0), std::nullopt);
    EXPECT_EQ(spotlight::currentSlide(2, 3), 2u);
    EXPECT_EQ(spotlight::currentSlide(5, 3), 0u);
    EXPECT_EQ(spotlight::currentSlide(-1, 3), 0u);
    EXPECT_EQ(spotlight::nextSlide(2, 3), 0);
    EXPECT_EQ(spotlight::nextSlide(5, 3), 0);
    // The next position is one more, wrapped by the count: (6 + 1) mod 4 = 3.
    EXPECT_EQ(spotlight::nextSlide(6, 4), 3);
    // Advancing takes at least two slides and neither of the two flags set.
    EXPECT_TRUE(spotlight::advances(2, false, false));
    EXPECT_FALSE(spotlight::advances(1, false, false));
    EXPECT_FALSE(spotlight::advances(3, true, false));
    EXPECT_FALSE(spotlight::advances(3, false, true));
}

TEST(StorePage, ShowsWhatTheModelsStateAllows) {
    using enum StorePageContent;
    // Being unavailable outranks the load state, and a failure outranks sections already there.
    // While loading, existing sections stay on screen and the skeleton appears only without them,
    // but an idle store shows the skeleton even with sections.
    const struct {
        bool available;
        StoreLoad load;
        bool sections;
        StorePageContent content;
    } cases[] = {
        {false, StoreLoad::loaded, true, offline},    {false, StoreLoad::failed, false, offline},
        {true, StoreLoad::idle, true, skeleton},      {true, StoreLoad::loading, false, skeleton},
        {true, StoreLoad::loading, true, storefront}, {true, StoreLoad::failed, true, failure},
        {true, StoreLoad::loaded, false, storefront}, {true, StoreLoad::loaded, true, storefront},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(storePageContent(example.available, example.load, example.sections), example.content);
    }
}

TEST(StorePage, OpensTheFirstFolderWithTheIdAndLeavesOtherIdsToTheAlbums) {
    const AlbumFolder folder = testing::storeFolder("Start");
    AlbumFolder twin = testing::storeFolder("Twin");
    // Sharing the id makes the order in the section decide, so the result must equal the first
    // folder and not the twin.
    twin.id = folder.id;
    AlbumReference album = testing::storeAlbum("Same id");
    const Uuid albumId = album.id;
    const std::vector<Storefront::Section> sections{
        {"Rail", Storefront::Layout::rail, {album}},
        {"Folders", Storefront::Layout::folders, {folder, twin}},
    };
    EXPECT_EQ(folderWithId(sections, folder.id), folder);
    // This id is present in the rail, but on an album, so the search must check the kind of item
    // as well as the id.
    EXPECT_EQ(folderWithId(sections, albumId), std::nullopt);
    EXPECT_EQ(folderWithId(sections, Uuid::random()), std::nullopt);
}

} // namespace
} // namespace keystrel
